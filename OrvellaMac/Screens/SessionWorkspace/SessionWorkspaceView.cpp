#include "SessionWorkspaceView.h"

#include "SessionWorkspaceContent.h"

#include "Stores/MacStoreRegistry.h"
#include "Stores/Sessions/SessionDetailStore.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "UI/FocusedValues.h"

#include <QVBoxLayout>

SessionWorkspaceView::SessionWorkspaceView(MacStoreRegistry &registry, QString sessionId, SessionTab tab,
                                           std::optional<QString> focusPromptId, SessionWorkspaceContext context,
                                           QWidget *parent)
    : QWidget(parent)
    , m_registry(registry)
    , m_sessionId(std::move(sessionId))
    , m_tab(tab)
    , m_focusPromptId(std::move(focusPromptId))
    , m_context(std::move(context))
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("sessionWorkspaceView"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    connect(&m_registry, &MacStoreRegistry::generationChanged, this, &SessionWorkspaceView::rebuild);
    rebuild();
}

SessionWorkspaceContent *SessionWorkspaceView::content() const
{
    return m_content;
}

void SessionWorkspaceView::rebuild()
{
    if (m_content) {
        m_content->hide();
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    // The user id is read from the keychain when a store is made, not from the current user.
    const SessionWorkspaceContext &context = m_context;
    const QString id = m_sessionId;
    std::shared_ptr<SessionDetailStore> detail =
        m_registry.store<SessionDetailStore>(SessionDetailStore::registryKey(id), [&context, &id] {
            return new SessionDetailStore(id, *context.client, context.storedUserId ? context.storedUserId() : std::nullopt);
        });
    std::shared_ptr<SessionTimelineStore> timeline =
        m_registry.store<SessionTimelineStore>(SessionTimelineStore::registryKey(id), [&context, &id] {
            return new SessionTimelineStore(*context.client, context.storedUserId ? context.storedUserId() : std::nullopt,
                                            id);
        });
    m_content = new SessionWorkspaceContent(std::move(detail), std::move(timeline), m_tab, m_focusPromptId, m_context);
    connect(m_content, &SessionWorkspaceContent::titleChanged, this, &SessionWorkspaceView::titleChanged);
    m_layout->addWidget(m_content);
    Q_EMIT titleChanged();
}

void SessionWorkspaceView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FocusedValues::of(this)->publishSelectedSession(this, SelectedSessionValue{m_sessionId});
}

void SessionWorkspaceView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    FocusedValues::of(this)->withdrawSelectedSession(this);
}

#include "moc_SessionWorkspaceView.cpp"
