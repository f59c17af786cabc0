#pragma once

#include "App/Navigation/SessionRef.h"

#include <QMainWindow>

class AppMenuBar;
class MacEnvironment;
class MacStoreRegistry;
class MenuFocusedValues;
class SessionWindowRoot;
class WindowSystem;

// A window that shows one agent session, identifier "session-<id>", 1180 by 800 at first and
// never smaller than 720 by 480. Its content is the session window root (the workspace with a
// registry of its own); its menu bar acts on that workspace, and its title is the session's.
// It closes when nobody is signed in.
class SessionWindow : public QMainWindow
{
    Q_OBJECT

public:
    SessionWindow(MacEnvironment &environment, SessionRef session, WindowSystem &windows, QWidget *parent = nullptr);
    ~SessionWindow() override;

    const SessionRef &session() const { return m_session; }
    MacStoreRegistry &registry();
    SessionWindowRoot *root() const { return m_root; }
    MenuFocusedValues *focusedValues() const { return m_focusedValues; }
    AppMenuBar *menus() const { return m_menus; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void followScreenValues();
    void followTitle();
    void syncTitle();

    SessionRef m_session;
    SessionWindowRoot *m_root;
    MenuFocusedValues *m_focusedValues;
    AppMenuBar *m_menus;
    bool m_showsPlaceholderTitle = false;
};
