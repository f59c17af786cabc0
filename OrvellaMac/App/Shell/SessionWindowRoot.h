#pragma once

#include "App/Navigation/SessionRef.h"
#include "Stores/MacStoreRegistry.h"

#include <QPointer>
#include <QWidget>

class MacEnvironment;
class SessionWorkspaceView;

// The content of a session window: the session's workspace on its Summary tab over the page
// background, with a store registry of the window's own (so nothing is shared with the main
// window or another session window). The registry follows the signed-in user's id, and it asks
// for the window to be dismissed whenever nobody is signed in, from its first show on.
class SessionWindowRoot : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize minimumWindowSize{720, 480};

    SessionWindowRoot(MacEnvironment &environment, SessionRef session, QWidget *parent = nullptr);

    const SessionRef &session() const { return m_session; }
    MacStoreRegistry &registry() { return m_registry; }
    SessionWorkspaceView *workspace() const { return m_workspace; }

    // The workspace's least size, and never less than the window's least.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void dismissRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void bindAccount();
    void guardSignedIn();

    MacEnvironment &m_environment;
    SessionRef m_session;
    MacStoreRegistry m_registry;
    SessionWorkspaceView *m_workspace = nullptr;
    bool m_shown = false;
};
