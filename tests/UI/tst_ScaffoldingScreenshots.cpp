#include "Platform/UrlOpener.h"
#include "UI/DashboardCard.h"
#include "UI/DashboardScroll.h"
#include "UI/ChevronLinkButton.h"
#include "UI/ChoiceChips.h"
#include "UI/DurationBarRows.h"
#include "UI/EmptyStateView.h"
#include "UI/ErrorBanner.h"
#include "UI/FilterMenu.h"
#include "UI/FormActionRow.h"
#include "UI/HairlineStatGrid.h"
#include "UI/InspectorPane.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/KeyValueGrid.h"
#include "UI/LoadStateView.h"
#include "UI/MacSheetForm.h"
#include "UI/PeriodNavigator.h"
#include "UI/ShareMenu.h"
#include "UI/StatGridCard.h"
#include "UI/StatTile.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"
#include "UI/TokenizedSearchField.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

class NoOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &) override { return true; }
};

QPalette appearance(bool dark)
{
    QPalette palette = QApplication::style()->standardPalette();
    if (!dark)
        return palette;
    const QColor window(0x0B0E14), base(0x121722), text(0xE6E8EC);
    for (auto role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, window);
    for (auto role : {QPalette::Base, QPalette::AlternateBase})
        palette.setColor(role, base);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x7B8494));
    return palette;
}

QWidget *loadState(PageStateKind kind)
{
    auto *content = new QLabel(QStringLiteral("Loaded content"));
    auto *view = new LoadStateView(EmptyStatePreset::setupNeeded(QStringLiteral("No Commands Yet"),
                                                                 QStringLiteral("Install the command-line tool to record your shell history.")),
                                   content);
    view->setRetry([]() -> QCoro::Task<> { co_return; });
    view->setState(kind, QStringLiteral("You're offline. Check your internet connection and try again."));
    return view;
}

QWidget *table()
{
    auto *model = new QStandardItemModel(0, 6);
    model->setHorizontalHeaderLabels({QStringLiteral("Started"), QStringLiteral("Agent"), QStringLiteral("Path"),
                                      QStringLiteral("Duration"), QStringLiteral("Cost"), QStringLiteral("Status")});
    const QDateTime base(QDate(2026, 3, 5), QTime(15, 42));
    for (int row = 0; row < 12; ++row) {
        const std::vector<TableCellValue> cells = {
            TimestampCell{row == 3 ? std::nullopt : std::optional(base.addDays(-row * 40))},
            AgentCell{row % 2 ? AgentBrand::codex : AgentBrand::claude, std::nullopt},
            PathCell{QStringLiteral("/home/ada/src/project-%1/services/api").arg(row)},
            DurationCell{row * 1234},
            CostCell{row == 0 ? 0.004 : row * 1.37},
            StatusBadgeCell{row % 3 ? StatusBadge::Kind::Active : StatusBadge::Kind::Disabled},
        };
        QList<QStandardItem *> items;
        for (const TableCellValue &cell : cells) {
            auto *item = new QStandardItem;
            item->setData(QVariant::fromValue(cell), TableCells::TableCellRole);
            items.append(item);
        }
        model->appendRow(items);
    }
    auto *view = new QTableView;
    model->setParent(view);
    view->setModel(model);
    view->setItemDelegate(new TableCellDelegate(view));
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new TablePlatter(view, TablePlatter::AllEdges), 1);
    auto *status = new TableStatusBar(page);
    status->setSummary(QStringLiteral("12 of 1,204 sessions"));
    status->setDetail(QStringLiteral("Updated 3:45 PM"));
    status->setLoadMore([]() -> QCoro::Task<> { co_return; });
    layout->addWidget(status);
    return page;
}

QWidget *dashboard()
{
    auto *scroll = new DashboardScroll(1120);
    scroll->addSection(new StatGridCard({{QStringLiteral("Sessions"), QStringLiteral("128"), 0.12, QStringLiteral("vs last week"), std::nullopt},
                                         {QStringLiteral("Tokens"), QStringLiteral("4.2M"), -0.03, std::nullopt, std::nullopt},
                                         {QStringLiteral("Cost"), QStringLiteral("$42.17"), std::nullopt, std::nullopt, QStringLiteral("Total spend")},
                                         {QStringLiteral("Active Days"), QStringLiteral("6"), std::nullopt, std::nullopt, std::nullopt}}));
    scroll->addSection(new HairlineStatGrid({{QStringLiteral("Coding Time"), QStringLiteral("12h 4m"), QColor(0x34D399), std::nullopt},
                                             {QStringLiteral("Languages"), QStringLiteral("5"), std::nullopt, std::nullopt},
                                             {QStringLiteral("Projects"), QStringLiteral("7"), std::nullopt, std::nullopt},
                                             {QStringLiteral("Files"), QStringLiteral("231"), std::nullopt, std::nullopt},
                                             {QStringLiteral("Focus"), QStringLiteral("74%"), std::nullopt, std::nullopt}},
                                            3, 150, 20));
    auto *tiles = new StatTileGrid(180, 12);
    tiles->addTile(new StatTile({QStringLiteral("Claude Code"), QStringLiteral("$31.02"), StatTileIcon(AgentBrand::claude), QColor(0xD97757), 0.08,
                                 QStringLiteral("Includes cached tokens"), {3, 5, 4, 8, 6, 9}, {}}));
    tiles->addTile(new StatTile({QStringLiteral("Commands"), QStringLiteral("2,481"), StatTileIcon(QStringLiteral("terminal")), QColor(0x60A5FA),
                                 std::nullopt, std::nullopt, {}, [] {}}));
    tiles->addTile(new StatTile({QStringLiteral("Prompts"), QStringLiteral("310"), std::nullopt, QColor(0xA5B4FC), 0.0, std::nullopt, {1}, {}}));
    scroll->addSection(tiles);
    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(new FormActionRow(QStringLiteral("Refresh stale data"), QStringLiteral("When a window becomes active."), new QLabel(QStringLiteral("On"))));
    bodyLayout->addWidget(new DurationBarRows({{QStringLiteral("ts"), QStringLiteral("TypeScript"), QStringLiteral("6h 2m"), 1.0, std::nullopt},
                                               {QStringLiteral("rs"), QStringLiteral("a-very-long-language-name-that-is-cut"), QStringLiteral("2h 40m"), 0.44, std::nullopt},
                                               {QStringLiteral("sh"), QStringLiteral("Shell"), QStringLiteral("12m"), 1.7, std::nullopt}},
                                              120, 8, QColor(0x34D399)));
    bodyLayout->addWidget(new ChevronLinkButton(QStringLiteral("Show All Sessions")), 0, Qt::AlignLeft);
    scroll->addSection(new DashboardCard(DashboardCard::Header{QStringLiteral("Recent Sessions"), 12345, QStringLiteral("Last 7 days"),
                                                               SectionHeader::Style::Title, nullptr},
                                         body));
    scroll->addSection(new DashboardCard(DashboardCard::Header{QStringLiteral("Top Models"), 3, QStringLiteral("By tokens"),
                                                               SectionHeader::Style::Overline, nullptr},
                                         new QLabel(QStringLiteral("claude-sonnet · gpt-5-codex"))));
    return scroll;
}

QWidget *inspector(int variant)
{
    if (variant == 1)
        return InspectorPlaceholder::selection(false, QStringLiteral("Select a device to see its details."));
    if (variant == 2)
        return new InspectorSkeleton;
    auto *grid = new KeyValueGrid;
    grid->addTextRow(QStringLiteral("Event ID"), QStringLiteral("evt_01HZX3"), QStringLiteral("evt_01HZX3"));
    grid->addTextRow(QStringLiteral("Model"), QStringLiteral("claude-sonnet-4"));
    grid->addTextRow(QStringLiteral("Working Directory"), QStringLiteral("~/src/api"), QStringLiteral("/home/ada/src/api"));
    auto *pane = new InspectorPane(new InspectorHeader(QStringLiteral("Refactor the token refresh"), QStringLiteral("session 7f3a91c2"), true, nullptr,
                                                       new InspectorMetrics({{QStringLiteral("Turns"), QStringLiteral("14")},
                                                                             {QStringLiteral("Tokens"), QStringLiteral("182K")},
                                                                             {QStringLiteral("Cost"), QStringLiteral("$1.42")}})),
                                   new QLabel(QStringLiteral("Open Session")));
    pane->addSection(new InspectorSection(QStringLiteral("Details"), grid));
    return pane;
}

QWidget *filters(UrlOpener &opener)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *chips = ChoiceChips::agentChips(page);
    chips->setSelection(ChoiceChips::agentId(AgentBrand::claude));
    layout->addWidget(chips);
    auto *menu = new FilterMenu(QStringLiteral("Hosts"), QStringLiteral("desktopcomputer"), {QStringLiteral("a"), QStringLiteral("b")},
                                {QStringLiteral("build-01"), QStringLiteral("laptop")});
    menu->setSelection({QStringLiteral("a"), QStringLiteral("b")});
    layout->addWidget(menu);
    layout->addWidget(new RangePicker({7, 30, 90, 365}, 30));
    auto *navigator = new PeriodNavigator(ReportPeriod::month(2026, 2), 12);
    navigator->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    layout->addWidget(navigator);
    TokenizedSearchState state;
    state.insert({SearchToken::Kind::Host, QStringLiteral("build-01"), std::nullopt});
    state.insert({SearchToken::Kind::Project, QStringLiteral("1f3c"), QStringLiteral("api-server")});
    state.text = QStringLiteral("git push");
    auto *search = new TokenizedSearchField(state);
    search->setSuggestions({{SearchToken::Kind::Program, QStringLiteral("git"), std::nullopt}});
    layout->addWidget(search);
    auto *share = new ShareMenu(opener, QStringLiteral("orvella.dev"));
    share->setWebUrl(QUrl(QStringLiteral("https://orvella.dev/sessions/42")));
    layout->addWidget(share);
    layout->addWidget(new ErrorBanner(QStringLiteral("Couldn't refresh: the request timed out. Please try again."),
                                      []() -> QCoro::Task<> { co_return; }, [] {}));
    layout->addStretch(1);
    return page;
}

QWidget *sheet(bool busy)
{
    auto *form = new QWidget;
    auto *rows = new QFormLayout(form);
    rows->addRow(QStringLiteral("Name"), new QLineEdit(QStringLiteral("Platform Team")));
    rows->addRow(QStringLiteral("Slogan"), new QLineEdit);
    auto *dialog = new MacSheetForm(QStringLiteral("Create Team"), QStringLiteral("Create Team"), form,
                                    [](std::stop_token) -> QCoro::Task<> { co_return; });
    dialog->setBusy(busy);
    return dialog;
}

} // namespace

// Renders each piece of the view kit in its main states, light and dark, into PNG files to be
// looked at.
class tst_ScaffoldingScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void render_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QSize>("size");
        const QStringList components = {QStringLiteral("loadstate-loading"), QStringLiteral("loadstate-error"), QStringLiteral("loadstate-empty"),
                                        QStringLiteral("loadstate-loaded"), QStringLiteral("table"), QStringLiteral("dashboard"),
                                        QStringLiteral("inspector-pane"), QStringLiteral("inspector-placeholder"), QStringLiteral("inspector-skeleton"),
                                        QStringLiteral("filters"), QStringLiteral("sheet-idle"), QStringLiteral("sheet-busy")};
        for (const QString &component : components) {
            const QSize size = component.startsWith(QStringLiteral("inspector")) ? QSize(320, 560)
                : component.startsWith(QStringLiteral("sheet"))                  ? QSize(460, 260)
                                                                                  : QSize(900, 560);
            for (const char *mode : {"light", "dark"})
                QTest::addRow("%s-%s", qPrintable(component), mode) << component + QLatin1Char('-') + QLatin1String(mode) << size;
        }
    }

    void render()
    {
        QFETCH(QString, component);
        QFETCH(QSize, size);

        NoOpener opener;
        const bool dark = component.endsWith(QStringLiteral("-dark"));
        const QString name = component.left(component.lastIndexOf(QLatin1Char('-')));
        // Application-wide, as the desktop switches it, so that views which pick colours when
        // they are built see the appearance too.
        QApplication::setPalette(appearance(dark));
        std::unique_ptr<QWidget> widget;
        if (name.startsWith(QStringLiteral("loadstate"))) {
            const QString state = name.mid(10);
            widget.reset(loadState(state == QStringLiteral("loading") ? PageStateKind::Loading
                                   : state == QStringLiteral("error") ? PageStateKind::Error
                                   : state == QStringLiteral("empty") ? PageStateKind::Empty
                                                                      : PageStateKind::Loaded));
        } else if (name == QStringLiteral("table")) {
            widget.reset(table());
        } else if (name == QStringLiteral("dashboard")) {
            widget.reset(dashboard());
        } else if (name.startsWith(QStringLiteral("inspector"))) {
            widget.reset(inspector(name.endsWith(QStringLiteral("placeholder")) ? 1 : name.endsWith(QStringLiteral("skeleton")) ? 2 : 0));
        } else if (name == QStringLiteral("filters")) {
            widget.reset(filters(opener));
        } else {
            widget.reset(sheet(name.endsWith(QStringLiteral("busy"))));
        }
        widget->setAutoFillBackground(true);
        widget->resize(size);
        widget->show();
        // Heights that follow widths settle over a few layout passes.
        QTest::qWait(50);
        const QImage image = widget->grab().toImage();
        QCOMPARE(image.size(), size);

        // Something besides the background was drawn.
        const QRgb background = image.pixel(0, 0);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; y += 3) {
            for (int x = 0; x < image.width() && !drawn; x += 3)
                drawn = image.pixel(x, y) != background;
        }
        QVERIFY(drawn);

        const QString directory = qEnvironmentVariable("ORVELLA_SCREENSHOT_DIR", QDir::tempPath() + QStringLiteral("/screenshots"));
        QVERIFY(QDir().mkpath(directory));
        const QString path = directory + QStringLiteral("/kit-") + component + QStringLiteral(".png");
        QVERIFY(image.save(path));
        QVERIFY(QFileInfo(path).size() > 0);
    }
};

QTEST_MAIN(tst_ScaffoldingScreenshots)
#include "tst_ScaffoldingScreenshots.moc"
