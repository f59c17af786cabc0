/*
 * Builds sample screens from the UI kit (load states, tables, a dashboard, inspector panes, filter
 * controls, open menus, sheets and empty states) and renders each, in light and dark appearance,
 * to a PNG. render_data pairs every component name with a mode and a pixel size. render splits the
 * row name back into component and mode, sets the application-wide appearance, builds the widget
 * with the matching factory and lets layout settle. It then grabs the widget and, for menu scenes,
 * paints the popped-up menu below its anchor before checking and saving the image. The factories
 * return widgets that render takes ownership of through a unique_ptr.
 */
#include "TaskRunner.h"

#include "Platform/UrlOpener.h"
#include "Stores/LoadableResource.h"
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
#include "UI/RefreshCommandModifier.h"
#include "UI/RefreshStatus.h"
#include "UI/ShareMenu.h"
#include "UI/StatGridCard.h"
#include "UI/StatTile.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"
#include "UI/TokenizedSearchField.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace ScaffoldingScreenshotsTests {

namespace {

// Reports success for every URL without opening anything, so the share menu in filters has an
// opener to hold.
class NoOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &) override { return true; }
};

// Wraps a plain label in a LoadStateView with the setup-needed preset and forces it into kind,
// passing the offline message along; the caller owns the returned view.
QWidget *loadState(PageStateKind kind)
{
    auto *content = new QLabel(QStringLiteral("Loaded content"));
    auto *view = new LoadStateView(EmptyStatePreset::setupNeeded(QStringLiteral("No Commands Yet"),
                                                                 QStringLiteral("Install the command-line tool to record your shell history.")),
                                   content);
    // A retry coroutine that returns at once, so the view has one set while nothing runs if it is
    // triggered.
    view->setRetry([]() -> QCoro::Task<> { co_return; });
    view->setState(kind, QStringLiteral("You're offline. Check your internet connection and try again."));
    return view;
}

// Twelve rows of six typed cells in a model the view owns, framed by a platter with a status bar
// under it; loadingMore only sets the bar's loading flag, for the table-loading-more shot.
QWidget *table(bool loadingMore = false)
{
    auto *model = new QStandardItemModel(0, 6);
    model->setHorizontalHeaderLabels({QStringLiteral("Started"), QStringLiteral("Agent"), QStringLiteral("Path"),
                                      QStringLiteral("Duration"), QStringLiteral("Cost"), QStringLiteral("Status")});
    // A fixed base date keeps the shots the same from run to run; row r is dated base minus 40·r
    // days, so row 11 is 440 days earlier.
    const QDateTime base(QDate(2026, 3, 5), QTime(15, 42));
    for (int row = 0; row < 12; ++row) {
        // The values vary by row: row 3 has no timestamp, odd rows are codex and even rows claude,
        // row 0 costs 0.004 while row r otherwise costs r×1.37 (row 2 is 2.74), and rows 0, 3, 6
        // and 9 are Disabled because row % 3 is zero there.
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
            // Each value goes under TableCellRole as a QVariant rather than as display text, the
            // role the table cell types are stored under.
            item->setData(QVariant::fromValue(cell), TableCells::TableCellRole);
            items.append(item);
        }
        model->appendRow(items);
    }
    auto *view = new QTableView;
    // setModel does not take ownership, so parenting the model to the view ties the model's
    // lifetime to the view's.
    model->setParent(view);
    view->setModel(model);
    view->setItemDelegate(new TableCellDelegate(view));
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the table all the spare height while the status bar keeps its own.
    layout->addWidget(new TablePlatter(view, TablePlatter::AllEdges), 1);
    new ColumnWidths(view->horizontalHeader(), {{110, 160, std::nullopt}, {90, 120, std::nullopt}, {120, 200, std::nullopt},
                                                {60, 80, std::nullopt}, {60, 80, std::nullopt}, {70, 90, std::nullopt}},
                     2);
    auto *status = new TableStatusBar(page);
    status->setSummary(QStringLiteral("12 of 1,204 sessions"));
    status->setDetail(QStringLiteral("Updated 3:45 PM"));
    // A load-more coroutine that returns at once, so the bar has an action set.
    status->setLoadMore([]() -> QCoro::Task<> { co_return; });
    status->setLoading(loadingMore);
    layout->addWidget(status);
    return page;
}

// Every kind of table cell, with a second, sparse or absent value beside each.
QWidget *tableCells()
{
    // Only the first timestamp is relative to now (one hour earlier), so that one cell's text
    // depends on when the test runs; the others use a fixed date.
    const QDateTime now = QDateTime::currentDateTime();
    const std::vector<std::tuple<QString, TableCellValue, TableCellValue>> rows = {
        {QStringLiteral("Timestamp"), TimestampCell{now.addSecs(-3600)}, TimestampCell{QDateTime(QDate(2024, 3, 5), QTime(15, 42)), TimestampCell::Style::Date}},
        {QStringLiteral("Timestamp, none"), TimestampCell{std::nullopt}, TimestampCell{QDateTime(QDate(2024, 3, 5), QTime(15, 42))}},
        {QStringLiteral("Mono text"), MonoTextCell{QStringLiteral("git commit -m \"Guard the timeline store after awaits\"")}, MonoTextCell{QStringLiteral("ls")}},
        {QStringLiteral("Path"), PathCell{QStringLiteral("/home/ada/src/orvella/desktop/OrvellaMac/UI/TableSupport.cpp")}, PathCell{QStringLiteral("/etc/hosts")}},
        {QStringLiteral("Duration"), DurationCell{3660}, DurationCell{59}},
        {QStringLiteral("Number"), NumberCell{1500, true}, NumberCell{1234567, false}},
        {QStringLiteral("Cost"), CostCell{1234.5}, CostCell{0.004}},
        {QStringLiteral("Country"), CountryFlagCell{QStringLiteral("de")}, CountryFlagCell{std::nullopt}},
        {QStringLiteral("Agent"), AgentCell{AgentBrand::claude, std::nullopt}, AgentCell{AgentBrand::codex, QStringLiteral("codex-cli 0.42")}},
        {QStringLiteral("User"), UserCell{QStringLiteral("Ada Lovelace"), std::nullopt, true, false, true, StatusBadge::Kind::Lead},
         UserCell{QStringLiteral("Grace"), std::nullopt, true, true, false, std::nullopt}},
        {QStringLiteral("Status"), StatusBadgeCell{StatusBadge::Kind::Active}, StatusBadgeCell{StatusBadge::Kind::Disabled}},
        {QStringLiteral("Status, more"), StatusBadgeCell{StatusBadge::Kind::Experimental}, StatusBadgeCell{StatusBadge::Kind::Archived}},
        {QStringLiteral("Status, other"), StatusBadgeCell{StatusBadge::Kind::Default}, StatusBadgeCell{StatusBadge::Kind::Inactive}},
    };
    auto *model = new QStandardItemModel(0, 3);
    model->setHorizontalHeaderLabels({QStringLiteral("Cell"), QStringLiteral("Value"), QStringLiteral("Another Value")});
    // Each row is a plain label naming the cell kind in the first column, followed by its two
    // typed values, both stored under TableCellRole.
    for (const auto &[kind, first, second] : rows) {
        QList<QStandardItem *> items{new QStandardItem(kind)};
        for (const TableCellValue &cell : {first, second}) {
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
    auto *platter = new TablePlatter(view, TablePlatter::AllEdges);
    new ColumnWidths(view->horizontalHeader(), {{100, 130, std::nullopt}, {160, 360, std::nullopt}, {160, 300, std::nullopt}}, 1);
    return platter;
}

// A screen's title row: its name, the refresh status line under it and the toolbar's Refresh.
QWidget *refreshToolbar(bool updating)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *header = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    auto *title = new QLabel(QStringLiteral("Commands"), page);
    QFont font = title->font();
    // The title is 1.5 times the default point size, so a 13 pt font becomes 19.5 pt.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    title->setFont(font);
    titles->addWidget(title);
    const QDateTime updated(QDate(2026, 3, 5), QTime(15, 45));
    // A fixed US English locale and a fixed timestamp keep the subtitle text the same on every
    // machine.
    auto *subtitle = new QLabel(RefreshStatus::subtitle(QStringLiteral("1,234 commands"), updated, updating,
                                                        QLocale(QLocale::English, QLocale::UnitedStates)),
                                page);
    // The placeholder-text role gives the subtitle the palette's dimmed colour, which follows the
    // light or dark appearance.
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    titles->addWidget(subtitle);
    header->addLayout(titles);
    header->addStretch(1);
    auto *toolbar = new QToolBar(page);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A refresh whose task ends at once; only the action's look and tooltip matter here.
    auto *refresh = new RefreshCommandModifier(page, []() -> QCoro::Task<> { co_return; });
    refresh->setLastUpdated(updated);
    // The same updating flag goes to the subtitle above, so the status line and the button agree.
    refresh->setIsRefreshing(updating);
    toolbar->addAction(refresh->action());
    header->addWidget(toolbar);
    layout->addLayout(header);
    // A grab does not include tooltips, so the action's tooltip text is shown as a label under the
    // header instead.
    auto *tooltip = new QLabel(QStringLiteral("Tooltip: ") + refresh->action()->toolTip(), page);
    tooltip->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(tooltip);
    layout->addStretch(1);
    return page;
}

// A filter control with its menu open under it.
struct OpenMenu
{
    QWidget *page = nullptr;
    QWidget *anchor = nullptr;
    QMenu *menu = nullptr;
};

// Builds the control named by which ("filter", "range", and anything else as a period navigator)
// with its menu rebuilt but not shown; render pops the menu up only after the page is laid out.
OpenMenu menuScene(const QString &which)
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Anchor and menu stay null until a branch fills them, and each of the three branches sets
    // both.
    OpenMenu scene{page, nullptr, nullptr};
    if (which == QStringLiteral("filter")) {
        auto *menu = new FilterMenu(QStringLiteral("Hosts"), QStringLiteral("desktopcomputer"),
                                    {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                    {QStringLiteral("build-01"), QStringLiteral("laptop"), QStringLiteral("Mac Studio")}, page);
        // The selection is set before rebuildMenu so the rebuilt menu reflects it.
        menu->setSelection({QStringLiteral("a")});
        menu->rebuildMenu();
        scene.anchor = menu;
        scene.menu = menu->optionsMenu();
    } else if (which == QStringLiteral("range")) {
        auto *picker = new RangePicker({7, 30, 90, 365}, 30, page);
        picker->rebuildMenu();
        scene.anchor = picker;
        scene.menu = picker->rangeMenu();
    } else {
        auto *navigator = new PeriodNavigator(ReportPeriod::month(2026, 2), 6, page);
        // The locale is set before rebuildMenu so the menu's text is built in US English.
        navigator->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        navigator->rebuildMenu();
        scene.anchor = navigator;
        scene.menu = navigator->periodMenu();
    }
    layout->addWidget(scene.anchor);
    return scene;
}

// Loaded content with the banner of a failed background refresh above it.
QWidget *bannerOverContent(LoadableResource<QString> &resource)
{
    // The resource must already hold a value and a refresh error; render sets both before calling
    // this.
    auto *content = new QLabel(QStringLiteral("Loaded content stays in place under the banner."));
    content->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    content->setMargin(24);
    auto *view = new LoadStateView(EmptyStatePreset::signedOut(), content);
    // The view keeps a pointer to the resource; in render the resource is declared before the
    // widget, so it is destroyed after the view.
    view->setResource(&resource);
    return view;
}

QWidget *dashboard()
{
    // Sections stack in the order they are added below.
    auto *scroll = new DashboardScroll(1120);
    // The four entries mix present and absent optional fields, so each variant of a stat cell is
    // drawn.
    scroll->addSection(new StatGridCard({{QStringLiteral("Sessions"), QStringLiteral("128"), 0.12, QStringLiteral("vs last week"), std::nullopt},
                                         {QStringLiteral("Tokens"), QStringLiteral("4.2M"), -0.03, std::nullopt, std::nullopt},
                                         {QStringLiteral("Cost"), QStringLiteral("$42.17"), std::nullopt, std::nullopt, QStringLiteral("Total spend")},
                                         {QStringLiteral("Active Days"), QStringLiteral("6"), std::nullopt, std::nullopt, std::nullopt}}));
    auto *hairlines = new HairlineStatGrid({{QStringLiteral("Coding Time"), QStringLiteral("12h 4m"), QColor(0x34D399), std::nullopt},
                                             {QStringLiteral("Languages"), QStringLiteral("5"), std::nullopt, std::nullopt},
                                             {QStringLiteral("Projects"), QStringLiteral("7"), std::nullopt, std::nullopt},
                                             {QStringLiteral("Files"), QStringLiteral("231"), std::nullopt, std::nullopt},
                                             {QStringLiteral("Focus"), QStringLiteral("74%"), std::nullopt, std::nullopt}},
                                            3, 150, 20);
    // Shown as the screens show it: clipped to a card.
    hairlines->setCardShape(14);
    scroll->addSection(hairlines);
    auto *tiles = new StatTileGrid(180, 12);
    // The three tiles differ in what they carry: an agent icon with a change and a series of
    // values, a named icon with no change, and no icon with a single value.
    tiles->addTile(new StatTile({QStringLiteral("Claude Code"), QStringLiteral("$31.02"), StatTileIcon(AgentBrand::claude), QColor(0xD97757), 0.08,
                                 QStringLiteral("Includes cached tokens"), {3, 5, 4, 8, 6, 9}, {}}));
    tiles->addTile(new StatTile({QStringLiteral("Commands"), QStringLiteral("2,481"), StatTileIcon(QStringLiteral("terminal")), QColor(0x60A5FA),
                                 std::nullopt, std::nullopt, {}, true}));
    tiles->addTile(new StatTile({QStringLiteral("Prompts"), QStringLiteral("310"), std::nullopt, QColor(0xA5B4FC), 0.0, std::nullopt, {1}, {}}));
    scroll->addSection(tiles);
    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(new FormActionRow(QStringLiteral("Refresh stale data"), QStringLiteral("When a window becomes active."), new QLabel(QStringLiteral("On"))));
    // The second name is long enough to be cut, and the third fraction of 1.7 is above 1.0, so the
    // shot covers overlong text and a value past full.
    bodyLayout->addWidget(new DurationBarRows({{QStringLiteral("ts"), QStringLiteral("TypeScript"), QStringLiteral("6h 2m"), 1.0, std::nullopt},
                                               {QStringLiteral("rs"), QStringLiteral("a-very-long-language-name-that-is-cut"), QStringLiteral("2h 40m"), 0.44, std::nullopt},
                                               {QStringLiteral("sh"), QStringLiteral("Shell"), QStringLiteral("12m"), 1.7, std::nullopt}},
                                              120, 8, QColor(0x34D399)));
    bodyLayout->addWidget(new ChevronLinkButton(QStringLiteral("Show All Sessions")), 0, Qt::AlignLeft);
    // One card for each SectionHeader style, with counts of 12345 and 3 for a large and a small
    // number.
    scroll->addSection(new DashboardCard(DashboardCard::Header{QStringLiteral("Recent Sessions"), 12345, QStringLiteral("Last 7 days"),
                                                               SectionHeader::Style::Title, nullptr},
                                         body));
    scroll->addSection(new DashboardCard(DashboardCard::Header{QStringLiteral("Top Models"), 3, QStringLiteral("By tokens"),
                                                               SectionHeader::Style::Overline, nullptr},
                                         new QLabel(QStringLiteral("claude-sonnet · gpt-5-codex"))));
    return scroll;
}

// variant 0 builds a filled pane, 1 and 3 the selection placeholder with false and true, and 2 the
// skeleton; render chooses it from the component name.
QWidget *inspector(int variant)
{
    if (variant == 3)
        return InspectorPlaceholder::selection(true, QStringLiteral("Select a device to see its details."));
    if (variant == 1)
        return InspectorPlaceholder::selection(false, QStringLiteral("Select a device to see its details."));
    if (variant == 2)
        return new InspectorSkeleton;
    auto *grid = new KeyValueGrid;
    // Two rows pass a third string beside the shown text; for the working directory it is the full
    // path behind the shortened one.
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

// One of each filter control, stacked in a column with fixed selections so the shot is repeatable.
// The opener is passed by reference; render declares it before the widget, so it is destroyed
// after it.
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
    // Two tokens, one with a display name beside its id, plus free text, so the field shows tokens
    // and typed text together.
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
    // Retry and dismiss do nothing; they only need to exist for the banner to be built.
    layout->addWidget(new ErrorBanner(QStringLiteral("Couldn't refresh: the request timed out. Please try again."),
                                      []() -> QCoro::Task<> { co_return; }, [] {}));
    layout->addStretch(1);
    return page;
}

// A form sheet with one filled and one empty field; busy switches it to its busy state for the
// sheet-busy shot.
QWidget *sheet(bool busy)
{
    auto *form = new QWidget;
    auto *rows = new QFormLayout(form);
    rows->addRow(QStringLiteral("Name"), new QLineEdit(QStringLiteral("Platform Team")));
    rows->addRow(QStringLiteral("Slogan"), new QLineEdit);
    // Both text callbacks return "Create Team"; the submit task ignores its stop token and ends at
    // once.
    auto *dialog = new MacSheetForm([] { return QStringLiteral("Create Team"); }, [] { return QStringLiteral("Create Team"); }, form,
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
    // Each component becomes two rows, "<component>-light" and "<component>-dark". Each row's data
    // is that same name plus a size chosen by prefix.
    void render_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QSize>("size");
        const QStringList components = {QStringLiteral("loadstate-loading"), QStringLiteral("loadstate-error"), QStringLiteral("loadstate-empty"),
                                        QStringLiteral("loadstate-loaded"), QStringLiteral("table"), QStringLiteral("dashboard"),
                                        QStringLiteral("inspector-pane"), QStringLiteral("inspector-placeholder"), QStringLiteral("inspector-skeleton"),
                                        QStringLiteral("filters"), QStringLiteral("sheet-idle"), QStringLiteral("sheet-busy"),
                                        QStringLiteral("loadstate-banner"), QStringLiteral("empty-setup"), QStringLiteral("empty-filtered"),
                                        QStringLiteral("empty-custom"), QStringLiteral("empty-signedout"), QStringLiteral("refresh-updated"),
                                        QStringLiteral("refresh-updating"), QStringLiteral("menu-filter"), QStringLiteral("menu-range"),
                                        QStringLiteral("menu-period"), QStringLiteral("table-loading-more"), QStringLiteral("table-cells"),
                                        QStringLiteral("inspector-multiple")};
        for (const QString &component : components) {
            // The first matching prefix in this chain wins: "sheet-busy" gets 460×260, and
            // "table-cells", matching none, falls through to 900×560.
            const QSize size = component.startsWith(QStringLiteral("inspector")) ? QSize(320, 560)
                : component.startsWith(QStringLiteral("sheet"))                  ? QSize(460, 260)
                : component.startsWith(QStringLiteral("menu"))                   ? QSize(420, 320)
                : component.startsWith(QStringLiteral("refresh"))                ? QSize(640, 140)
                : component.startsWith(QStringLiteral("empty"))                  ? QSize(640, 360)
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
        // The mode is the part after the last hyphen, so names can hold hyphens of their own:
        // "loadstate-error-dark" gives the name "loadstate-error".
        const bool dark = component.endsWith(QStringLiteral("-dark"));
        const QString name = component.left(component.lastIndexOf(QLatin1Char('-')));
        // Application-wide, as the desktop switches it, so that views which pick colours when
        // they are built see the appearance too.
        setScreenshotAppearance(dark);
        // Declared before the widget so it outlives the banner view that points at it; its fetch
        // always answers "value".
        LoadableResource<QString> resource(QStringLiteral("String"), {}, [](FetchPolicy, std::stop_token) -> QCoro::Task<std::optional<QString>> {
            co_return QStringLiteral("value");
        });
        // Left empty, with a null menu, unless a menu scene is built; the null menu skips the
        // overlay step below.
        OpenMenu openMenu;
        std::unique_ptr<QWidget> widget;
        // Exact names and narrower prefixes are tested before the general "loadstate" and
        // "inspector" ones. Otherwise "loadstate-banner" would reach the load-state branch with
        // state "banner" and end up Loaded, and "inspector-multiple" would get variant 0.
        if (name == QStringLiteral("loadstate-banner")) {
            // The banner needs a loaded value under it, so loadCached must run to completion
            // before the refresh error is set.
            QVERIFY(TestSupport::runTask(resource.loadCached()).finished);
            resource.setRefreshError(StoreError(QStringLiteral("Couldn't refresh: the request timed out. Please try again.")));
            widget.reset(bannerOverContent(resource));
        } else if (name.startsWith(QStringLiteral("empty"))) {
            // mid(6) drops "empty-", so "empty-custom" gives "custom"; any remainder other than
            // the three named ones gets the signed-out preset.
            const QString preset = name.mid(6);
            widget.reset(new EmptyStateView(
                preset == QStringLiteral("setup") ? EmptyStatePreset::setupNeeded(QStringLiteral("No Commands Yet"),
                                                                                  QStringLiteral("Install the command-line tool to record your shell history."))
                : preset == QStringLiteral("filtered") ? EmptyStatePreset::filtered([] {})
                : preset == QStringLiteral("custom")   ? EmptyStatePreset::custom(QStringLiteral("No Invoices"), QStringLiteral("tray"),
                                                                                  QStringLiteral("Invoices appear here at the end of each month."))
                                                       : EmptyStatePreset::signedOut()));
        } else if (name.startsWith(QStringLiteral("refresh"))) {
            widget.reset(refreshToolbar(name.endsWith(QStringLiteral("updating"))));
        } else if (name.startsWith(QStringLiteral("menu"))) {
            // mid(5) drops "menu-", giving "filter", "range" or "period". widget owns the page,
            // while openMenu only keeps raw pointers into it.
            openMenu = menuScene(name.mid(5));
            widget.reset(openMenu.page);
        } else if (name == QStringLiteral("table-loading-more")) {
            widget.reset(table(true));
        } else if (name == QStringLiteral("table-cells")) {
            widget.reset(tableCells());
        } else if (name == QStringLiteral("inspector-multiple")) {
            widget.reset(inspector(3));
        } else if (name.startsWith(QStringLiteral("loadstate"))) {
            // mid(10) drops "loadstate-"; any remainder not named here, such as "loaded", gives
            // Loaded.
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
            // Every remaining name is a sheet: "sheet-busy" ends in busy, and "sheet-idle" does
            // not.
            widget.reset(sheet(name.endsWith(QStringLiteral("busy"))));
        }
        // Auto-fill paints the palette background, so the grab is not transparent where the widget
        // draws nothing.
        widget->setAutoFillBackground(true);
        widget->resize(size);
        widget->show();
        // Heights that follow widths settle over a few layout passes.
        TestSupport::drainPostedEvents();
        // The grab must be exactly the requested size; a widget whose minimum size exceeds it
        // would not shrink to it, and the compare below fails.
        QImage image = widget->grab().toImage();
        QCOMPARE(image.size(), size);
        if (openMenu.menu) {
            // The menu as it opens under its control, drawn over the page.
            const QPoint below = openMenu.anchor->mapTo(widget.get(), QPoint(0, openMenu.anchor->height()));
            openMenu.menu->popup(openMenu.anchor->mapToGlobal(QPoint(0, openMenu.anchor->height())));
            // Waits until the menu window is exposed, so its grab holds drawn contents.
            QVERIFY(QTest::qWaitForWindowExposed(openMenu.menu));
            const QImage menu = openMenu.menu->grab().toImage();
            // Hidden once grabbed; from here on the menu lives only in the image.
            openMenu.menu->hide();
            QPainter painter(&image);
            painter.drawImage(below, menu);
        }

        QVERIFY(drawsBesidesBackground(image));

        // The name passed is "kit-" plus the full row name, for example "kit-table-dark".
        QVERIFY(Screenshots::save(image, QStringLiteral("kit-") + component));
    }
};

} // namespace ScaffoldingScreenshotsTests

using ScaffoldingScreenshotsTests::tst_ScaffoldingScreenshots;

QTEST_MAIN(tst_ScaffoldingScreenshots)
#include "tst_ScaffoldingScreenshots.moc"
