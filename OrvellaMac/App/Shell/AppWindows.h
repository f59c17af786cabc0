#pragma once

#include "App/Links/IncomingLinkHandler.h"
#include "App/Navigation/MacNavigator.h"
#include "App/Navigation/WindowSystem.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class LoginItemService;
class MacEnvironment;
class MainWindow;
class MenuBarContentView;
class MenuBarExtra;
class SessionWindow;
struct SettingsContext;
class QWidget;

// The application's windows: main windows, a session window per session reference, the one
// Settings window and the tray panel. It is the navigator's window system and the main
// scene's link handler, so every received link lands here. main() owns the one instance.
class AppWindows : public QObject, public WindowSystem
{
    Q_OBJECT

public:
    explicit AppWindows(MacEnvironment &environment, QObject *parent = nullptr);
    ~AppWindows() override;

    MacNavigator navigator();
    void handleLink(const QUrl &url);
    // Whether a main window may open links now: one of them shows its ready phase.
    bool isReady() const;
    // Puts the tray icon in place (while its setting wants it). main() calls this once the main
    // window has painted its first frame: the icon searches the icon theme and, on a desktop
    // with a session bus, asks the bus for a tray host, both before it returns.
    void startMenuBarExtra();
    // The main window opened last, while it is open.
    QWidget *mainWindow() const;

    void unhideApplication() override;
    void activateApplication() override;
    QList<WindowHandle> windows() const override;
    void deminiaturize(int index) override;
    void makeKeyAndOrderFront(int index) override;
    void openMainWindow() override;
    void openSessionWindow(const SessionRef &session) override;
    void openSettings() override;

private:
    // The tray's panel over the application's services, leading into this application's windows.
    QWidget *makeMenuBarPanel();
    // Where the tray panel's buttons lead.
    void followMenuBarPanel(MenuBarContentView *panel);
    QList<QWidget *> topLevels() const;
    QString freeMainWindowIdentifier() const;

    MacEnvironment &m_environment;
    std::unique_ptr<IncomingLinkHandler> m_links;
    std::unique_ptr<MenuBarExtra> m_menuBarExtra;
    QList<QPointer<MainWindow>> m_mainWindows;
    QList<QPointer<SessionWindow>> m_sessionWindows;
    QPointer<QWidget> m_settingsWindow;
    std::unique_ptr<LoginItemService> m_loginItem;
    std::unique_ptr<SettingsContext> m_settingsContext;
};
