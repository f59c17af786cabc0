/*
 * Keeps one screen's Refresh QAction, and the refresh action it publishes to FocusedValues, in
 * step with a busy state made of two flags. m_isRefreshing is set from outside, and attach ties it
 * to a resource. m_isRunning is set around guardedRefresh's own run. Every state change goes
 * through update, which enables or disables the action, rewrites the tooltip, emits busyChanged
 * and republishes while the screen is visible. The event filter publishes on the screen's Show and
 * withdraws on its Hide, so only a shown screen offers the command.
 */
#include "RefreshCommandModifier.h"

#include "DetachedTask.h"
#include "RefreshStatus.h"
#include "SymbolIcon.h"
#include "WhileAlive.h"
#include "Stores/LoadableResourceBase.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

RefreshCommandModifier::RefreshCommandModifier(QWidget *screen, Perform perform)
    : QObject(screen)
    , m_screen(screen)
    , m_perform(std::move(perform))
    , m_action(new QAction(this))
{
    m_action->setObjectName(QStringLiteral("refreshAction"));
    m_action->setIcon(SymbolIcon::icon(QStringLiteral("arrow.clockwise")));
    m_action->setPriority(QAction::HighPriority);
    // The run is started detached; its failures are left to the detach helper and are not awaited
    // here.
    connect(m_action, &QAction::triggered, this, [this] { startDetached(guardedRefreshAction()); });
    // Lets eventFilter see the screen's Show and Hide events.
    screen->installEventFilter(this);
    // retranslateUi gives the action its text, and update sets its enabled state and publishes at
    // once if the screen is already visible.
    retranslateUi();
    update();
}

RefreshCommandModifier *RefreshCommandModifier::attach(QWidget *screen, LoadableResourceBase *resource)
{
    // sync reads the resource through a QPointer, so it does nothing once that resource has been
    // destroyed.
    QPointer<LoadableResourceBase> weak(resource);
    auto *modifier = new RefreshCommandModifier(screen, refreshAction(*resource));
    const auto sync = [modifier, weak] {
        if (!weak)
            return;
        modifier->setIsRefreshing(weak->isRefreshing());
        modifier->setLastUpdated(weak->lastUpdated());
    };
    connect(resource, &LoadableResourceBase::isRefreshingChanged, modifier, sync);
    connect(resource, &LoadableResourceBase::lastUpdatedChanged, modifier, sync);
    // Called once now, so the modifier starts from the resource's current state rather than
    // waiting for a change signal.
    sync();
    return modifier;
}

void RefreshCommandModifier::setIsRefreshing(bool refreshing)
{
    // An unchanged value returns early without update, busyChanged or a republish; setLastUpdated
    // and setRunning don't compare and always update.
    if (refreshing == m_isRefreshing)
        return;
    m_isRefreshing = refreshing;
    update();
}

void RefreshCommandModifier::setLastUpdated(std::optional<QDateTime> lastUpdated)
{
    m_lastUpdated = std::move(lastUpdated);
    update();
}

void RefreshCommandModifier::setRunning(bool running)
{
    m_isRunning = running;
    update();
}

QCoro::Task<> RefreshCommandModifier::guardedRefresh()
{
    // A second trigger while either flag is set returns at once, so at most one run goes on at a
    // time.
    if (m_isRefreshing || m_isRunning)
        co_return;
    // The modifier may be destroyed while perform is awaited, so after the await it is only
    // reached through this guard.
    QPointer<RefreshCommandModifier> guard(this);
    // A local copy keeps the awaited function alive even if this object goes away during the
    // await.
    const Perform perform = m_perform;
    setRunning(true);
    // The exception is held rather than let through, so that the running flag is cleared before it
    // propagates.
    std::exception_ptr failure;
    try {
        co_await perform();
    } catch (...) {
        failure = std::current_exception();
    }
    if (guard)
        guard->setRunning(false);
    // A screen's refresh reports its own failures through its resource; anything it throws all
    // the same goes on to the detach helper that started the refresh, which logs and shows it.
    if (failure)
        std::rethrow_exception(failure);
}

void RefreshCommandModifier::retranslateUi()
{
    m_action->setText(tr("Refresh"));
    // The tooltip is rebuilt here too because its texts depend on the language.
    m_action->setToolTip(RefreshStatus::refreshToolTip(m_lastUpdated, isBusy()));
}

void RefreshCommandModifier::update()
{
    m_action->setEnabled(!isBusy());
    m_action->setToolTip(RefreshStatus::refreshToolTip(m_lastUpdated, isBusy()));
    // Emitted on every update, even when isBusy() has not changed.
    Q_EMIT busyChanged();
    // m_screen is a QPointer, so a destroyed screen is skipped, and a hidden screen is not
    // published to.
    if (m_screen && m_screen->isVisible())
        publish();
}

std::function<QCoro::Task<>()> RefreshCommandModifier::guardedRefreshAction()
{
    return whileAlive(this, [](RefreshCommandModifier &alive) { return alive.guardedRefresh(); });
}

void RefreshCommandModifier::publish()
{
    // Published with this as key, which is what withdrawRefreshAction removes on Hide, and with
    // the busy state so the menu can disable its command.
    FocusedValues::of(m_screen)->publishRefreshAction(this, RefreshCommandAction{isBusy(), guardedRefreshAction()});
}

bool RefreshCommandModifier::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    return QObject::event(event);
}

bool RefreshCommandModifier::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_screen) {
        if (event->type() == QEvent::Show)
            publish();
        else if (event->type() == QEvent::Hide)
            FocusedValues::of(m_screen)->withdrawRefreshAction(this);
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_RefreshCommandModifier.cpp"
