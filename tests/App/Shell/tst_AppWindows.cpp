#include "Core/AppSettings.h"
#include "App/Menus/AppMenuBar.h"
#include "App/Shell/AppWindows.h"
#include "App/Menus/FocusedCommandActions.h"
#include "App/Shell/MainWindow.h"
#include "Services/AvatarImageSession.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Menus/MenuBarExtra.h"
#include "RecordingLinkLauncher.h"
#include "App/Shell/SessionWindow.h"
#include "App/Shell/SessionWindowRoot.h"
#include "App/Shell/Hosts/SessionWorkspaceScreens.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "Screens/SessionWorkspace/SessionWorkspaceContent.h"
#include "Screens/SessionWorkspace/SessionWorkspaceView.h"
#include "UI/StoreHost.h"
#include "Core/UserDefaults.h"
#include "Services/MemoryKeychainBackend.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorSplitView.h"
#include "UI/InspectorToggle.h"
#include "App/Model/SceneStorage.h"
#include "App/Navigation/FilterSeeds.h"
#include "App/Navigation/MacRouter.h"
#include "UI/TokenizedSearchField.h"

#include "AppTestDoubles.h"
#include "TestDefaults.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

class tst_AppWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void mainWindowAndLinksRouteToIt();
    void sessionWindowsPerReference();
    void settingsWindowFollowsRouter();
    void signOutConfirmation_data();
    void signOutConfirmation();
    void menuBarExtraFollowsSetting();
    void withoutATrayClosingTheLastWindowQuits();
    void environmentOpensLinksThroughTheOpener();
    void storeHostRebuildsForTheNewStore();
    void screenValuesReachTheMenus();
    void inspectorCommandFlipsTheScreensToggle();
    void windowTitleFollowsTheScreen();
    void showSessionsFiltersAnAlreadyBuiltSessionsScreen();
    void twoWindowsKeepTheirOwnInspector_data();
    void twoWindowsKeepTheirOwnInspector();
    void applicationKeysWorkInEveryWindow_data();
    void applicationKeysWorkInEveryWindow();
    void windowMenuEntriesDiffer();
    void reopenedMainWindowTakesTheLastOnesPlace();
    void aNewWindowFitsTheScreen();

private:
    QWidget *topLevel(const QString &name) const;
    int mainWindowCount() const;
    QWidget *openWindow(const QString &kind);

    QTemporaryDir m_cache;
    std::unique_ptr<TestDefaults> m_defaults;
    std::unique_ptr<MemoryKeychainBackend> m_keychain;
    RecordingLinkLauncher m_links;
    RecordingDockBadge m_dock;
    HeldGraphQLClient m_client;
    std::unique_ptr<TestRouters> m_routers;
    std::unique_ptr<MacAppModel> m_model;
    std::unique_ptr<AvatarImageSession> m_avatars;
    std::unique_ptr<MacEnvironment> m_environment;
    std::unique_ptr<AppWindows> m_windows;
};

void tst_AppWindows::initTestCase()
{
    qputenv("ORVELLA_API_BASE_URL", "http://127.0.0.1:9");
    m_client.answer = [](const OrvellaAPI::OperationRequest &) { return QJsonObject{}; };
}

void tst_AppWindows::init()
{
    m_defaults = std::make_unique<TestDefaults>();
    m_keychain = std::make_unique<MemoryKeychainBackend>();
    KeychainService(*m_keychain).saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 1);
    m_routers = std::make_unique<TestRouters>();
    AppPlatform platform{*m_keychain, m_links, m_dock, m_defaults->defaults()};
    platform.accountStatusClient = &m_client;
    m_model = std::make_unique<MacAppModel>(platform, m_routers->forModel());
    useReadyLocalSetup(m_model->localSetup());
    m_avatars = std::make_unique<AvatarImageSession>(m_cache.path());
    m_environment = std::make_unique<MacEnvironment>(*m_model, m_defaults->defaults(), *m_avatars);
    m_windows = std::make_unique<AppWindows>(*m_environment);
}

void tst_AppWindows::cleanup()
{
    m_windows.reset();
    m_environment.reset();
    m_model.reset();
    m_links.browserLinks.clear();
    m_links.systemLinks.clear();
}

QWidget *tst_AppWindows::topLevel(const QString &name) const
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

void tst_AppWindows::mainWindowAndLinksRouteToIt()
{
    QVERIFY(!m_windows->isReady()); // no main window yet
    // Without a main window the link opens one and waits there until the window is ready.
    m_windows->handleLink(QUrl(QStringLiteral("https://orvella.dev/users/ada/coding-agent/session/s1")));
    QWidget *main = topLevel(QStringLiteral("main"));
    QVERIFY(main);

    QTRY_VERIFY(m_windows->isReady());
    QVERIFY(!m_model->router().pendingDestination());
    QCOMPARE(m_model->router().selection(), MacSidebarItem::sessions);
    // While the session's workspace is in front, the window carries its title ("Session" until
    // the detail loads); another screen gives the window that screen's title.
    QTRY_COMPARE(main->windowTitle(), QStringLiteral("Session"));
    m_model->router().setSelection(MacSidebarItem::overview);
    QTRY_COMPARE(main->windowTitle(), QStringLiteral("Overview — Orvella"));

    m_windows->navigator().showMainWindow(); // a visible main window is fronted, not duplicated
    QVERIFY(!topLevel(QStringLiteral("main-2")));
}

void tst_AppWindows::sessionWindowsPerReference()
{
    m_windows->openSessionWindow(SessionRef{QStringLiteral("a")});
    m_windows->openSessionWindow(SessionRef{QStringLiteral("b")});
    m_windows->openSessionWindow(SessionRef{QStringLiteral("a")});
    QPointer<SessionWindow> a = qobject_cast<SessionWindow *>(topLevel(QStringLiteral("session-a")));
    QPointer<SessionWindow> b = qobject_cast<SessionWindow *>(topLevel(QStringLiteral("session-b")));
    QVERIFY(a && b);
    QCOMPARE(a->windowTitle(), QStringLiteral("Session")); // until the session has loaded
    // The least size holds the content's least size below the menu bar: a least of 720×480 for
    // the whole window cut the timeline's footer at the bottom edge.
    QTRY_VERIFY(a->minimumSize().height() >= a->root()->minimumSizeHint().height() + a->menuBar()->sizeHint().height());
    QVERIFY(a->root()->minimumSizeHint().expandedTo(QSize(720, 480)) == a->root()->minimumSizeHint());
    QCOMPARE(a->minimumSize().width(), a->root()->minimumSizeHint().width());
    a->resize(a->minimumSize());
    QTRY_COMPARE(a->root()->size(), a->root()->minimumSizeHint());
    SessionWorkspaceView *workspace = a->root()->workspace();
    QCOMPARE(workspace->sessionId(), QStringLiteral("a"));
    QCOMPARE(workspace->content()->tab(), SessionTab::summary);
    QVERIFY(!workspace->content()->openInNewWindowButton()); // it is the session's own window
    QVERIFY(&a->registry() != &b->registry());
    QCOMPARE(a->registry().accountId(), std::optional<qint64>(1));
    QCOMPARE(a->registry().storeCount(), 2); // session.a and timeline.a, in the window's own registry
    // The same user announced again leaves the registry and its stores alone.
    const qint64 generation = a->registry().generation();
    Q_EMIT m_model->services().auth().currentUserChanged();
    QCOMPARE(a->registry().generation(), generation);
    // The window's menus act on its workspace.
    QVERIFY(a->menus()->menu(QStringLiteral("session")));
    QTRY_VERIFY(a->focusedValues()->sessionWorkspace.has_value());
    QCOMPARE(a->focusedValues()->selectedSession, std::optional(SessionRef{QStringLiteral("a")}));
    a->focusedValues()->sessionWorkspace->selectTab(SessionTab::timeline);
    QCOMPARE(workspace->content()->tab(), SessionTab::timeline);
    QTRY_VERIFY(a->focusedValues()->timelineFilters.has_value());
    // The View menu's category toggles (Alt+1 to 5) reach the window's timeline.
    QAction *system = a->menus()->action(QStringLiteral("filter.system"));
    QCOMPARE(system->shortcut(), QKeySequence(Qt::ALT | Qt::Key_5));
    a->menus()->refresh();
    QVERIFY(system->isEnabled());
    QVERIFY(!workspace->content()->timelineStore().enabledCategories().contains(TimelineCategory::System));
    system->trigger();
    QVERIFY(workspace->content()->timelineStore().enabledCategories().contains(TimelineCategory::System));

    // The same session in the main window's registry is held by a store of its own.
    std::unique_ptr<SessionWorkspaceView> inMain(SessionWorkspaceScreens::create(
        *m_environment, m_model->registry(), QStringLiteral("a"), SessionTab::summary, std::nullopt, {}, false,
        SceneStorage(m_environment->defaults(), QStringLiteral("main"))));
    QVERIFY(&inMain->content()->detailStore() != &workspace->content()->detailStore());
    QVERIFY(&inMain->content()->timelineStore() != &workspace->content()->timelineStore());
    QVERIFY(inMain->content()->openInNewWindowButton());
    inMain.reset();

    // Neither is a main window: the navigator opens one.
    m_windows->navigator().showMainWindow();
    QVERIFY(topLevel(QStringLiteral("main")));

    // Signing out closes every session window.
    m_model->services().auth().signOut();
    QTRY_VERIFY(!a && !b);

    // One opened while nobody is signed in closes as soon as it is shown.
    m_windows->openSessionWindow(SessionRef{QStringLiteral("c")});
    QPointer<QWidget> c = topLevel(QStringLiteral("session-c"));
    QVERIFY(c);
    QTRY_VERIFY(!c);
}

void tst_AppWindows::settingsWindowFollowsRouter()
{
    m_windows->navigator().openSettings(SettingsPane::integrations, 4);
    QWidget *settings = topLevel(QStringLiteral("settings"));
    QVERIFY(settings);
    auto *tabs = settings->findChild<QTabWidget *>(QStringLiteral("settingsTabs"));
    QVERIFY(tabs);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, (QStringList{QStringLiteral("General"), QStringLiteral("Account"), QStringLiteral("Preferences"),
                                  QStringLiteral("Notifications"), QStringLiteral("Integrations"), QStringLiteral("This Computer")}));
    QCOMPARE(tabs->currentIndex(), 4);
    tabs->setCurrentIndex(1);
    QCOMPARE(m_model->settingsRouter().pane(), SettingsPane::account);
}

void tst_AppWindows::signOutConfirmation_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("sign out") << true;
    QTest::newRow("cancel") << false;
}

void tst_AppWindows::signOutConfirmation()
{
    QFETCH(bool, confirm);
    m_windows->openMainWindow();
    QWidget *main = topLevel(QStringLiteral("main"));
    m_model->setIsConfirmingSignOut(true);
    m_model->setIsConfirmingSignOut(true); // asking again while shown changes nothing

    const QList<QMessageBox *> dialogs = main->findChildren<QMessageBox *>(QStringLiteral("signOutConfirmation"));
    QCOMPARE(dialogs.size(), 1);
    QMessageBox *dialog = dialogs.first();
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->text(), QStringLiteral("Sign out of Orvella?"));
    QCOMPARE(dialog->informativeText(), QStringLiteral("You'll need to sign in again to see your data on this computer."));
    // As wide as the other alerts (about 60 characters): at 193 px its one sentence wrapped over
    // three lines.
    auto *sentence = dialog->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    QVERIFY(sentence);
    QTRY_VERIFY(sentence->width() >= sentence->fontMetrics().averageCharWidth() * 50);

    if (confirm)
        dialog->findChild<QPushButton *>(QStringLiteral("signOutButton"))->click();
    else
        dialog->button(QMessageBox::Cancel)->click();

    QVERIFY(!m_model->isConfirmingSignOut());
    QCOMPARE(m_model->services().auth().isAuthenticated(), !confirm);
}

void tst_AppWindows::menuBarExtraFollowsSetting()
{
    MenuBarExtra extra(m_defaults->defaults(), [] { return new QWidget; });
    QVERIFY(extra.isInserted()); // nothing stored: shown
    m_defaults->defaults().setValue(AppSettings::showMenuBarExtra.name(), false);
    QVERIFY(!extra.isInserted());
    m_defaults->defaults().setValue(AppSettings::showMenuBarExtra.name(), true);
    QVERIFY(extra.isInserted());
}

// The offscreen platform has no system tray, like a desktop without one: an application whose
// last window closed would otherwise run on with nothing left to reach it.
void tst_AppWindows::withoutATrayClosingTheLastWindowQuits()
{
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    QVERIFY(QApplication::quitOnLastWindowClosed());
    m_windows->openMainWindow();
    QWidget *main = topLevel(QStringLiteral("main"));
    QVERIFY(main);
    QTRY_VERIFY(main->isVisible());
    // The application's own event loop ends when the window closes; the guard ends it
    // otherwise, so a failure shows as the flag rather than a hang.
    bool guardFired = false;
    QTimer::singleShot(0, main, [main] { main->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [&guardFired] {
        guardFired = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!guardFired);
}

void tst_AppWindows::environmentOpensLinksThroughTheOpener()
{
    m_environment->openURL(QUrl(QStringLiteral("file:///etc/passwd")));
    m_environment->openURL(QUrl(QStringLiteral("no-scheme")));
    m_environment->openURL(QUrl(QStringLiteral("HTTPS://orvella.dev/docs")));
    m_environment->openURL(QUrl(QStringLiteral("mailto:support@orvella.dev")));
    QCOMPARE(m_links.browserLinks, QList<QUrl>{QUrl(QStringLiteral("HTTPS://orvella.dev/docs"))});
    QCOMPARE(m_links.systemLinks, QList<QUrl>{QUrl(QStringLiteral("mailto:support@orvella.dev"))});

    m_model->services().language().setSelectedLanguage(QStringLiteral("zh"));
    QCOMPARE(m_environment->locale(), QLocale(QStringLiteral("zh-Hans")));
    m_model->services().language().setSelectedLanguage(QStringLiteral("fr"));
    QCOMPARE(m_environment->locale(), QLocale(QStringLiteral("fr")));
}

namespace {
struct CountingStore : QObject
{
    explicit CountingStore(int serial) : serial(serial) {}
    int serial;
};
} // namespace

void tst_AppWindows::storeHostRebuildsForTheNewStore()
{
    MacStoreRegistry registry(1);
    int made = 0;
    StoreHost<CountingStore> host(
        registry, QStringLiteral("commands"), [&made] { return new CountingStore(++made); },
        [](CountingStore &store) { return new QLabel(QString::number(store.serial)); });
    auto shown = [&host] { return qobject_cast<QLabel *>(host.content())->text(); };
    QCOMPARE(shown(), QStringLiteral("1"));

    // The same key elsewhere shares the store; a reset gives content for a new one.
    QCOMPARE(registry.store<CountingStore>(QStringLiteral("commands"), [] { return new CountingStore(99); })->serial, 1);
    registry.reset(1);
    QCOMPARE(shown(), QStringLiteral("2"));
    QCOMPARE(made, 2);
}

void tst_AppWindows::windowTitleFollowsTheScreen()
{
    m_windows->navigator().showMainWindow();
    QTRY_VERIFY(m_windows->isReady());
    QWidget *main = topLevel(QStringLiteral("main"));
    m_model->router().setSelection(MacSidebarItem::devices);
    QTRY_COMPARE(main->windowTitle(), QStringLiteral("Devices — Orvella"));
    m_model->router().setSelection(MacSidebarItem::shellAliases);
    QTRY_COMPARE(main->windowTitle(), QStringLiteral("Shell Aliases — Orvella"));
    // The devices screen stays built behind; its title does not come back with it hidden.
    m_model->router().setSelection(MacSidebarItem::projects);
    QTRY_COMPARE(main->windowTitle(), QStringLiteral("Projects — Orvella"));
    m_model->router().setSelection(MacSidebarItem::sessions);
    QTRY_COMPARE(main->windowTitle(), QStringLiteral("Sessions — Orvella"));
    m_model->router().setSelection(MacSidebarItem::prompts);
    QTRY_COMPARE(main->windowTitle(), QStringLiteral("Prompts — Orvella"));
    m_model->router().setSelection(MacSidebarItem::aiQueryHistory);
    QTRY_COMPARE(main->windowTitle(), QStringLiteral("AI Query History — Orvella"));
}

// "Show Sessions" in Projects after the sessions screen was shown once in the window: the
// screen is built already and only becomes current again, and must still take the filter.
void tst_AppWindows::showSessionsFiltersAnAlreadyBuiltSessionsScreen()
{
    m_windows->navigator().showMainWindow();
    QTRY_VERIFY(m_windows->isReady());
    QWidget *main = topLevel(QStringLiteral("main"));
    m_model->router().setSelection(MacSidebarItem::sessions);
    QTRY_VERIFY(main->findChild<TokenizedSearchField *>(QStringLiteral("sessionsSearch")));
    auto *search = main->findChild<TokenizedSearchField *>(QStringLiteral("sessionsSearch"));
    m_model->router().setSelection(MacSidebarItem::projects);
    QTRY_VERIFY(!search->isVisible());
    m_model->router().setPendingSessionsFilter(SessionsFilterSeed{std::nullopt, QStringLiteral("devbox-01"), std::nullopt});
    m_model->router().navigate(MacSidebarItem::sessions, {});
    QTRY_VERIFY(search->isVisible());
    QCOMPARE(search->tokenLabels(), QStringList{QStringLiteral("host:devbox-01")});
    QCOMPARE(m_model->router().pendingSessionsFilter(), std::nullopt);
}

// Each main window keeps its own screens' state: hiding a screen's inspector in one window
// leaves the other's, and is restored for that window only.
void tst_AppWindows::twoWindowsKeepTheirOwnInspector_data()
{
    QTest::addColumn<MacSidebarItem>("item");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("key");
    QTest::newRow("devices") << MacSidebarItem::devices << QStringLiteral("devicesScreen") << QStringLiteral("devices.inspector");
    QTest::newRow("sessions") << MacSidebarItem::sessions << QStringLiteral("sessionsScreen")
                              << QStringLiteral("sessions.inspector");
    QTest::newRow("AI query history") << MacSidebarItem::aiQueryHistory << QStringLiteral("aiQueryHistoryScreen")
                                      << QStringLiteral("aiQueryHistory.inspector");
    QTest::newRow("ranking") << MacSidebarItem::ranking << QStringLiteral("rankingView") << QStringLiteral("ranking.inspector");
}

void tst_AppWindows::twoWindowsKeepTheirOwnInspector()
{
    QFETCH(MacSidebarItem, item);
    QFETCH(QString, screen);
    QFETCH(QString, key);
    m_windows->navigator().showMainWindow();
    QTRY_VERIFY(m_windows->isReady());
    m_windows->openMainWindow();
    QWidget *first = topLevel(QStringLiteral("main"));
    QTRY_VERIFY(topLevel(QStringLiteral("main-2")));
    QWidget *second = topLevel(QStringLiteral("main-2"));
    m_model->router().setSelection(item);
    auto split = [&screen](QWidget *window) -> InspectorSplitView * {
        auto *shown = window->findChild<QWidget *>(screen);
        return shown ? shown->findChild<InspectorSplitView *>() : nullptr;
    };
    QTRY_VERIFY(split(first) && split(second));
    split(first)->setInspectorPresented(false);
    QVERIFY(split(second)->isInspectorPresented());
    QCOMPARE(SceneStorage(m_defaults->defaults(), QStringLiteral("main")).layoutFlag(key, true), false);
    QCOMPARE(SceneStorage(m_defaults->defaults(), QStringLiteral("main-2")).layoutFlag(key, true), true);
}


// Screens publish through the view kit's values of their window; the menus must see them.
void tst_AppWindows::screenValuesReachTheMenus()
{
    m_windows->navigator().showMainWindow();
    auto *main = qobject_cast<MainWindow *>(topLevel(QStringLiteral("main")));
    QVERIFY(main);
    QObject screen;
    int refreshes = 0;
    FocusedValues::of(main)->publishRefreshAction(&screen, RefreshCommandAction{false, [&refreshes]() -> QCoro::Task<> {
        ++refreshes;
        co_return;
    }});
    FocusedValues::of(main)->publishCopyLinkAction(&screen, CopyLinkCommandAction{QUrl(QStringLiteral("https://orvella.dev/x"))});
    QVERIFY(main->focusedValues()->refreshAction.has_value());
    QCOMPARE(main->focusedValues()->copyLinkAction->url, QUrl(QStringLiteral("https://orvella.dev/x")));
    const FocusedMenuState state = FocusedMenuState::of(main->focusedValues());
    QVERIFY(state.refresh);
    QVERIFY(state.copyLink);

    FocusedValues::of(main)->withdrawRefreshAction(&screen);
    QVERIFY(!main->focusedValues()->refreshAction.has_value());
    QVERIFY(!FocusedMenuState::of(main->focusedValues()).refresh);
    QCOMPARE(refreshes, 0);

    // A screen's selected session is what "Open in New Window" opens.
    FocusedValues::of(main)->publishSelectedSession(&screen, SelectedSessionValue{QStringLiteral("s7")});
    QCOMPARE(main->focusedValues()->selectedSession, std::optional(SessionRef{QStringLiteral("s7")}));
    FocusedValues::of(main)->publishSelectedSession(&screen, std::nullopt);
    QVERIFY(!main->focusedValues()->selectedSession);
}

// The View menu's inspector command acts on the toggle of the screen in front, and only while
// that screen has an inspector to show.
void tst_AppWindows::inspectorCommandFlipsTheScreensToggle()
{
    m_windows->navigator().showMainWindow();
    auto *main = qobject_cast<MainWindow *>(topLevel(QStringLiteral("main")));
    QVERIFY(main);
    QAction *command = main->menus()->action(QStringLiteral("toggleInspector"));
    QVERIFY(command);
    QVERIFY(!command->isEnabled());

    QWidget screen(main);
    screen.show();
    auto *toggle = new InspectorToggle(&screen);
    toggle->publishTo(&screen);
    main->menus()->refresh();
    QVERIFY(command->isEnabled());
    QCOMPARE(command->text(), QStringLiteral("Show Inspector"));

    command->trigger();
    QVERIFY(toggle->isChecked());
    main->menus()->refresh();
    QCOMPARE(command->text(), QStringLiteral("Hide Inspector"));

    toggle->setAvailable(false);
    main->menus()->refresh();
    QVERIFY(!command->isEnabled());
}

int tst_AppWindows::mainWindowCount() const
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<MainWindow *>(w) && w->isVisible() ? 1 : 0;
    return count;
}

// A window of the kind, shown and active.
QWidget *tst_AppWindows::openWindow(const QString &kind)
{
    if (kind == QLatin1String("main"))
        m_windows->openMainWindow();
    else if (kind == QLatin1String("session"))
        m_windows->openSessionWindow(SessionRef{QStringLiteral("a")});
    else
        m_windows->navigator().openSettings();
    QWidget *window = topLevel(kind == QLatin1String("session") ? QStringLiteral("session-a") : kind);
    if (!window)
        return nullptr;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

void tst_AppWindows::applicationKeysWorkInEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QKeyCombination>("key");
    for (const char *window : {"main", "session", "settings"}) {
        QTest::addRow("%s: quit", window) << window << "quit" << QKeyCombination(Qt::CTRL, Qt::Key_Q);
        QTest::addRow("%s: settings", window) << window << "settings" << QKeyCombination(Qt::CTRL, Qt::Key_Comma);
        QTest::addRow("%s: new window", window) << window << "newWindow" << QKeyCombination(Qt::CTRL, Qt::Key_N);
        QTest::addRow("%s: help", window) << window << "help" << QKeyCombination(Qt::Key_F1);
    }
}

// Ctrl+Q did nothing while the Settings window was active: it carries no menus.
void tst_AppWindows::applicationKeysWorkInEveryWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(QKeyCombination, key);
    QWidget *shown = openWindow(window);
    QVERIFY(shown);
    // A window's menus fill in after its first frame.
    QTRY_VERIFY(shown->findChild<QAction *>(command));
    QSignalSpy triggered(shown->findChild<QAction *>(command), &QAction::triggered);
    const int mainWindows = mainWindowCount();
    QTest::keyClick(shown->windowHandle(), key.key(), key.keyboardModifiers());
    QCOMPARE(triggered.count(), 1);
    if (command == QLatin1String("settings"))
        QVERIFY(topLevel(QStringLiteral("settings")));
    else if (command == QLatin1String("newWindow"))
        QCOMPARE(mainWindowCount(), mainWindows + 1);
    else if (command == QLatin1String("help"))
        QCOMPARE(m_links.browserLinks.value(0).host(), QStringLiteral("orvella.dev"));
}

// A session shown in the main window and in its own window gave two entries of one name.
void tst_AppWindows::windowMenuEntriesDiffer()
{
    m_windows->handleLink(QUrl(QStringLiteral("https://orvella.dev/users/ada/coding-agent/session/s1")));
    auto *main = qobject_cast<MainWindow *>(topLevel(QStringLiteral("main")));
    QVERIFY(main);
    QTRY_COMPARE(main->windowTitle(), QStringLiteral("Session"));
    m_windows->openSessionWindow(SessionRef{QStringLiteral("s1")});
    QTRY_VERIFY(topLevel(QStringLiteral("session-s1")));
    QCOMPARE(topLevel(QStringLiteral("session-s1"))->windowTitle(), QStringLiteral("Session"));
    m_windows->openMainWindow();
    QTRY_VERIFY(topLevel(QStringLiteral("main-2")));

    QMenu *menu = main->menus()->menu(QStringLiteral("window"));
    Q_EMIT menu->aboutToShow();
    // The list after "Orvella" (Ctrl+0) and its separator.
    const QList<QAction *> actions = menu->actions();
    QStringList entries;
    for (qsizetype i = actions.indexOf(menu->findChild<QAction *>(QStringLiteral("openWindowsSeparator"))) + 1;
         i < actions.size(); ++i)
        entries.append(actions.at(i)->objectName() + QLatin1Char('=') + actions.at(i)->iconText());
    // Both main windows show the session the router holds.
    QCOMPARE(topLevel(QStringLiteral("main-2"))->windowTitle(), QStringLiteral("Session"));
    QCOMPARE(entries, (QStringList{QStringLiteral("window.main=Session"), QStringLiteral("window.main-2=Session (2)"),
                                   QStringLiteral("window.session-s1=Session — Session Window")}));
}

// Reopened from the tray after the last main window closed, the window came back at the
// default size under a new identifier ("main-2").
void tst_AppWindows::reopenedMainWindowTakesTheLastOnesPlace()
{
    m_windows->navigator().showMainWindow();
    QPointer<QWidget> first = topLevel(QStringLiteral("main"));
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->move(40, 30);
    first->close();
    QTRY_VERIFY(!first);

    m_windows->navigator().showMainWindow();
    QWidget *again = topLevel(QStringLiteral("main"));
    QVERIFY(again);
    QVERIFY(!topLevel(QStringLiteral("main-2")));
    QCOMPARE(again->pos(), QPoint(40, 30));
}

// A session window opened partly below the screen's edge: its default size is larger than the
// offscreen screen (800×600), its minimum is not.
void tst_AppWindows::aNewWindowFitsTheScreen()
{
    QWidget *main = openWindow(QStringLiteral("main"));
    QVERIFY(main);
    QWidget *session = openWindow(QStringLiteral("session"));
    QVERIFY(session);
    const QRect available = session->screen()->availableGeometry();
    QVERIFY(available.contains(session->frameGeometry()));
    QCOMPARE(session->size(), session->size().boundedTo(available.size()));
}

QTEST_MAIN(tst_AppWindows)
#include "tst_AppWindows.moc"
