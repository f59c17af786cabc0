#pragma once

#include "SessionWorkspaceContext.h"

#include "App/Navigation/SessionTab.h"
#include "UI/StoreHost.h"

#include <QString>

#include <optional>

class SessionWorkspaceContent;

// The session workspace for one session id: a store host over the session's detail store
// ("session.<id>") and its timeline store ("timeline.<id>") in the window's registry, showing a
// SessionWorkspaceContent for them, made anew whenever the registry is reset. It offers the
// session to the menus' "Open in New Window" in every state.
class SessionWorkspaceView : public StoreHostBase
{
    Q_OBJECT

public:
    SessionWorkspaceView(MacStoreRegistry &registry, QString sessionId, SessionTab tab,
                         std::optional<QString> focusPromptId, SessionWorkspaceContext context,
                         QWidget *parent = nullptr);

    const QString &sessionId() const { return m_sessionId; }
    SessionWorkspaceContent *content() const;

Q_SIGNALS:
    // The content was made anew, or its title changed.
    void titleChanged();
    // The content's "Open in New Window", whichever content is shown.
    void openWindowRequested(const QString &sessionId);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void followContent();

    QString m_sessionId;
};
