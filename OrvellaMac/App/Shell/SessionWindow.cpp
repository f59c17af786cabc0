#include "SessionWindow.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"

#include <QLabel>

SessionWindow::SessionWindow(MacEnvironment &environment, SessionRef session, QWidget *parent)
    : QMainWindow(parent), m_environment(environment), m_session(std::move(session))
{
    setObjectName(QStringLiteral("session-") + m_session.id);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Session"));
    resize(1180, 800);
    auto *label = new QLabel(m_session.id, this);
    label->setObjectName(QStringLiteral("sessionId"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);

    AuthService &auth = environment.model().services().auth();
    connect(&auth, &AuthService::currentUserChanged, this, &SessionWindow::followSignedInUser);
    connect(&auth, &AuthService::isAuthenticatedChanged, this, &SessionWindow::followSignedInUser);
    followSignedInUser();
}

void SessionWindow::followSignedInUser()
{
    const auto &user = m_environment.model().services().auth().currentUser();
    const std::optional<qint64> userId = user ? std::optional<qint64>(user->id) : std::nullopt;
    if (userId != m_registry.accountId())
        m_registry.reset(userId);
}
