#include "SessionWindowRoot.h"

#include "App/Shell/Hosts/SessionWorkspaceScreens.h"

#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Model/SceneStorage.h"
#include "Screens/SessionWorkspace/SessionWorkspaceView.h"
#include "Services/AuthService.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"

#include <QPainter>
#include <QVBoxLayout>

SessionWindowRoot::SessionWindowRoot(MacEnvironment &environment, SessionRef session, QWidget *parent)
    : QWidget(parent), m_environment(environment), m_session(std::move(session))
{
    setObjectName(QStringLiteral("sessionWindowRoot"));
    auto *layout = Layouts::column(this);
    // Bound before the workspace looks its stores up, so they are made once, for this account.
    bindAccount();
    // Kept under the session window's identifier, as the window names itself.
    const SceneStorage scene(environment.defaults(), QStringLiteral("session-") + m_session.id);
    m_workspace = SessionWorkspaceScreens::create(environment, m_registry, m_session.id, SessionTab::summary,
                                                  std::nullopt, {}, true, scene);
    layout->addWidget(m_workspace);

    AuthService &auth = environment.model().services().auth();
    connect(&auth, &AuthService::currentUserChanged, this, [this] {
        if (m_shown)
            bindAccount();
    });
    connect(&auth, &AuthService::isAuthenticatedChanged, this, [this] {
        if (m_shown)
            guardSignedIn();
    });
}

QSize SessionWindowRoot::minimumSizeHint() const
{
    // A hint, not a set minimum: a set one would stand in for the workspace's own least size,
    // and a workspace that needs more would be cut at the window's bottom edge.
    return QWidget::minimumSizeHint().expandedTo(minimumWindowSize);
}

void SessionWindowRoot::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    bindAccount();
    guardSignedIn();
}

void SessionWindowRoot::bindAccount()
{
    const std::optional<qint64> userId = m_environment.model().services().auth().currentUserId();
    if (userId != m_registry.accountId())
        m_registry.reset(userId);
}

void SessionWindowRoot::guardSignedIn()
{
    if (!m_environment.model().services().auth().isAuthenticated())
        Q_EMIT dismissRequested();
}

void SessionWindowRoot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::color(Palette::windowBackground, palette()));
}

#include "moc_SessionWindowRoot.cpp"
