/*
 * Tests the application menu bar (AppMenuBar) against a real QMenuBar over a ShellFixture. The
 * tests check the top-level titles, the shortcuts, the enabled and visible states, and what
 * triggering an item does to the fixture's model, router, window recorder and link recorder. Most
 * tests use the Menus helper, which gives the menu bar a MenuFocusedValues object; a test fills
 * those values and then announces them. The other tests build the bar on a bare QWidget so they
 * can cover the sidebar toggle, the Edit and Window menus, and how the menus fill in after the
 * first frame. Items are found by object name through action() and menus through menu(). Several
 * checks emit aboutToShow before they read state.
 */
#include "App/Menus/AppMenuBar.h"
#include "App/Menus/FocusedCommandActions.h"
#include "App/Shell/MainSplitView.h"
#include "Services/AuthService.h"

#include "ShellFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

class tst_AppMenuBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menusInOrder();
    void shortcuts_data();
    void shortcuts();
    void shownShortcutsReachTheApplication();
    void enabledStates_data();
    void enabledStates();
    void focusedScreenDrivesItems();
    void goAndBack();
    void helpOpensFixedLinks();
    void topUpCreditsRunsTheCheckout();
    void sidebarToggle();
    void textsShowTheirAmpersands();
    void settingsHasAWorkingShortcut();
    void standardEditItemsActOnTheFocusedEditor();
    void windowMenuListsOpenWindows();
    void itemsFollowTheFirstFrame_data();
    void itemsFollowTheFirstFrame();

private:
    // Members are built in the order they are declared, so shell exists before menus reads its
    // model and window recorder, and bar and values exist before their addresses are handed over.
    // The lambda returns &values on every call, so the menu bar always sees whatever the test last
    // stored there.
    struct Menus
    {
        explicit Menus(bool signedIn) : shell(signedIn), menus(*shell.model, shell.windows, &bar, [this] { return &values; }) {}
        ShellFixture shell;
        QMenuBar bar;
        MenuFocusedValues values;
        AppMenuBar menus;
    };
};

// Compares the nine top-level titles by text and in order, then spot-checks a few items inside the
// menus.
void tst_AppMenuBar::menusInOrder()
{
    Menus m(true);
    QStringList titles;
    for (QAction *action : m.bar.actions())
        titles.append(action->text());
    QCOMPARE(titles, (QStringList{QStringLiteral("Orvella"), QStringLiteral("File"), QStringLiteral("Edit"),
                                  QStringLiteral("View"), QStringLiteral("Go"), QStringLiteral("Session"),
                                  QStringLiteral("Account"), QStringLiteral("Window"), QStringLiteral("Help")}));
    QCOMPARE(m.menus.action(QStringLiteral("openLink"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    QCOMPARE(m.menus.action(QStringLiteral("go.team"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+6")));
    // The item that brings back the main window is titled with the application's name, the same
    // text as the first menu title.
    QCOMPARE(m.menus.action(QStringLiteral("showMainWindow"))->text(), QStringLiteral("Orvella"));
}

void tst_AppMenuBar::shortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("keys"); // the first is the one the menu shows
    QTest::newRow("back") << "back" << QStringList{"Alt+Left", "Ctrl+["};
    QTest::newRow("close") << "close" << QStringList{"Ctrl+W"};
    QTest::newRow("previous period") << "previousPeriod" << QStringList{"Ctrl+PgUp", "Ctrl+Alt+Left"};
    QTest::newRow("next period") << "nextPeriod" << QStringList{"Ctrl+PgDown", "Ctrl+Alt+Right"};
    QTest::newRow("sidebar") << "toggleSidebar" << QStringList{"Ctrl+Alt+S", "Meta+Ctrl+S"};
    QTest::newRow("inspector") << "toggleInspector" << QStringList{"Ctrl+Alt+I", "Meta+Ctrl+I"};
    QTest::newRow("timeline filter") << "filter.api" << QStringList{"Alt+3", "Meta+Ctrl+3"};
}

void tst_AppMenuBar::shortcuts()
{
    QFETCH(QString, action);
    QFETCH(QStringList, keys);
    Menus m(true);
    QList<QKeySequence> expected;
    for (const QString &key : keys)
        expected.append(QKeySequence(key, QKeySequence::PortableText));
    QCOMPARE(m.menus.action(action)->shortcuts(), expected);
}

// Desktops keep Ctrl+Alt with an arrow (workspaces) and Meta combinations for themselves: the
// shortcut a menu shows must reach the application, and no two items may share a key.
void tst_AppMenuBar::shownShortcutsReachTheApplication()
{
    // Looking up an item first means the menus are filled before the recursive findChildren walk.
    // Otherwise the loop could check nothing at all, and the count guard at the end catches that
    // case too.
    Menus m(true);
    QVERIFY(m.menus.action(QStringLiteral("back")));
    QHash<QKeySequence, QString> owners;
    const QList<int> arrows{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    for (QAction *action : m.bar.findChildren<QAction *>()) {
        const QList<QKeySequence> keys = action->shortcuts();
        if (keys.isEmpty())
            continue;
        // Only the first key combination of the first sequence is judged, because that is the one
        // the menu displays. Alternates may still use Meta or Ctrl+Alt with an arrow;
        // previousPeriod's second key is Ctrl+Alt+Left.
        const QKeyCombination shown = keys.first()[0];
        QVERIFY2(!(shown.keyboardModifiers() & Qt::MetaModifier), qPrintable(action->objectName()));
        // testFlags needs both modifiers to be set. Ctrl+Alt+Left is rejected, and so is
        // Ctrl+Alt+Shift+Left, while Ctrl+Left or Alt+Left passes.
        const bool ctrlAlt = shown.keyboardModifiers().testFlags(Qt::ControlModifier | Qt::AltModifier);
        QVERIFY2(!(ctrlAlt && arrows.contains(shown.key())), qPrintable(action->objectName()));
        // Every sequence an item has, shown or alternate, is checked against all earlier ones. A
        // clash names both items in the failure message.
        for (const QKeySequence &key : keys) {
            QVERIFY2(!owners.contains(key), qPrintable(owners.value(key) + QStringLiteral(" and ") + action->objectName()));
            owners.insert(key, action->objectName());
        }
    }
    // A lower bound, so the test cannot pass when only a handful of items carry shortcuts.
    QVERIFY(owners.size() > 20);
}

// One row per session state. Signing in enables navigation, but the admin item and Top Up wait for
// an account status.
void tst_AppMenuBar::enabledStates_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("navigation");  // Go destinations, Library, Open Link, New Team, Account items
    QTest::addColumn<bool>("adminShown");
    QTest::addColumn<bool>("topUp");
    QTest::newRow("signed out") << false << false << false << false << false;
    QTest::newRow("signed in, status unknown") << true << false << true << false << false;
    QTest::newRow("administrator") << true << true << true << true << true;
}

void tst_AppMenuBar::enabledStates()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, admin);
    QFETCH(bool, navigation);
    QFETCH(bool, adminShown);
    QFETCH(bool, topUp);
    Menus m(signedIn);
    // Only the administrator row sets a status. With no status set, the admin item stays hidden
    // and Top Up stays disabled even when signed in.
    if (admin)
        m.shell.model->setAccount(MacAccountStatus{true, false});
    for (const char *name : {"go.overview", "go.account", "go.reports", "go.dotfiles", "library", "openLink", "newTeam",
                             "viewProfile", "planBilling", "signOut"})
        QVERIFY2(m.menus.action(QLatin1String(name))->isEnabled() == navigation, name);
    // The whole Account menu follows the session, not just the items inside it.
    QCOMPARE(m.menus.menu(QStringLiteral("account"))->isEnabled(), navigation);
    QCOMPARE(m.menus.action(QStringLiteral("admin"))->isVisible(), adminShown);
    QCOMPARE(m.menus.action(QStringLiteral("topUpCredits"))->isEnabled(), topUp);
    // No known login: no subscription page to manage.
    QVERIFY(!m.menus.action(QStringLiteral("manageSubscription"))->isEnabled());
    QVERIFY(!m.menus.action(QStringLiteral("back"))->isEnabled());
    // Whatever the session: the items that need no account.
    for (const char *name : {"setUpThisMac", "showMainWindow", "help", "faq", "reportIssue", "contactSupport", "privacy",
                             "terms", "github"})
        QVERIFY2(m.menus.action(QLatin1String(name))->isEnabled(), name);
}

// With the focused values left empty, every item tied to the focused screen starts disabled and
// markAllAsRead is hidden.
void tst_AppMenuBar::focusedScreenDrivesItems()
{
    Menus m(true);
    const auto enabled = [&m](const char *name) { return m.menus.action(QLatin1String(name))->isEnabled(); };
    for (const char *name : {"openInNewWindow", "export", "copyLink", "refresh", "timelineFilters", "previousPeriod", "nextPeriod"})
        QVERIFY2(!enabled(name), name);
    QVERIFY(!m.menus.action(QStringLiteral("markAllAsRead"))->isVisible());

    int refreshes = 0;
    // The first field is isRefreshing, set here to true. The handler is a coroutine that only
    // counts its runs.
    m.values.refreshAction = RefreshCommandAction{true, [&refreshes]() -> QCoro::Task<> { ++refreshes; co_return; }};
    // The first member is left empty and the second is set. The checks below show markAsRead
    // disabled and markAllAsRead enabled.
    m.values.notificationActions = NotificationCommandActions{{}, [] {}};
    // The two flags give previousPeriod enabled and nextPeriod disabled.
    m.values.periodNavigation = PeriodNavigationActions{true, false, [] {}, [] {}};
    // The changed values are published with announce() before any state is read.
    m.values.announce();
    QVERIFY(!enabled("refresh")); // still refreshing
    QVERIFY(m.menus.action(QStringLiteral("markAllAsRead"))->isVisible());
    QVERIFY(!enabled("markAsRead"));
    QVERIFY(enabled("markAllAsRead"));
    QVERIFY(enabled("previousPeriod"));
    QVERIFY(!enabled("nextPeriod"));

    m.values.refreshAction->isRefreshing = false;
    m.values.announce();
    QVERIFY(enabled("refresh"));
    // QTRY_COMPARE keeps the event loop running, so the count is seen even if the task completes
    // after trigger() returns.
    m.menus.action(QStringLiteral("refresh"))->trigger();
    QTRY_COMPARE(refreshes, 1);
}

void tst_AppMenuBar::goAndBack()
{
    Menus m(true);
    MacRouter &router = m.shell.model->router();
    // Puts a route on the path and selects the team item, so there is something for Back to undo.
    router.setPath({MacRoute::allTeams()}, MacSidebarItem::team);
    // Going to the section that is already selected only reselects it. It does not clear the path,
    // and it brings the main window forward.
    m.menus.action(QStringLiteral("go.team"))->trigger();
    QCOMPARE(router.selection(), MacSidebarItem::team);
    QCOMPARE(router.currentPath(), MacRoutePath{MacRoute::allTeams()}); // the path is kept
    QCOMPARE(m.shell.windows.calls.last(), QStringLiteral("open main"));
    QVERIFY(m.menus.action(QStringLiteral("back"))->isEnabled());
    // Back pops the single route. With the path empty, Back turns disabled again.
    m.menus.action(QStringLiteral("back"))->trigger();
    QVERIFY(router.currentPath().isEmpty());
    QVERIFY(!m.menus.action(QStringLiteral("back"))->isEnabled());

    m.menus.action(QStringLiteral("openLink"))->trigger();
    QCOMPARE(router.sheet(), std::optional<MacSheet>(MacSheet::openLink()));
    // Signing out only opens a confirmation; the session stays authenticated until the user
    // confirms.
    m.menus.action(QStringLiteral("signOut"))->trigger();
    QVERIFY(m.shell.model->isConfirmingSignOut());
    QVERIFY(m.shell.model->services().auth().isAuthenticated()); // only asked, not signed out
}

void tst_AppMenuBar::helpOpensFixedLinks()
{
    // Runs signed out, because the Help items need no account.
    Menus m(false);
    m.menus.action(QStringLiteral("faq"))->trigger();
    m.menus.action(QStringLiteral("contactSupport"))->trigger();
    // Each trigger records exactly one link. The FAQ goes to the browser recorder with path
    // "/faq", and Contact Support goes to the system recorder as a mailto link.
    QCOMPARE(m.shell.links.browserLinks.size(), 1);
    QCOMPARE(m.shell.links.browserLinks.first().path(), QStringLiteral("/faq"));
    QCOMPARE(m.shell.links.systemLinks.size(), 1);
    QCOMPARE(m.shell.links.systemLinks.first().scheme(), QStringLiteral("mailto"));
}

void tst_AppMenuBar::topUpCreditsRunsTheCheckout()
{
    Menus m(true);
    // The loaded user's name later appears in the fallback credits path. The status set next
    // enables Top Up even without admin rights.
    m.shell.loadCurrentUser(QStringLiteral("ada"));
    m.shell.model->setAccount(MacAccountStatus{false, false});
    QAction *topUp = m.menus.action(QStringLiteral("topUpCredits"));
    QVERIFY(topUp->isEnabled());
    topUp->trigger();
    // The window comes forward first; the row stays disabled while the checkout is prepared.
    QVERIFY(!m.shell.windows.calls.isEmpty());
    QVERIFY(m.shell.model->checkoutCoordinator().isWorking());
    QVERIFY(!topUp->isEnabled());
    // Nothing answers on the loopback port: the checkout falls back to the credits page.
    QTRY_VERIFY(!m.shell.model->checkoutCoordinator().isWorking());
    QCOMPARE(m.shell.links.browserLinks.size(), 1);
    QVERIFY2(m.shell.links.browserLinks.first().path().endsWith(QLatin1String("/ada/settings/credits")),
             qPrintable(m.shell.links.browserLinks.first().toString()));
    QVERIFY(topUp->isEnabled());
}

void tst_AppMenuBar::sidebarToggle()
{
    // The menu bar is built without a focused-values getter, so only the sidebar control drives
    // the toggle.
    ShellFixture shell(true);
    QWidget window;
    auto *bar = new QMenuBar(&window);
    AppMenuBar menus(*shell.model, shell.windows, bar);
    QAction *toggle = menus.action(QStringLiteral("toggleSidebar"));
    // State is read when the View menu is about to show, so each step emits aboutToShow before
    // checking.
    Q_EMIT menus.menu(QStringLiteral("view"))->aboutToShow();
    QVERIFY(!toggle->isEnabled()); // a window without a sidebar (a session window)

    // The control is taken before any MainSplitView exists, yet it finds the split created later.
    // The lookup therefore happens at show time, not here.
    menus.setSidebarControl(MainSplitView::sidebarControlOf(&window));
    Q_EMIT menus.menu(QStringLiteral("view"))->aboutToShow();
    QVERIFY(!toggle->isEnabled()); // no split view: not ready yet

    auto *split = new MainSplitView(*shell.environment, SceneStorage(shell.defaults.defaults(), QStringLiteral("main")),
                                    shell.navigatorFactory(), &window);
    Q_EMIT menus.menu(QStringLiteral("view"))->aboutToShow();
    QVERIFY(toggle->isEnabled());
    QCOMPARE(toggle->text(), QStringLiteral("Hide Sidebar"));
    // Each trigger flips the sidebar and swaps the item's text between "Hide Sidebar" and "Show
    // Sidebar".
    toggle->trigger();
    QVERIFY(!split->isSidebarShown());
    QCOMPARE(toggle->text(), QStringLiteral("Show Sidebar"));
    toggle->trigger();
    QVERIFY(split->isSidebarShown());
}


namespace {

// Walks the bar breadth-first. The titles come first, then each submenu's items are appended as
// its title is reached, so the result holds every title and every nested item.
QList<QAction *> allActions(const QMenuBar &bar)
{
    QList<QAction *> result;
    QList<QAction *> pending = bar.actions();
    while (!pending.isEmpty()) {
        QAction *action = pending.takeFirst();
        result.append(action);
        if (QMenu *menu = action->menu())
            pending.append(menu->actions());
    }
    return result;
}

} // namespace

// A title from a table ("Plan & Billing") must not lose its "&" to the mnemonic marker.
void tst_AppMenuBar::textsShowTheirAmpersands()
{
    Menus m(true);
    QVERIFY(m.menus.menu(QStringLiteral("account"))); // asking for a menu fills them all
    int withAmpersand = 0;
    for (QAction *action : allActions(m.bar)) {
        const QString text = action->text();
        // Escaped "&&" pairs are removed first; any '&' still left would be a mnemonic marker.
        // "Plan && Billing" passes, while "Plan & Billing" would fail.
        QVERIFY2(!QString(text).remove(QLatin1String("&&")).contains(QLatin1Char('&')), qPrintable(text));
        withAmpersand += text.contains(QLatin1String("&&")) ? 1 : 0;
    }
    QVERIFY(withAmpersand >= 2); // "Plan & Billing" and "AI Usage & Credits" at least
    // iconText turns the escaped "&&" back into a single '&', which shows what the item's text
    // really displays.
    QCOMPARE(m.menus.action(QStringLiteral("planBilling"))->iconText(), QStringLiteral("Plan & Billing"));
}

// The platform's Preferences key is empty on X11 and GNOME; Ctrl+, is bound explicitly.
void tst_AppMenuBar::settingsHasAWorkingShortcut()
{
    Menus m(true);
    QAction *settings = m.menus.action(QStringLiteral("settings"));
    QCOMPARE(settings->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    // The title ends with an ellipsis character, the usual mark of an item that opens a window.
    QVERIFY(settings->text().endsWith(QStringLiteral("\u2026")));
    settings->trigger();
    // On failure, every recorded window call is printed, joined by commas.
    QVERIFY2(m.shell.windows.calls.contains(QStringLiteral("open settings")), qPrintable(m.shell.windows.calls.join(u',')));
}

void tst_AppMenuBar::standardEditItemsActOnTheFocusedEditor()
{
    ShellFixture shell(true);
    QWidget window;
    auto *bar = new QMenuBar(&window);
    auto *field = new QLineEdit(&window);
    AppMenuBar menus(*shell.model, shell.windows, bar);
    // The edit items act on the application's focus widget, so the window must be shown and
    // active, and the test waits until the field really has focus.
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    field->setText(QStringLiteral("orvella"));

    QMenu *edit = menus.menu(QStringLiteral("edit"));
    Q_EMIT edit->aboutToShow();
    for (const char *name : {"undo", "redo", "cut", "copy", "paste", "delete", "selectAll"})
        QVERIFY2(menus.action(QString::fromLatin1(name))->isEnabled(), name);

    // Select All, then Copy, puts the whole text on the clipboard. Delete removes the selection
    // and leaves the field empty. Two pastes give the text twice, and one undo takes back only the
    // last paste.
    menus.action(QStringLiteral("selectAll"))->trigger();
    QCOMPARE(field->selectedText(), QStringLiteral("orvella"));
    menus.action(QStringLiteral("copy"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("orvella"));
    menus.action(QStringLiteral("delete"))->trigger();
    QCOMPARE(field->text(), QString());
    menus.action(QStringLiteral("paste"))->trigger();
    menus.action(QStringLiteral("paste"))->trigger();
    QCOMPARE(field->text(), QStringLiteral("orvellaorvella"));
    menus.action(QStringLiteral("undo"))->trigger();
    QCOMPARE(field->text(), QStringLiteral("orvella"));

    // Without an editor in focus there is nothing for them to act on.
    field->clearFocus();
    // Focus moves to the window itself, which is not an editor, so Copy and Delete turn disabled
    // on the next aboutToShow.
    window.setFocus();
    Q_EMIT edit->aboutToShow();
    QVERIFY(!menus.action(QStringLiteral("copy"))->isEnabled());
    QVERIFY(!menus.action(QStringLiteral("delete"))->isEnabled());
}

void tst_AppMenuBar::itemsFollowTheFirstFrame_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("signed in") << true;
    QTest::newRow("signed out") << false;
}

// The window's first frame shows the titles only, the Account menu already greyed when signed
// out; the items with their shortcuts follow the frame without anyone asking for them.
void tst_AppMenuBar::itemsFollowTheFirstFrame()
{
    // No item is looked up through menus.action() or menus.menu() here, because such a lookup
    // would fill the menus and hide the lazy fill.
    QFETCH(bool, signedIn);
    ShellFixture shell(signedIn);
    QWidget window;
    auto *bar = new QMenuBar(&window);
    AppMenuBar menus(*shell.model, shell.windows, bar);
    const QList<QAction *> titles = bar->actions();
    // Before the window is shown, there are nine titles and each menu is empty. The Account title
    // at index 6 is already disabled when signed out.
    QCOMPARE(titles.size(), 9);
    for (QAction *title : titles)
        QVERIFY2(title->menu() && title->menu()->isEmpty(), qPrintable(title->text()));
    QCOMPARE(titles.at(6)->text(), QStringLiteral("Account"));
    QCOMPARE(titles.at(6)->menu()->isEnabled(), signedIn);

    window.show();
    // QTRY waits for the filling that follows the first frame. The title actions stay the same
    // objects, so bar->actions() still equals the saved list.
    QTRY_VERIFY(!titles.at(0)->menu()->isEmpty());
    QCOMPARE(bar->actions(), titles);
    QAction *settings = titles.at(0)->menu()->findChild<QAction *>(QStringLiteral("settings"));
    QVERIFY(settings);
    QCOMPARE(settings->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    QCOMPARE(titles.at(6)->menu()->isEnabled(), signedIn);
    QVERIFY(!titles.at(5)->menu()->isEmpty()); // the session menu
}

void tst_AppMenuBar::windowMenuListsOpenWindows()
{
    ShellFixture shell(true);
    QWidget window;
    window.setObjectName(QStringLiteral("main"));
    window.setWindowTitle(QStringLiteral("Orvella & Co"));
    auto *bar = new QMenuBar(&window);
    // The window's object name "main" gives a Window menu entry named "window.main". Its title
    // contains an '&', which checks the escaping.
    AppMenuBar menus(*shell.model, shell.windows, bar);
    window.show();
    QMenu *menu = menus.menu(QStringLiteral("window"));
    Q_EMIT menu->aboutToShow();
    // The entry list is rebuilt on each aboutToShow, not appended to, so opening the menu twice
    // still gives one entry.
    Q_EMIT menu->aboutToShow(); // listed once however often the menu opens
    const QList<QAction *> entries = menu->findChildren<QAction *>(QStringLiteral("window.main"));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->iconText(), QStringLiteral("Orvella & Co"));
    QCOMPARE(menus.action(QStringLiteral("minimize"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QApplication::setActiveWindow(&window);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    // Close acts on the active window, so the window must be active before the trigger hides it.
    menus.action(QStringLiteral("close"))->trigger();
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(tst_AppMenuBar)
#include "tst_AppMenuBar.moc"
