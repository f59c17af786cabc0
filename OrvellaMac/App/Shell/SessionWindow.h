#pragma once

#include "Stores/MacStoreRegistry.h"
#include "Stores/Timeline/SessionTimelineViewState.h"
#include "App/Navigation/SessionRef.h"

#include <QMainWindow>

#include <memory>

class SessionTimelineStore;

class MacEnvironment;

// A window that shows one agent session, identifier "session-<id>". It keeps a store registry
// of its own and resets it whenever the signed-in user differs from the registry's account.
// Until the session workspace is part of the build, a stand-in shows the session's timeline
// (its store under "timeline.<id>" in the window's registry), or the session id while nobody
// is signed in.
class SessionWindow : public QMainWindow
{
    Q_OBJECT

public:
    SessionWindow(MacEnvironment &environment, SessionRef session, QWidget *parent = nullptr);

    const SessionRef &session() const { return m_session; }
    MacStoreRegistry &registry() { return m_registry; }

private:
    void followSignedInUser();
    void showTimelineStandIn();

    MacEnvironment &m_environment;
    SessionRef m_session;
    MacStoreRegistry m_registry;
    std::shared_ptr<SessionTimelineStore> m_timelineStore;
    SessionTimelineViewState m_timelineState;
};
