/*
 * Builds the kit widget named by each data row, reads the English texts of named objects'
 * properties, then installs a pseudo-translator. The kit's own texts must come back wrapped in the
 * translator's markers, while texts the caller passed stay as they were. build maps a kind string
 * to a freshly built widget, and textAt with the resolve lambda turns "outer/name:property"
 * strings into property values. The widget is not rebuilt after the translator is installed, so
 * any change has to come from the widget reacting to the language change itself.
 */
#include "PseudoTranslator.h"

#include "Stores/LoadableResource.h"
#include "Stores/ReportPeriod.h"
#include "UI/Badges.h"
#include "UI/BusyIndicator.h"
#include "UI/Charts/ContributionHeatmap.h"
#include "UI/Charts/HourlyActivityChart.h"
#include "UI/ChoiceChips.h"
#include "UI/CodeBlock.h"
#include "UI/EmptyStateView.h"
#include "UI/ErrorBanner.h"
#include "UI/ErrorStateView.h"
#include "UI/FilterMenu.h"
#include "UI/InspectorToggle.h"
#include "UI/LoadStateView.h"
#include "UI/PeriodNavigator.h"
#include "UI/RedactedView.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/ShareMenu.h"
#include "UI/StatusBadge.h"
#include "UI/TableSupport.h"
#include "UI/TokenizedSearchField.h"

#include "Platform/UrlOpener.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// A namespace of its own: the test compiles as one with others of its batch.
namespace KitLanguageChangeTests {

// Reports success for every URL without opening anything, so the share menu can be built in a
// test.
class IgnoringUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &) override { return true; }
};

// A coroutine that finishes at once, passed wherever a widget wants work for refresh, retry or
// load more; the test never triggers any of them.
QCoro::Task<> noWork()
{
    co_return;
}

// A screen's header with the kit's Refresh command and inspector toggle in its toolbar, and the
// refresh status of a resource that is refreshing under its title.
QWidget *headerWithCommands()
{
    auto *screen = new QWidget;
    // The resource is parented to the screen. Marking it as refreshing gives the header a refresh
    // status under the title, which the data row expects to read "Updating…".
    auto *resource = new LoadableResource<int>(QStringLiteral("Sample"), nullptr, nullptr, screen);
    resource->setIsRefreshing(true);
    auto *header = new ScreenHeader(QStringLiteral("Caller's title"), screen);
    header->followRefreshStatus(resource);
    header->setRefresh(new RefreshCommandModifier(screen, noWork));
    header->setInspectorToggle(new InspectorToggle(screen));
    return screen;
}

QWidget *loadStateInError()
{
    // The error state carries a message from the caller, so the view shows the kit's error title
    // and buttons while the description holds caller text.
    auto *view = new LoadStateView(EmptyStatePreset::signedOut(), new QWidget);
    view->setRetry(noWork);
    view->setState(PageStateKind::Error, QStringLiteral("The store's message"));
    return view;
}

QWidget *badges()
{
    auto *row = new QWidget;
    auto *layout = new QVBoxLayout(row);
    // The data row reads statusBadge, experimentalBadge and trendText from these; TrendText(0.12)
    // is expected to read "Up 12%".
    for (QWidget *badge : std::initializer_list<QWidget *>{new StatusBadge(StatusBadge::Kind::Active), new DefaultBadge,
                                                           new ArchivedBadge, new RoleBadge(QStringLiteral("owner")),
                                                           new ExperimentalBadge(true), new TrendText(0.12)})
        layout->addWidget(badge);
    return row;
}

QWidget *tableStatusBar()
{
    auto *bar = new TableStatusBar;
    bar->setLoadMore(noWork);
    return bar;
}

QWidget *charts()
{
    auto *row = new QWidget;
    auto *layout = new QVBoxLayout(row);
    auto *hourly = new HourlyActivityChart;
    // The charts are named here because the data row looks them up by these names; the chips from
    // agentChips are looked up as "chip".
    hourly->setObjectName(QStringLiteral("hourlyActivityChart"));
    layout->addWidget(hourly);
    auto *heatmap = new ContributionHeatmap;
    heatmap->setObjectName(QStringLiteral("contributionHeatmap"));
    layout->addWidget(heatmap);
    layout->addWidget(ChoiceChips::agentChips(row));
    return row;
}

// Returns a new top-level widget for each known kind, or null for any other kind, which
// followsTheLanguage rejects with QVERIFY. The opener is used only by the share menu and must
// outlive it.
QWidget *build(const QString &kind, UrlOpener &opener)
{
    if (kind == QLatin1String("header"))
        return headerWithCommands();
    if (kind == QLatin1String("loadState"))
        return loadStateInError();
    if (kind == QLatin1String("errorState"))
        return new ErrorStateView(QStringLiteral("Caller's title"), QStringLiteral("Caller's message"), noWork);
    if (kind == QLatin1String("filteredEmpty"))
        return new EmptyStateView(EmptyStatePreset::filtered([] {}));
    if (kind == QLatin1String("setupEmpty"))
        return new EmptyStateView(EmptyStatePreset::setupNeeded(QStringLiteral("Caller's title"), QStringLiteral("Caller's message")));
    if (kind == QLatin1String("banner"))
        return new ErrorBanner(QStringLiteral("Caller's message"), noWork, [] {});
    if (kind == QLatin1String("codeBlock"))
        return new CodeBlock(QStringLiteral("one\ntwo\nthree"), CodeBlock::Language::plain);
    if (kind == QLatin1String("command"))
        return new CopyableCommand(QStringLiteral("orvella daemon status"), QStringLiteral("Caller's title"), true);
    if (kind == QLatin1String("search"))
        return new TokenizedSearchField(TokenizedSearchState{});
    if (kind == QLatin1String("periods"))
        return new PeriodNavigator(ReportPeriod::week(2026, 1), 0);
    if (kind == QLatin1String("range"))
        return new RangePicker({7, 30}, 30);
    if (kind == QLatin1String("share"))
        return new ShareMenu(opener, QStringLiteral("orvella.dev"));
    if (kind == QLatin1String("busy"))
        return new BusyIndicator;
    if (kind == QLatin1String("redacted"))
        return new RedactedView(new QLabel(QStringLiteral("Placeholder")));
    if (kind == QLatin1String("tableStatus"))
        return tableStatusBar();
    if (kind == QLatin1String("badges"))
        return badges();
    if (kind == QLatin1String("charts"))
        return charts();
    return nullptr;
}

// "name:property", where an empty name is the built widget itself and the first child of that
// object name otherwise (widgets and actions alike).
QString textAt(QObject *root, const QString &place)
{
    // Every place in the data has a colon. ":toolTip" gives an empty name, so the root's own
    // toolTip is read, and "copyButton:text" reads the first copyButton found at any depth.
    const qsizetype colon = place.indexOf(QLatin1Char(':'));
    const QString name = place.left(colon);
    QObject *object = name.isEmpty() ? root : root->findChild<QObject *>(name);
    // A missing object gives a marker text instead of failing, so the comparison shows which name
    // was not found; an unknown property reads as an empty string.
    if (!object)
        return QStringLiteral("<no %1>").arg(name);
    return object->property(place.mid(colon + 1).toLatin1().constData()).toString();
}

QString wrapped(const QString &text)
{
    // The form a translated kit text must take: the English text between the pseudo-translator's
    // open and close markers.
    return PseudoTranslator::open + text + PseudoTranslator::close;
}

} // namespace KitLanguageChangeTests

// The kit's widgets put their own texts into the new language when it changes, without being
// built again (window chrome is not rebuilt), and leave the texts their callers gave alone.
class tst_KitLanguageChange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheLanguage_data();
    void followsTheLanguage();
};

void tst_KitLanguageChange::followsTheLanguage_data()
{
    QTest::addColumn<QString>("kind");
    // Places whose text is the kit's own, with the English text each shows.
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QStringList>("texts");
    // Places whose text a caller gave: they stay as given.
    QTest::addColumn<QStringList>("callersPlaces");

    // In this row the title is the caller's, while the subtitle is the kit's own refresh status.
    QTest::newRow("header commands") << "header"
                                     << QStringList{"refreshAction:text", "inspectorToggle:text", "inspectorToggle:toolTip",
                                                    "screenSubtitle:text"}
                                     << QStringList{"Refresh", "Inspector", "Show Inspector", "Updating…"}
                                     << QStringList{"screenTitle:text"};
    QTest::newRow("load state's error") << "loadState"
                                        << QStringList{"errorStateView/title:text", "retryButton:text", "copyErrorButton:text"}
                                        << QStringList{"Couldn't Load", "Retry", "Copy Error"}
                                        << QStringList{"errorStateView/description:text"};
    QTest::newRow("error state") << "errorState" << QStringList{"retryButton:text", "copyErrorButton:text"}
                                 << QStringList{"Retry", "Copy Error"} << QStringList{"title:text", "description:text"};
    QTest::newRow("filtered empty state")
        << "filteredEmpty" << QStringList{"title:text", "description:text", "resetFiltersButton:text"}
        << QStringList{"No Results", "Nothing matches the current search and filters.", "Reset Filters"} << QStringList{};
    QTest::newRow("set-up empty state") << "setupEmpty" << QStringList{"setUpThisMacButton:text", "openDocsButton:text"}
                                        << QStringList{"Set Up This Computer…", "Open Docs"}
                                        << QStringList{"title:text", "description:text"};
    QTest::newRow("refresh banner") << "banner"
                                    << QStringList{"bannerRetryButton:text", "bannerDismissButton:toolTip",
                                                   "bannerDismissButton:accessibleName"}
                                    << QStringList{"Retry", "Dismiss", "Dismiss"} << QStringList{"bannerMessage:text"};
    QTest::newRow("code block") << "codeBlock" << QStringList{"lineCount:text", "wrapToggle:text", "copyButton:text"}
                                << QStringList{"3 lines", "Wrap Lines", "Copy"} << QStringList{};
    QTest::newRow("copyable command") << "command" << QStringList{"copyButton:toolTip"} << QStringList{"Copy Command"}
                                      << QStringList{"commandTitle:text", "commandText:text"};
    QTest::newRow("search field") << "search" << QStringList{"searchText:placeholderText"} << QStringList{"Search"}
                                  << QStringList{};
    QTest::newRow("period navigator") << "periods"
                                      << QStringList{"previousPeriodButton:text", "previousPeriodButton:toolTip",
                                                     "nextPeriodButton:text"}
                                      << QStringList{"Previous", "Previous Week", "Next"} << QStringList{};
    // With no name before the colon, both properties are read from the RangePicker itself; "Last
    // 30 Days" is the choice of 30 among the options 7 and 30.
    QTest::newRow("range picker") << "range" << QStringList{":toolTip", ":text"} << QStringList{"Date Range", "Last 30 Days"}
                                  << QStringList{};
    QTest::newRow("share menu") << "share" << QStringList{":text", "copyLinkItem:text"} << QStringList{"Share", "Copy Link"}
                                << QStringList{};
    QTest::newRow("busy indicator") << "busy" << QStringList{":accessibleName"} << QStringList{"In progress"} << QStringList{};
    QTest::newRow("loading skeleton") << "redacted" << QStringList{":accessibleName"} << QStringList{"Loading"}
                                      << QStringList{};
    // The indicator keeps the bar's name for it instead of going back to its own.
    QTest::newRow("table status bar") << "tableStatus"
                                      << QStringList{"loadMoreButton:text", "loadingMoreIndicator:accessibleName"}
                                      << QStringList{"Load More", "Loading more"} << QStringList{};
    QTest::newRow("badges") << "badges"
                            << QStringList{"statusBadge:accessibleName", "experimentalBadge:toolTip", "trendText:accessibleName"}
                            << QStringList{"Active", "Experimental", "Up 12%"} << QStringList{};
    QTest::newRow("charts and chips") << "charts"
                                      << QStringList{"hourlyActivityChart:accessibleName",
                                                     "contributionHeatmap:accessibleName", "chip:accessibleDescription"}
                                      << QStringList{"Activity by hour", "Activity", "selected"} << QStringList{};
}

void tst_KitLanguageChange::followsTheLanguage()
{
    using namespace KitLanguageChangeTests;
    QFETCH(QString, kind);
    QFETCH(QStringList, places);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, callersPlaces);
    // Places and texts are paired by index, so a data row whose lists differ in length fails
    // before any lookup.
    QCOMPARE(places.size(), texts.size());

    IgnoringUrlOpener opener;
    // The unique_ptr deletes the top-level widget, and with it, through Qt parenting, its
    // children, whenever the test returns.
    const std::unique_ptr<QWidget> widget(build(kind, opener));
    QVERIFY(widget);
    // A plain place is read from the built widget. With a slash, the outer object is found
    // anywhere under it first, and the inner name is then looked up inside that, so a common name
    // like title is read from the intended sub-view.
    const auto resolve = [&widget](const QString &place) {
        // "outer/inner:property" looks for inner inside outer.
        const qsizetype slash = place.indexOf(QLatin1Char('/'));
        if (slash < 0)
            return textAt(widget.get(), place);
        QObject *outer = widget->findChild<QObject *>(place.left(slash));
        return outer ? textAt(outer, place.mid(slash + 1)) : QStringLiteral("<no %1>").arg(place.left(slash));
    };
    // The caller's texts are recorded before translation, so the later check only asks that they
    // did not change, whatever they are.
    QStringList callersTexts;
    for (const QString &place : callersPlaces)
        callersTexts.append(resolve(place));
    // Before any translator is installed, each kit place must show exactly its English text.
    for (qsizetype i = 0; i < places.size(); ++i)
        QCOMPARE(resolve(places.at(i)), texts.at(i));

    PseudoTranslator translator;
    // The guard removes the translator on every exit, including a failed comparison that returns
    // early, so the next row starts in English.
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // Installing a translator raises a LanguageChange that widgets receive through the event loop,
    // so the first place is polled with QTRY_COMPARE; once it has changed, the rest are compared
    // directly.
    QTRY_COMPARE(resolve(places.first()), wrapped(texts.first()));
    for (qsizetype i = 0; i < places.size(); ++i)
        QCOMPARE(resolve(places.at(i)), wrapped(texts.at(i)));
    // Caller texts are compared with their values from before the translator was installed, so
    // wrapping any of them would fail here.
    for (qsizetype i = 0; i < callersPlaces.size(); ++i)
        QCOMPARE(resolve(callersPlaces.at(i)), callersTexts.at(i));
}

QTEST_MAIN(tst_KitLanguageChange)
#include "tst_KitLanguageChange.moc"
