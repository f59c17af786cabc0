#include "SessionWindow.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"

#include "Core/UserDefaults.h"
#include "Screens/Timeline/SessionTimelineView.h"
#include "Stores/Timeline/SessionTimelineStore.h"

#include <QLabel>

SessionWindow::SessionWindow(MacEnvironment &environment, SessionRef session, QWidget *parent)
    : QMainWindow(parent), m_environment(environment), m_session(std::move(session))
{
    setObjectName(QStringLiteral("session-") + m_session.id);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Session"));
    resize(1180, 800);
    AuthService &auth = environment.model().services().auth();
    connect(&auth, &AuthService::currentUserChanged, this, &SessionWindow::followSignedInUser);
    connect(&auth, &AuthService::isAuthenticatedChanged, this, &SessionWindow::followSignedInUser);
    followSignedInUser();
    if (!m_registry.accountId())
        showTimelineStandIn();
}

void SessionWindow::followSignedInUser()
{
    const auto &user = m_environment.model().services().auth().currentUser();
    const std::optional<qint64> userId = user ? std::optional<qint64>(user->id) : std::nullopt;
    if (userId != m_registry.accountId() || (userId && !m_timelineStore)) {
        m_registry.reset(userId);
        showTimelineStandIn();
    }
}

void SessionWindow::showTimelineStandIn()
{
    const std::optional<qint64> userId = m_registry.accountId();
    if (!userId) {
        m_timelineStore.reset();
        auto *label = new QLabel(m_session.id, this);
        label->setObjectName(QStringLiteral("sessionId"));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        setCentralWidget(label);
        return;
    }
    NetworkService &network = m_environment.model().services().network();
    m_timelineStore = m_registry.store<SessionTimelineStore>(SessionTimelineStore::registryKey(m_session.id), [&] {
        return new SessionTimelineStore(network, userId, m_session.id);
    });
    SessionTimelineView::Context context;
    context.defaults = &m_environment.defaults();
    context.windowStorage = &m_environment.defaults();
    context.resourceUsage = m_environment.resourceUsage();
    setCentralWidget(new SessionTimelineView(*m_timelineStore, m_timelineState, context));
}
