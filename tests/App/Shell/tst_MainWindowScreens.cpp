#include "App/Menus/AppMenuBar.h"
#include "UI/ApplicationStyle.h"
#include "App/Model/SceneStorage.h"
#include "App/Navigation/MacRouter.h"
#include "App/Shell/MainWindowRoot.h"
#include "App/Sidebar/SidebarView.h"
#include "UI/InspectorSplitView.h"
#include "UI/InspectorToggle.h"
#include "UI/LoadStateView.h"
#include "UI/ScreenHeader.h"
#include "UI/TableSupport.h"
#include "Screens/Commands/CommandsTable.h"
#include "Screens/Commands/TopCommandsStrip.h"
#include "UI/TableTabNavigation.h"
#include "UI/ToolbarTabOrder.h"

#include "DoubleAppFixture.h"
#include "SessionTabWait.h"
#include "ScreenshotAppearance.h"
#include "TaskRunner.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

namespace {

template<typename T>
QList<T *> shownChildren(QWidget *window)
{
    QList<T *> shown;
    for (T *child : window->findChildren<T *>()) {
        if (child->isVisible())
            shown.append(child);
    }
    return shown;
}

// The header of the screen in front: the one header shown in the window, else none.
ScreenHeader *shownHeader(QWidget *window)
{
    const QList<ScreenHeader *> shown = shownChildren<ScreenHeader>(window);
    return shown.size() == 1 ? shown.first() : nullptr;
}

// Whether every load shown in the window has landed (loaded, empty or failed).
bool shownLoadsLanded(QWidget *window)
{
    const QList<LoadStateView *> shown = shownChildren<LoadStateView>(window);
    return std::none_of(shown.begin(), shown.end(),
                        [](const LoadStateView *view) { return view->stateKind() == PageStateKind::Loading; });
}

QAction *shownRefresh(ScreenHeader *header)
{
    for (QAction *action : header->toolbar()->actions()) {
        if (action->isVisible() && action->text() == QLatin1String("Refresh"))
            return action;
    }
    return nullptr;
}

InspectorToggle *shownToggle(ScreenHeader *header)
{
    for (QAction *action : header->toolbar()->actions()) {
        if (auto *toggle = qobject_cast<InspectorToggle *>(action); toggle && toggle->isVisible())
            return toggle;
    }
    return nullptr;
}

InspectorSplitView *splitOf(QWidget *window, const InspectorToggle *toggle)
{
    for (InspectorSplitView *split : window->findChildren<InspectorSplitView *>()) {
        if (split->toggle() == toggle)
            return split;
    }
    return nullptr;
}

// The table whose columns the screen in front keeps: the one shown header with a binder.
ColumnStateBinder *shownColumns(QWidget *window)
{
    QList<ColumnStateBinder *> bound;
    for (QHeaderView *header : shownChildren<QHeaderView>(window)) {
        if (auto *binder = header->findChild<ColumnStateBinder *>(QString(), Qt::FindDirectChildrenOnly))
            bound.append(binder);
    }
    return bound.size() == 1 ? bound.first() : nullptr;
}

std::optional<ColumnCustomization> storedColumns(UserDefaults &defaults, const QString &window, const QString &key)
{
    const auto stored = ColumnCustomizationStorage::fromRawValue(SceneStorage(defaults, window).layoutValue(key));
    if (!stored)
        return std::nullopt;
    return stored->customization;
}

} // namespace

// The main window over the service double, signed in as the demo account (an administrator with
// two teams): every sidebar screen heads itself with its title and its toolbar, and each window
// keeps its own screens' layout.
class tst_MainWindowScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everySidebarScreenHasItsTitleAndToolbar_data();
    void everySidebarScreenHasItsTitleAndToolbar();
    void twoWindowsKeepTheirOwnLayout_data();
    void twoWindowsKeepTheirOwnLayout();
    void everyTabStopShowsItsFocus_data();
    void everyTabStopShowsItsFocus();
    void toolbarTabOrderFollowsReadingOrder_data();
    void toolbarTabOrderFollowsReadingOrder();
    void commandsTabFollowsReadingOrder();
    void sessionWindowTabFollowsReadingOrder();

private:
    void showFromSidebar(MacSidebarItem item);
    QWidget *secondWindow();

    std::unique_ptr<DoubleAppFixture> m_app;
    QPointer<QWidget> m_second;
};

void tst_MainWindowScreens::initTestCase()
{
    // As main() sets them up: the application's style, and Tab leaving tables.
    if (ApplicationStyle *style = ApplicationStyle::wrappingApplicationStyle())
        QApplication::setStyle(style);
    TableTabNavigation::install();
    ToolbarTabOrder::install();
    m_app = std::make_unique<DoubleAppFixture>();
    QVERIFY(m_app->signInToReadyWindow());
    // Wide enough for every screen's content beside its inspector.
    m_app->main->resize(1600, 960);
}

void tst_MainWindowScreens::cleanupTestCase()
{
    m_app.reset();
}

// As a click on the item's row: the footer's Account has no row, its chip selects it.
void tst_MainWindowScreens::showFromSidebar(MacSidebarItem item)
{
    auto *sidebar = m_app->main->findChild<SidebarView *>();
    QVERIFY(sidebar);
    if (MacSidebarItems::section(item) == MacSidebarSection::footer) {
        m_app->model->router().setSelection(item);
        return;
    }
    // The admin section appears once the account's status has loaded.
    QTRY_VERIFY(sidebar->rowOf(item));
    sidebar->list()->setCurrentItem(sidebar->rowOf(item));
    QCOMPARE(m_app->model->router().selection(), item);
}

QWidget *tst_MainWindowScreens::secondWindow()
{
    if (!m_second) {
        m_app->windows->openMainWindow();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("main-2"))
                m_second = w;
        }
    }
    if (m_second)
        m_second->resize(1600, 960);
    return m_second;
}

void tst_MainWindowScreens::everySidebarScreenHasItsTitleAndToolbar_data()
{
    QTest::addColumn<MacSidebarItem>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("inspector");
    QTest::addColumn<bool>("refreshStatus"); // the subtitle tells when the screen's data was updated
    const auto row = [](MacSidebarItem item, const char *title, bool inspector, bool refreshStatus) {
        QTest::newRow(qPrintable(MacSidebarItems::rawValue(item)))
            << item << QString::fromUtf8(title) << inspector << refreshStatus;
    };
    row(MacSidebarItem::overview, "Overview", false, false);
    row(MacSidebarItem::codingAgent, "Coding Agent", false, true);
    row(MacSidebarItem::sessions, "Sessions", true, false);
    row(MacSidebarItem::projects, "Projects", true, false);
    row(MacSidebarItem::prompts, "Prompts", false, false);
    row(MacSidebarItem::codingActivity, "Coding Activity", false, false);
    row(MacSidebarItem::commands, "Commands", true, true);
    row(MacSidebarItem::reports, "Reports", false, false);
    row(MacSidebarItem::ranking, "Ranking", true, false);
    row(MacSidebarItem::team, "Platform Guild", false, true); // the demo account's default team
    row(MacSidebarItem::notifications, "Notifications", false, true);
    row(MacSidebarItem::aiUsage, "AI Usage & Credits", false, true);
    row(MacSidebarItem::aiQueryHistory, "AI Query History", true, true);
    row(MacSidebarItem::shellAliases, "Shell Aliases", true, false);
    row(MacSidebarItem::dotfiles, "Dotfiles", false, true);
    row(MacSidebarItem::devices, "Devices", true, true);
    row(MacSidebarItem::badges, "Badges", false, true);
    row(MacSidebarItem::downloads, "Downloads", false, true);
    row(MacSidebarItem::virtualInvoices, "Virtual Invoices", true, true);
    row(MacSidebarItem::siteConfiguration, "Site Configuration", false, true);
    row(MacSidebarItem::featureFlags, "Feature Flags", false, true);
    row(MacSidebarItem::account, "Account", false, true);
}

// Title, window title, the refresh status in the subtitle where the screen has one, Refresh and
// the inspector toggle of each screen, and View › Show Inspector showing and hiding the inspector
// where there is one and offered nowhere else.
void tst_MainWindowScreens::everySidebarScreenHasItsTitleAndToolbar()
{
    QFETCH(MacSidebarItem, item);
    QFETCH(QString, title);
    QFETCH(bool, inspector);
    QFETCH(bool, refreshStatus);
    MainWindow *main = m_app->main;
    showFromSidebar(item);
    QTRY_COMPARE(main->windowTitle(), title + QStringLiteral(" — Orvella"));
    ScreenHeader *header = shownHeader(main);
    QVERIFY2(header, "the screen shows no header of its own");
    QCOMPARE(header->title(), title);
    QVERIFY(header->titleLabel()->isVisible());
    if (refreshStatus) {
        QTRY_VERIFY2(header->subtitleLabel()->isVisible()
                         && header->subtitleLabel()->text().contains(QRegularExpression(QStringLiteral("Updat(ed|ing)"))),
                     qPrintable(header->subtitleLabel()->text()));
    }

    QAction *refresh = shownRefresh(header);
    QVERIFY2(refresh, "no Refresh in the toolbar");
    QVERIFY(header->toolbar()->widgetForAction(refresh)->isVisible());

    InspectorToggle *toggle = shownToggle(header);
    QCOMPARE(toggle != nullptr, inspector);
    QAction *command = main->menus()->action(QStringLiteral("toggleInspector"));
    QVERIFY(command);
    main->menus()->refresh();
    QCOMPARE(command->isEnabled(), inspector);
    if (!inspector)
        return;

    QVERIFY(header->toolbar()->widgetForAction(toggle)->isVisible());
    InspectorSplitView *split = splitOf(main, toggle);
    QVERIFY2(split, "the toggle belongs to no inspector split view");
    const bool shown = split->isColumnShown();
    QCOMPARE(split->column()->isVisible(), shown);
    QCOMPARE(command->text(), shown ? QStringLiteral("Hide Inspector") : QStringLiteral("Show Inspector"));
    for (const bool expected : {!shown, shown}) {
        command->trigger();
        QCOMPARE(split->isInspectorPresented(), expected);
        QCOMPARE(toggle->isChecked(), expected);
        QTRY_COMPARE(split->column()->isVisible(), expected);
        main->menus()->refresh();
        QCOMPARE(command->text(), expected ? QStringLiteral("Hide Inspector") : QStringLiteral("Show Inspector"));
    }
}

void tst_MainWindowScreens::twoWindowsKeepTheirOwnLayout_data()
{
    QTest::addColumn<MacSidebarItem>("item");
    QTest::addColumn<MacRoutePath>("path");
    QTest::addColumn<QString>("screen"); // the prefix of its stored keys
    QTest::addColumn<bool>("columns");
    QTest::newRow("sessions") << MacSidebarItem::sessions << MacRoutePath{} << QStringLiteral("sessions") << true;
    QTest::newRow("projects") << MacSidebarItem::projects << MacRoutePath{} << QStringLiteral("projects") << true;
    QTest::newRow("commands") << MacSidebarItem::commands << MacRoutePath{} << QStringLiteral("commands") << true;
    QTest::newRow("ranking") << MacSidebarItem::ranking << MacRoutePath{} << QStringLiteral("ranking") << false;
    QTest::newRow("AI query history") << MacSidebarItem::aiQueryHistory << MacRoutePath{}
                                      << QStringLiteral("aiQueryHistory") << true;
    QTest::newRow("shell aliases") << MacSidebarItem::shellAliases << MacRoutePath{} << QStringLiteral("shellAliases")
                                   << true;
    QTest::newRow("devices") << MacSidebarItem::devices << MacRoutePath{} << QStringLiteral("devices") << true;
    QTest::newRow("virtual invoices") << MacSidebarItem::virtualInvoices << MacRoutePath{}
                                      << QStringLiteral("virtualInvoices") << true;
    QTest::newRow("security log") << MacSidebarItem::account << MacRoutePath{MacRoute::auditLog()}
                                  << QStringLiteral("securityLog") << true;
}

// Hiding a screen's inspector and moving a column in one main window leaves the other window's
// screen and stored layout as they were.
void tst_MainWindowScreens::twoWindowsKeepTheirOwnLayout()
{
    QFETCH(MacSidebarItem, item);
    QFETCH(MacRoutePath, path);
    QFETCH(QString, screen);
    QFETCH(bool, columns);
    QWidget *first = m_app->main;
    QWidget *second = secondWindow();
    QVERIFY(second);
    m_app->model->router().navigate(item, path);
    UserDefaults &defaults = m_app->environment->defaults();

    auto shownSplit = [](QWidget *window) -> InspectorSplitView * {
        const QList<InspectorSplitView *> shown = shownChildren<InspectorSplitView>(window);
        return shown.size() == 1 ? shown.first() : nullptr;
    };
    QTRY_VERIFY2(shownSplit(first) && shownSplit(second), "the screen shows no inspector split view in both windows");
    InspectorSplitView *split = shownSplit(first);
    QVERIFY(split->isInspectorPresented());
    QVERIFY(shownSplit(second)->isInspectorPresented());
    split->toggle()->trigger();
    QVERIFY(!split->isInspectorPresented());
    QVERIFY(shownSplit(second)->isInspectorPresented());
    const QString inspectorKey = screen + QStringLiteral(".inspector");
    QCOMPARE(SceneStorage(defaults, QStringLiteral("main")).layoutFlag(inspectorKey, true), false);
    QCOMPARE(SceneStorage(defaults, QStringLiteral("main-2")).layoutFlag(inspectorKey, true), true);
    split->toggle()->trigger(); // as it was, for the rows after this one
    QVERIFY(split->isInspectorPresented());
    if (!columns)
        return;

    QTRY_VERIFY2(shownColumns(first) && shownColumns(second), "the screen keeps no column layout in both windows");
    ColumnStateBinder *mine = shownColumns(first);
    ColumnStateBinder *theirs = shownColumns(second);
    // A column that holds its dates widens once each window has measured its own rows.
    QTRY_COMPARE(mine->capture(), theirs->capture());
    const ColumnCustomization before = theirs->capture();
    auto *header = qobject_cast<QHeaderView *>(mine->parent());
    header->moveSection(0, 1);
    const ColumnCustomization moved = mine->capture();
    QVERIFY(moved != before);
    QCOMPARE(theirs->capture(), before);
    const QString columnsKey = screen + QStringLiteral(".columns");
    QTRY_COMPARE(storedColumns(defaults, QStringLiteral("main"), columnsKey), std::optional(moved));
    const auto stored = storedColumns(defaults, QStringLiteral("main-2"), columnsKey);
    QVERIFY(!stored || *stored == before);
    header->moveSection(1, 0);
}

namespace {

// What the window shows around a widget: the widget and a few pixels beyond it, where a focus
// ring outside its frame is drawn.
QImage around(QWidget *window, QWidget *widget)
{
    const QRect area = QRect(widget->mapTo(window, QPoint()), widget->size()).adjusted(-4, -4, 4, 4);
    return window->grab(area & window->rect()).toImage();
}

QString describe(const QWidget *widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QLatin1Char(' ') + widget->objectName();
    if (const QVariant label = widget->property("text"); label.isValid() && !label.toString().isEmpty())
        text += QStringLiteral(" \"") + label.toString() + QLatin1Char('"');
    return text;
}

// The controls Tab reaches in the window from the focus on `start` (or, with none, from the
// window's beginning), once round, `start` left out.
QList<QWidget *> tabStops(QWidget *window, QWidget *start)
{
    if (start) {
        start->setFocus(Qt::TabFocusReason);
    } else if (QWidget *focused = window->focusWidget()) {
        focused->clearFocus();
    }
    QList<QWidget *> stops;
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QWidget *stop = QApplication::focusWidget();
        if (!stop || stop == start || stops.contains(stop))
            break;
        stops.append(stop);
    }
    return stops;
}

// Where the first of `stops` at or inside `area` is; -1 for none.
qsizetype firstWithin(const QList<QWidget *> &stops, const QWidget *area)
{
    const auto found = std::find_if(stops.cbegin(), stops.cend(),
                                    [area](const QWidget *stop) { return stop == area || area->isAncestorOf(stop); });
    return found == stops.cend() ? -1 : found - stops.cbegin();
}

QString describeAll(const QList<QWidget *> &stops)
{
    QStringList described;
    for (const QWidget *stop : stops)
        described.append(describe(stop));
    return described.join(QLatin1String(" → "));
}

} // namespace

void tst_MainWindowScreens::everyTabStopShowsItsFocus_data()
{
    QTest::addColumn<MacSidebarItem>("item");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
        for (MacSidebarItem item : {MacSidebarItem::overview, MacSidebarItem::codingAgent, MacSidebarItem::sessions,
                                    MacSidebarItem::projects, MacSidebarItem::prompts, MacSidebarItem::codingActivity,
                                    MacSidebarItem::commands, MacSidebarItem::reports, MacSidebarItem::ranking,
                                    MacSidebarItem::team, MacSidebarItem::notifications, MacSidebarItem::aiUsage,
                                    MacSidebarItem::aiQueryHistory, MacSidebarItem::shellAliases,
                                    MacSidebarItem::dotfiles, MacSidebarItem::devices, MacSidebarItem::badges,
                                    MacSidebarItem::downloads, MacSidebarItem::virtualInvoices,
                                    MacSidebarItem::siteConfiguration, MacSidebarItem::featureFlags,
                                    MacSidebarItem::account}) {
            QTest::addRow("%s, %s", qPrintable(MacSidebarItems::rawValue(item)), dark ? "dark" : "light")
                << item << dark;
        }
    }
}

// Tab walks every control of the screen from the sidebar on; each control looks different while
// it has the focus than once the focus has moved on. Chips, pickers and toolbar buttons changed
// no pixel.
void tst_MainWindowScreens::everyTabStopShowsItsFocus()
{
    QFETCH(MacSidebarItem, item);
    QFETCH(bool, dark);
    setScreenshotAppearance(dark);
    const auto light = qScopeGuard([] { setScreenshotAppearance(false); });
    MainWindow *main = m_app->main;
    showFromSidebar(item);
    QTRY_VERIFY(shownHeader(main));
    // The screen's first load lands, and what it laid out and painted is done.
    QTRY_VERIFY(shownLoadsLanded(main));
    TestSupport::drainPostedEvents();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto *sidebar = main->findChild<SidebarView *>();
    sidebar->list()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), sidebar->list());

    QStringList unmarked;
    QList<QWidget *> visited;
    for (int step = 0; step < 120; ++step) {
        QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
        QWidget *stop = QApplication::focusWidget();
        if (!stop || stop == sidebar->list() || visited.contains(stop))
            break;
        visited.append(stop);
        QApplication::processEvents();
        const QImage focused = around(main, stop);
        // The same place with the focus on the next stop.
        QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
        QApplication::processEvents();
        const QImage after = around(main, stop);
        if (focused == after)
            unmarked.append(describe(stop));
        QTest::keyClick(main->windowHandle(), Qt::Key_Backtab);
        if (QApplication::focusWidget() != stop)
            break;
    }
    QVERIFY2(!visited.isEmpty(), "Tab reached no control of the screen");
    QCOMPARE(unmarked.join(QLatin1String(", ")), QString());
}

void tst_MainWindowScreens::toolbarTabOrderFollowsReadingOrder_data()
{
    QTest::addColumn<MacSidebarItem>("item");
    QTest::addColumn<QString>("arrivesLate"); // a control the screen adds once its data is in
    const auto row = [](MacSidebarItem item, const char *late = "") {
        QTest::newRow(qPrintable(MacSidebarItems::rawValue(item))) << item << QString::fromLatin1(late);
    };
    row(MacSidebarItem::commands, "hostsMenu");
    // The other toolbars with more than one control Tab reaches.
    for (MacSidebarItem item : {MacSidebarItem::prompts, MacSidebarItem::reports, MacSidebarItem::ranking,
                                MacSidebarItem::notifications, MacSidebarItem::shellAliases})
        row(item);
}

// From the first of the toolbar's controls, Tab goes through all of them left to right before
// it leaves the toolbar. The Commands screen's Hosts menu, which comes with the data, was
// reached last, after the screen's content.
void tst_MainWindowScreens::toolbarTabOrderFollowsReadingOrder()
{
    QFETCH(MacSidebarItem, item);
    QFETCH(QString, arrivesLate);
    MainWindow *main = m_app->main;
    showFromSidebar(item);
    QTRY_VERIFY(shownHeader(main));
    QToolBar *toolbar = shownHeader(main)->toolbar();
    if (!arrivesLate.isEmpty())
        QTRY_VERIFY(toolbar->findChild<QWidget *>(arrivesLate));
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QStringList shown;
    QList<QWidget *> stops;
    for (QWidget *stop : ToolbarTabOrder::stops(toolbar)) {
        if (stop->isVisible()) {
            stops.append(stop);
            shown.append(describe(stop));
        }
    }
    QVERIFY2(stops.size() >= 2, qPrintable(shown.join(QLatin1String(", "))));
    // The order the stops are laid out in is the reading order.
    for (qsizetype i = 1; i < stops.size(); ++i)
        QVERIFY2(stops.at(i - 1)->mapTo(toolbar, QPoint()).x() < stops.at(i)->mapTo(toolbar, QPoint()).x(),
                 qPrintable(shown.join(QLatin1String(", "))));
    // The order the settled toolbar is left in, not one set while the test waits.
    TestSupport::drainPostedEvents();
    stops.first()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), stops.first());
    QStringList reached{describe(stops.first())};
    for (qsizetype i = 1; i < stops.size(); ++i) {
        QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget() ? describe(QApplication::focusWidget()) : QStringLiteral("nothing"));
    }
    QCOMPARE(reached, shown);
}

// The strip of most-used commands arrives with its data, after the table: Tab went from the
// sidebar to the table and reached the strip above it last. From the sidebar Tab goes through
// the toolbar, the strip and then the table.
void tst_MainWindowScreens::commandsTabFollowsReadingOrder()
{
    MainWindow *main = m_app->main;
    showFromSidebar(MacSidebarItem::commands);
    QTRY_VERIFY(shownHeader(main));
    QTRY_VERIFY(shownLoadsLanded(main));
    QTRY_VERIFY(!shownChildren<TopCommandsStrip>(main).isEmpty());
    const QList<CommandsTable *> tables = shownChildren<CommandsTable>(main);
    QCOMPARE(tables.size(), 1);
    TestSupport::drainPostedEvents();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    // A refresh that brings other commands (or a width that fits another number of tiles) makes
    // the tiles again, once the window exists: they too come before the table.
    TopCommandsStrip *strip = shownChildren<TopCommandsStrip>(main).first();
    const QList<TopCommandTile *> madeFirst = strip->visibleTiles();
    QVERIFY(madeFirst.size() > 1);
    QList<TopCommandData> reordered;
    for (const TopCommandTile *tile : madeFirst)
        reordered.prepend(tile->command());
    strip->setCommands(reordered);
    QCOMPARE(strip->visibleTiles().first()->command().command, reordered.first().command);
    QVERIFY(!madeFirst.contains(strip->visibleTiles().first()));
    QTRY_VERIFY(strip->visibleTiles().first()->isVisible());
    TestSupport::drainPostedEvents();
    const QList<QWidget *> stops = tabStops(main, main->findChild<SidebarView *>()->list());
    const qsizetype toolbar = firstWithin(stops, shownHeader(main)->toolbar());
    const qsizetype stripFirst = firstWithin(stops, strip);
    const qsizetype table = firstWithin(stops, tables.first());
    QVERIFY2(toolbar >= 0 && stripFirst >= 0 && table >= 0, qPrintable(describeAll(stops)));
    QVERIFY2(toolbar < stripFirst && stripFirst < table, qPrintable(describeAll(stops)));
    for (TopCommandTile *tile : strip->visibleTiles()) {
        const qsizetype at = stops.indexOf(tile);
        QVERIFY2(at > stripFirst && at < table, qPrintable(describeAll(stops)));
    }
}

// The Summary and Timeline switch at the window's top left came after the toolbar and the
// timeline: Tab from the window's beginning reaches it first, then the toolbar, then the content.
void tst_MainWindowScreens::sessionWindowTabFollowsReadingOrder()
{
    const QString id = QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084");
    m_app->windows->openSessionWindow(SessionRef{id});
    auto *window = qobject_cast<SessionWindow *>(DoubleAppFixture::shownWindow(QStringLiteral("session-") + id));
    QVERIFY(window);
    const auto close = qScopeGuard([window] { window->close(); });
    QVERIFY(showSessionTab(window, SessionTab::timeline));
    SessionWorkspaceContent *content = window->root()->workspace()->content();
    QWidget *picker = window->findChild<QWidget *>(QStringLiteral("sessionTabPicker"));
    QVERIFY(picker);
    TestSupport::drainPostedEvents();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QList<QWidget *> stops = tabStops(window, nullptr);
    const qsizetype switchAt = firstWithin(stops, picker);
    const qsizetype toolbar = firstWithin(stops, content->toolbar());
    QVERIFY2(switchAt == 0 && toolbar > switchAt, qPrintable(describeAll(stops)));
    // Everything after the toolbar's controls lies below the header.
    const int headerBottom = content->toolbar()->mapTo(window, QPoint(0, content->toolbar()->height())).y();
    for (qsizetype i = toolbar; i < stops.size(); ++i) {
        if (!content->toolbar()->isAncestorOf(stops.at(i)))
            QVERIFY2(stops.at(i)->mapTo(window, QPoint()).y() >= headerBottom, qPrintable(describeAll(stops)));
    }
}

QTEST_MAIN(tst_MainWindowScreens)
#include "tst_MainWindowScreens.moc"
