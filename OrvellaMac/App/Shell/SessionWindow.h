#pragma once

#include "Stores/MacStoreRegistry.h"
#include "App/Navigation/SessionRef.h"

#include <QMainWindow>

class MacEnvironment;

// A window that shows one agent session, identifier "session-<id>". It keeps a store registry
// of its own and resets it whenever the signed-in user differs from the registry's account.
// The session workspace itself is not part of this build yet; the window names the session.
class SessionWindow : public QMainWindow
{
    Q_OBJECT

public:
    SessionWindow(MacEnvironment &environment, SessionRef session, QWidget *parent = nullptr);

    const SessionRef &session() const { return m_session; }
    MacStoreRegistry &registry() { return m_registry; }

private:
    void followSignedInUser();

    MacEnvironment &m_environment;
    SessionRef m_session;
    MacStoreRegistry m_registry;
};
