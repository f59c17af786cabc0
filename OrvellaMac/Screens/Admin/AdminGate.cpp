/*
 * Chooses from the account status which of three views an admin page shows, and whether its
 * actions may run. The constructor stacks skeleton, notice and content, records the current
 * access, then syncs. Each accountChanged re-runs sync, which switches the stack and emits
 * accessChanged only when the access level moved. forAdmin and startIfShown both check isAdmin at
 * the moment work would start.
 */
#include "AdminGate.h"

#include "App/Model/MacAppModel.h"
#include "UI/DetachedTask.h"
#include "UI/LoadingPlaceholder.h"
#include "UI/RedactedView.h"

#include <QPointer>
#include <QStackedLayout>

namespace {

QCoro::Task<> runForAdmin(QPointer<AdminGate> gate, std::function<QCoro::Task<>()> action)
{
    // Checked when the action is invoked, not when it was wrapped, so a gate since destroyed or no
    // longer admin runs nothing.
    if (gate && gate->isAdmin())
        co_await action();
}

} // namespace

AdminAccess adminAccess(const std::optional<MacAccountStatus> &account)
{
    if (!account)
        return AdminAccess::Unknown;
    return account->isAdmin ? AdminAccess::Admin : AdminAccess::NotAdmin;
}

AdminOnlyView::AdminOnlyView(QWidget *parent)
    : ContentUnavailableView(tr("Admins Only"), QStringLiteral("lock.shield"),
                             tr("This page is only available to Orvella administrators."), parent)
{
    setObjectName(QStringLiteral("adminOnly"));
}

AdminGate::AdminGate(MacAppModel &model, QWidget *content, QWidget *parent)
    : QWidget(parent), m_model(model), m_content(content)
{
    setObjectName(QStringLiteral("adminGate"));
    m_stack = new QStackedLayout(this);
    m_skeleton = new LoadingPlaceholder(this);
    m_skeleton->setObjectName(QStringLiteral("adminSkeleton"));
    m_notice = new AdminOnlyView(this);
    m_stack->addWidget(m_skeleton);
    m_stack->addWidget(m_notice);
    m_stack->addWidget(content);
    connect(&model, &MacAppModel::accountChanged, this, &AdminGate::sync);
    // Set before the first sync, so that sync finds no change and construction emits no
    // accessChanged.
    m_access = adminAccess(model.account());
    sync();
}

QWidget *AdminGate::currentView() const
{
    return m_stack->currentWidget();
}

std::function<QCoro::Task<>()> AdminGate::forAdmin(std::function<QCoro::Task<>()> action)
{
    return [gate = QPointer<AdminGate>(this), action = std::move(action)] { return runForAdmin(gate, action); };
}

void AdminGate::startIfShown(std::function<QCoro::Task<>()> action) const
{
    if (isAdmin() && isVisible())
        startDetached(std::move(action));
}

void AdminGate::sync()
{
    const AdminAccess access = adminAccess(m_model.account());
    m_stack->setCurrentWidget(access == AdminAccess::Admin      ? m_content
                              : access == AdminAccess::NotAdmin ? static_cast<QWidget *>(m_notice)
                                                                : m_skeleton);
    if (access == m_access)
        return;
    m_access = access;
    Q_EMIT accessChanged();
}

#include "moc_AdminGate.cpp"
