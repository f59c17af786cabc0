/*
 * Opens a session workspace at a session window's default and minimum sizes, in English and
 * Japanese, and checks that nothing is clipped, elided or sized beyond the window. It covers the
 * header strip's figures, the timeline's chips, its column widths and the text in its cells. init
 * brings up the service double, client, defaults and registry. nothingCut applies the row's
 * translation and stores its locale before context() copies that locale into the view. cleanup
 * drops the view and the translation, restores the US English default locale and the light
 * palette, and then releases the rest, so each row starts from the same state.
 */
#include "App/Shell/InterfaceTranslation.h"
#include "Screens/SessionSummary/SessionHeaderStrip.h"
#include "Screens/SessionSummary/SessionSummaryParts.h"
#include "Screens/SessionWorkspace/SessionWorkspaceContent.h"
#include "Screens/SessionWorkspace/SessionWorkspaceView.h"
#include "Screens/Timeline/SessionTimelineView.h"
#include "Screens/Timeline/TimelineCategoryChips.h"
#include "Screens/Timeline/TimelineItemDelegate.h"
#include "Platform/UrlOpener.h"
#include "Services/NetworkService.h"
#include "Stores/MacStoreRegistry.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "Stores/Timeline/TimelineTreeModel.h"

#include "HeaderWidths.h"
#include "ScreenshotAppearance.h"
#include "ServiceDouble.h"
#include "TestDefaults.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace SessionWorkspaceSizesTests {

namespace {

constexpr qint64 kUserId = 1842;
const QString kSessionId = QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084");

class NoOpener : public UrlOpener
{
public:
    // Accepts every URL without opening anything.
    bool openUrl(const QUrl &) override { return true; }
};

// Whether the widget shows its whole rectangle: no ancestor clips it.
bool wholeOnScreen(const QWidget *widget)
{
    // The bounds of the visible region equal the widget's rect only when no part of it is hidden.
    return widget->visibleRegion().boundingRect() == widget->rect();
}

// The rows on screen whose text in the column is wider than its cell (the delegate elides it).
QStringList cutCells(QTreeView *tree, int column)
{
    // The tree's delegate must be a TimelineItemDelegate. The style option is built from the
    // viewport and the tree's font, as the delegate sees it when painting.
    auto *delegate = qobject_cast<TimelineItemDelegate *>(tree->itemDelegate());
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.font = tree->font();
    option.fontMetrics = tree->fontMetrics();
    QStringList cut;
    // The point (1, 1) falls in the first visible row. indexBelow follows the tree's visible
    // order, expanded children included, and the loop stops at the first row starting below the
    // viewport.
    for (QModelIndex row = tree->indexAt(QPoint(1, 1)); row.isValid(); row = tree->indexBelow(row)) {
        const QModelIndex cell = row.siblingAtColumn(column);
        const QRect rect = tree->visualRect(cell);
        if (rect.top() >= tree->viewport()->height())
            break;
        if (delegate->textWidth(option, cell) > rect.width())
            cut.append(cell.data().toString());
    }
    return cut;
}

} // namespace

// A session's workspace as a session window holds it, at the window's default and minimum
// sizes (less the menu bar): the header strip's figures, the timeline's chips and its columns
// are never cut.
class tst_SessionWorkspaceSizes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<ServiceDouble>();
        QVERIFY(m_service->listen(0));
        m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                     m_service->baseUrl());
        m_defaults = std::make_unique<TestDefaults>();
        m_registry = std::make_unique<MacStoreRegistry>(kUserId);
    }

    void cleanup()
    {
        m_view.reset();
        m_translation.reset();
        // Puts the default locale back to US English, since the time-column check below reads
        // QLocale().
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_registry.reset();
        m_defaults.reset();
        m_network.reset();
        m_service.reset();
        // Ends each row on the light palette.
        QApplication::setPalette(screenshotPalette(false));
    }

    void nothingCut_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("inspectorBeside");
        QTest::addColumn<QString>("language");
        // Sizes leave out the menu bar; the inspector sits beside the timeline only at the default
        // size.
        QTest::newRow("default") << QSize(1180, 775) << true << QStringLiteral("en_US");
        QTest::newRow("minimum") << QSize(720, 455) << false << QStringLiteral("en_US");
        QTest::newRow("minimum-ja") << QSize(720, 455) << false << QStringLiteral("ja_JP");
    }

    void nothingCut()
    {
        QFETCH(QSize, size);
        QFETCH(bool, inspectorBeside);
        QFETCH(QString, language);
        const QLocale locale(language);
        // The translation is applied and m_locale is set before context() runs, because context
        // copies m_locale into the view.
        m_translation = std::make_unique<InterfaceTranslation>();
        m_translation->apply(locale);
        m_locale = locale;
        m_view = std::make_unique<SessionWorkspaceView>(*m_registry, kSessionId, SessionTab::summary, std::nullopt,
                                                        context());
        m_view->resize(size);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        SessionWorkspaceContent *content = m_view->content();
        QTRY_VERIFY_WITH_TIMEOUT(content->session(), 10000);
        // The view must take the requested size exactly rather than being held larger by a
        // minimum.
        QCOMPARE(m_view->size(), size);
        // The window (the menu bar above this) reaches its least size: the summary page scrolls
        // instead of asking for its cards' height (517 points held it above 480).
        QVERIFY2(m_view->minimumSizeHint().height() <= size.height(),
                 qPrintable(QString::number(m_view->minimumSizeHint().height())));

        auto *strip = content->findChild<SessionHeaderStrip *>();
        QVERIFY(strip);
        for (QLabel *label : strip->findChild<QWidget *>(QStringLiteral("headerMetrics"))->findChildren<QLabel *>()) {
            // Every label among the header metrics must reach at least its preferred width,
            // retried while layout settles, and must show its whole rect.
            QTRY_VERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            QVERIFY2(wholeOnScreen(label), qPrintable(label->text()));
        }
        QString name = QStringLiteral("session-window-%1x%2").arg(size.width()).arg(size.height());
        if (locale.language() != QLocale::English)
            name += QLatin1Char('-') + language;
        QVERIFY(Screenshots::saveLightAndDark(m_view.get(), name + QStringLiteral("-summary")));

        // Switching tabs loads the timeline's events through its store; the test waits up to ten
        // seconds for them.
        content->selectTab(SessionTab::timeline);
        QTRY_VERIFY_WITH_TIMEOUT(content->timelineStore().events().hasValue(), 10000);
        SessionTimelineView *timeline = content->timelineView();
        QVERIFY(timeline);
        QTRY_VERIFY(timeline->tree()->isVisible());
        // Each category's chip is checked the same way as the header labels.
        for (TimelineCategory category : allTimelineCategories) {
            TintedChip *chip = timeline->chips()->chip(category);
            QTRY_VERIFY2(chip->width() >= chip->sizeHint().width(), qPrintable(chip->text()));
            QVERIFY2(wholeOnScreen(chip), qPrintable(chip->text()));
        }
        // Nothing, shown or not, may ask for more room than the window has: the loading
        // skeleton held the timeline with its inspector at 928 points.
        QVERIFY2(content->minimumSizeHint().width() <= size.width(),
                 qPrintable(QString::number(content->minimumSizeHint().width())));
        QVERIFY2(m_view->minimumSizeHint().height() <= size.height(),
                 qPrintable(QString::number(m_view->minimumSizeHint().height())));
        // Beside the timeline's columns the inspector steps aside where there is no room for it,
        // and stays chosen for when there is.
        QVERIFY(content->isInspectorPresented());
        QCOMPARE(content->inspectorColumn()->isVisible(), inspectorBeside);

        QTreeView *tree = timeline->tree();
        QHeaderView *header = tree->header();
        // The header's length equals the total width of the shown sections, and there is no
        // horizontal scrolling.
        QCOMPARE(header->length(), shownSectionsWidth(header));
        QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);
        // The columns keep their own widths (the time's no narrower than a whole clock time in an
        // event's row); the summary takes the rest.
        const int timeWidth = std::max(118, TimelineItemDelegate::timeColumnMinimum(tree->font(), tree->indentation(), QLocale()));
        const std::vector<std::pair<int, int>> widths{{TimelineTreeModel::Time, timeWidth}, {TimelineTreeModel::Event, 150},
                                                      {TimelineTreeModel::Duration, 70}, {TimelineTreeModel::Tokens, 70},
                                                      {TimelineTreeModel::Cost, 70}, {TimelineTreeModel::Status, 48}};
        for (const auto &[column, width] : widths)
            QCOMPARE(header->sectionSize(column), width);
        // Summary is not among the fixed widths: it takes the remaining space and must keep at
        // least 160.
        QVERIFY(header->sectionSize(TimelineTreeModel::Summary) >= 160);
        // Only these five columns are checked for elided text.
        for (int column : {int(TimelineTreeModel::Time), int(TimelineTreeModel::Event), int(TimelineTreeModel::Duration),
                           int(TimelineTreeModel::Tokens), int(TimelineTreeModel::Cost)}) {
            const QStringList cut = cutCells(tree, column);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        }
        QVERIFY(Screenshots::saveLightAndDark(m_view.get(), name + QStringLiteral("-timeline")));
    }

private:
    SessionWorkspaceContext context()
    {
        SessionWorkspaceContext context;
        context.client = m_network.get();
        context.storedUserId = [] { return std::optional<qint64>(kUserId); };
        context.login = [] { return QStringLiteral("octo"); };
        context.defaults = &m_defaults->defaults();
        // Takes the locale that nothingCut stored for the current row.
        context.locale = m_locale;
        context.pause = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
        SessionSummaryParts::Facilities facilities;
        facilities.summary.opener = &m_opener;
        facilities.summary.reveal = [](const QUrl &) {};
        facilities.siteHost = QStringLiteral("orvella.dev");
        facilities.login = [] { return QStringLiteral("octo"); };
        facilities.avatarUrl = [] { return std::optional<QUrl>(); };
        // This chooser never calls back, so no save can complete in this test.
        facilities.share.chooseSaveLocation = [](QWidget *, const QString &, auto) {};
        context.parts = SessionSummaryParts::make(facilities);
        return context;
    }

    std::unique_ptr<ServiceDouble> m_service;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<MacStoreRegistry> m_registry;
    std::unique_ptr<SessionWorkspaceView> m_view;
    std::unique_ptr<InterfaceTranslation> m_translation;
    // Set for each row before context() reads it.
    QLocale m_locale;
    NoOpener m_opener;
};

} // namespace SessionWorkspaceSizesTests

using SessionWorkspaceSizesTests::tst_SessionWorkspaceSizes;

QTEST_MAIN(tst_SessionWorkspaceSizes)
#include "tst_SessionWorkspaceSizes.moc"
