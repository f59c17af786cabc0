/*
 * Creates, finds and brings to the front the application's windows, and routes tray panel actions
 * and received links into them. Main and session windows are tracked in QPointer lists whose
 * entries become null when a window is destroyed, so most methods skip or purge null entries
 * first. The WindowSystem index operations count positions in topLevels(): main windows, then
 * session windows, then Settings. Those indexes match windows() only while no window opens or
 * closes in between. A navigator is built anew on each request from the model's two routers and
 * this object.
 */
#include "AppWindows.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "MainWindow.h"
#include "MainWindowRoot.h"
#include "App/Menus/ApplicationCommands.h"
#include "App/Menus/MenuBarExtra.h"
#include "SessionWindow.h"
#include "WindowPlacement.h"

#include "Stores/Navigation/DeepLinkDestination.h"
#include "App/Navigation/RouterLinkNavigation.h"
#include "App/Navigation/SettingsPane.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/SettingsRouter.h"
#include "MenuBar/MenuBarContentView.h"
#include "Services/AuthService.h"
#include "Services/NetworkService.h"
#include "Settings/LoginItemService.h"
#include "Settings/SettingsContext.h"
#include "Settings/SettingsWindow.h"
#include "UI/LinkFailureAlert.h"

#include <QApplication>
#include <QWidget>

AppWindows::AppWindows(MacEnvironment &environment, QObject *parent) : QObject(parent), m_environment(environment)
{
    MacAppModel &model = m_environment.model();
    // The link navigation reads readiness and builds navigators through this object, and it keeps
    // waiting destinations on the model's router.
    m_links = std::make_unique<IncomingLinkHandler>(
        model.services().auth(), std::make_unique<RouterLinkNavigation>(
                                     model.router(), [this] { return navigator(); }, [this] { return isReady(); }));
    // Until the tray icon is put in place nothing but a window reaches the application.
    QApplication::setQuitOnLastWindowClosed(true);
    // The login item must exist before the settings context, which is given it below.
    m_loginItem = std::make_unique<XdgAutostartLoginItem>();
    m_settingsContext = std::make_unique<SettingsContext>(SettingsContext{
        m_environment, [this] { return navigator(); }, *m_loginItem, model.services().passkeys()});
    // Whatever asked for a link, the window the user is looking at says when it did not open.
    LinkFailureAlert::showFailuresOf(model.services().browser(), this, [this]() -> QWidget * {
        // Falls back to the latest open main window when none of the application's windows is
        // active, and gives null when no main window is open either.
        QWidget *active = QApplication::activeWindow();
        return active ? active : mainWindow();
    });
}

AppWindows::~AppWindows()
{
    // Windows still open are deleted here. Entries whose window is already gone are null, and
    // deleting null does nothing.
    for (const auto &window : std::as_const(m_mainWindows))
        delete window;
    for (const auto &window : std::as_const(m_sessionWindows))
        delete window;
    delete m_settingsWindow;
}

void AppWindows::startMenuBarExtra()
{
    // A second call keeps the existing tray icon.
    if (m_menuBarExtra)
        return;
    m_menuBarExtra = std::make_unique<MenuBarExtra>(m_environment.defaults(), [this]() -> QWidget * {
        return makeMenuBarPanel();
    });
    // With the tray icon shown, closing every window keeps the application running in the
    // tray; without one nothing would be left to reach it, so closing the last window quits.
    const auto followTray = [this] { QApplication::setQuitOnLastWindowClosed(!m_menuBarExtra->isShown()); };
    connect(m_menuBarExtra.get(), &MenuBarExtra::shownChanged, this, followTray);
    // Applies the rule for the current state too, not only on later shownChanged signals.
    followTray();
}

QWidget *AppWindows::makeMenuBarPanel()
{
    MacAppModel &model = m_environment.model();
    AuthService *auth = &model.services().auth();
    LocalSetupService *setup = &model.localSetup();
    // The panel gets callbacks instead of copies of state, so each read asks the auth and set-up
    // services at that moment.
    auto *panel = new MenuBarContentView(MenuBarContext{
        model.services().network(),
        [auth] { return auth->isAuthenticated(); },
        [auth] { return auth->currentUserId(); },
        m_environment.resourceUsage(),
        // The tray's loads ask the daemon again; the set-up service keeps the answer.
        [setup]() -> QCoro::Task<> { co_await setup->pingDaemon(); },
        [setup] {
            // A running daemon reports its summary, or empty text when it has none. A stopped one
            // reports its reason. Any other status gives a default MenuBarDaemonStatus.
            const DaemonStatusClient::Status &status = setup->report().daemon;
            if (const auto *running = status.asRunning(); running)
                return MenuBarDaemonStatus{MenuBarDaemonStatus::Kind::running, status.summary().value_or(QString())};
            if (const auto *stopped = status.asStopped(); stopped)
                return MenuBarDaemonStatus{MenuBarDaemonStatus::Kind::stopped, stopped->reason};
            return MenuBarDaemonStatus{};
        },
        {},
    });
    followMenuBarPanel(panel);
    // These connections use the panel as their context object, so Qt drops them when the panel is
    // destroyed.
    connect(auth, &AuthService::isAuthenticatedChanged, panel, [panel] { panel->accountChanged(); });
    connect(auth, &AuthService::currentUserChanged, panel, [panel] { panel->accountChanged(); });
    connect(setup, &LocalSetupService::reportChanged, panel, [panel] { panel->daemonStatusChanged(); });
    return panel;
}

void AppWindows::followMenuBarPanel(MenuBarContentView *panel)
{
    LocalSetupService *setup = &m_environment.model().localSetup();
    // Makes a slot that opens a destination of the given kind.
    const auto open = [this](DeepLinkDestination::Kind kind) {
        return [this, kind] { navigator().open(DeepLinkDestination::of(kind)); };
    };
    connect(panel, &MenuBarContentView::openAppRequested, this, [this] { navigator().showMainWindow(); });
    connect(panel, &MenuBarContentView::openSettingsRequested, this, [this] { navigator().openSettings(); });
    // A new-window request opens the session's own window, or brings forward the one already open
    // for it. Otherwise the session goes through the navigator's destination routing.
    connect(panel, &MenuBarContentView::openSessionRequested, this, [this](const QString &sessionId, bool newWindow) {
        if (newWindow)
            navigator().openSessionWindow(SessionRef{sessionId});
        else
            navigator().open(DeepLinkDestination::agentSession(sessionId));
    });
    connect(panel, &MenuBarContentView::showAllSessionsRequested, this,
            open(DeepLinkDestination::Kind::agentSessions));
    connect(panel, &MenuBarContentView::openCommandRequested, this,
            [this](qint64 commandId) { navigator().open(DeepLinkDestination::commandDetail(commandId)); });
    connect(panel, &MenuBarContentView::showAllCommandsRequested, this, open(DeepLinkDestination::Kind::commands));
    connect(panel, &MenuBarContentView::fixDaemonRequested, this, [this, setup] {
        // While the launch gate holds the main window, that window shows the set-up.
        if (setup->gate() == LocalSetupService::Gate::blocked)
            navigator().showMainWindow();
        else
            navigator().openSettings(SettingsPane::thisMac);
    });
    // Quits at once, whatever the tray setting.
    connect(panel, &MenuBarContentView::quitRequested, this, [] { QApplication::quit(); });
}

MacNavigator AppWindows::navigator()
{
    MacAppModel &model = m_environment.model();
    // A new navigator on every call, over the model's routers and this object as its window
    // system.
    return MacNavigator(model.router(), model.settingsRouter(), *this);
}

void AppWindows::handleLink(const QUrl &url)
{
    // Without a main window the link opens one, which opens the parked link once it is ready.
    m_mainWindows.removeAll(nullptr);
    if (m_mainWindows.isEmpty())
        openMainWindow();
    m_links->handle(url);
}

bool AppWindows::isReady() const
{
    for (const auto &window : m_mainWindows) {
        // One main window in the ready phase is enough; entries for closed windows are skipped.
        if (window && window->root()->phase() == MainWindowRoot::Phase::ready)
            return true;
    }
    return false;
}

void AppWindows::unhideApplication()
{
    // Hidden windows of this application are shown again by makeKeyAndOrderFront.
}

void AppWindows::activateApplication()
{
    // This only reactivates a window that is already active; with none active, nothing happens.
    if (QWidget *active = QApplication::activeWindow())
        active->activateWindow();
}

QList<QWidget *> AppWindows::topLevels() const
{
    // This order defines the indexes that windows(), deminiaturize and makeKeyAndOrderFront share.
    QList<QWidget *> result;
    for (const auto &w : m_mainWindows) {
        if (w)
            result.append(w);
    }
    for (const auto &w : m_sessionWindows) {
        if (w)
            result.append(w);
    }
    if (m_settingsWindow)
        result.append(m_settingsWindow);
    return result;
}

QList<WindowHandle> AppWindows::windows() const
{
    QList<WindowHandle> handles;
    for (QWidget *w : topLevels())
        handles.append({w->objectName(), w->isVisible() && !w->isMinimized(), w->isMinimized()});
    return handles;
}

void AppWindows::deminiaturize(int index)
{
    // value() gives null for an out-of-range index, so a stale index does nothing.
    if (QWidget *w = topLevels().value(index))
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

void AppWindows::makeKeyAndOrderFront(int index)
{
    if (QWidget *w = topLevels().value(index)) {
        // The window is shown first so that it can then be raised and take focus.
        w->show();
        w->raise();
        w->activateWindow();
    }
}

QString AppWindows::freeMainWindowIdentifier() const
{
    // The first identifier no open window holds: a window opened again after the last one closed
    // is "main" once more, and takes up the place and the layout that window left.
    QStringList taken;
    for (const auto &window : m_mainWindows) {
        if (window)
            taken.append(window->objectName());
    }
    QString id = QStringLiteral("main");
    // With "main" and "main-2" taken, the loop tries main, then main-2, then main-3, and returns
    // "main-3". With only "main-2" taken, it returns "main".
    for (int number = 2; taken.contains(id); ++number)
        id = QStringLiteral("main-%1").arg(number);
    return id;
}

void AppWindows::openMainWindow()
{
    // Purging null entries keeps the list to live windows, so it does not grow with closed ones.
    m_mainWindows.removeAll(nullptr);
    auto *window = new MainWindow(m_environment, freeMainWindowIdentifier(), *this);
    m_mainWindows.append(window);
    window->show();
    window->activateWindow();
}

QWidget *AppWindows::mainWindow() const
{
    // Walks from the end, so the most recently opened window that is still open wins.
    for (auto window = m_mainWindows.crbegin(); window != m_mainWindows.crend(); ++window) {
        if (*window)
            return *window;
    }
    return nullptr;
}

void AppWindows::openSessionWindow(const SessionRef &session)
{
    m_sessionWindows.removeAll(nullptr);
    // After the purge every entry is non-null, so session() can be called directly. A window for
    // an equal reference is brought forward instead of a second one being opened.
    for (const auto &window : std::as_const(m_sessionWindows)) {
        if (window->session() == session) {
            window->show();
            window->raise();
            window->activateWindow();
            return;
        }
    }
    auto *window = new SessionWindow(m_environment, session, *this);
    m_sessionWindows.append(window);
    // The new window is placed against the active window, which may be null, before it is shown.
    WindowPlacement::placeNew(window, QApplication::activeWindow());
    window->show();
}

void AppWindows::openSettings()
{
    // The window is built only when none exists. The QPointer becomes null if the window is
    // deleted, and the next call then builds a new one.
    if (!m_settingsWindow) {
        m_settingsWindow = new SettingsWindow(*m_settingsContext);
        // The commands are attached only at creation, so reopening does not add them twice.
        ApplicationCommands::addTo(m_settingsWindow, m_environment.model(), *this);
        QWidget *active = QApplication::activeWindow();
        WindowPlacement::placeNew(m_settingsWindow, active ? active : mainWindow());
    }
    // Every call brings the window forward, whether it is new or already open.
    m_settingsWindow->show();
    m_settingsWindow->raise();
    m_settingsWindow->activateWindow();
}

#include "moc_AppWindows.cpp"
