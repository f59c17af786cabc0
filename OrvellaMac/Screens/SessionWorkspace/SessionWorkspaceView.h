#pragma once

#include "SessionWorkspaceContext.h"

#include "App/Navigation/SessionTab.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class MacStoreRegistry;
class QVBoxLayout;
class SessionWorkspaceContent;

// The session workspace for one session id: finds (or makes) the session's detail store under
// "session.<id>" and its timeline store under "timeline.<id>" in the window's registry and
// shows a SessionWorkspaceContent for them, made anew whenever the registry is reset. It
// offers the session to the menus' "Open in New Window" in every state.
class SessionWorkspaceView : public QWidget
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

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void rebuild();

    MacStoreRegistry &m_registry;
    QString m_sessionId;
    SessionTab m_tab;
    std::optional<QString> m_focusPromptId;
    SessionWorkspaceContext m_context;
    QVBoxLayout *m_layout;
    QPointer<SessionWorkspaceContent> m_content;
};
