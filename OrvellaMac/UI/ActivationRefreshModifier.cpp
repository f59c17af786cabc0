/*
 * Watches a screen window's activation. On a real change while the screen is visible, it asks
 * RefreshStatus whether to reload, then emits refreshStarted and runs the refresh detached. attach
 * ties it to a loadable resource and keeps its last-updated time in step with the resource's.
 */
#include "ActivationRefreshModifier.h"

#include "Core/AppSettings.h"
#include "DetachedTask.h"
#include "RefreshStatus.h"
#include "WindowActivationWatch.h"
#include "Core/UserDefaults.h"
#include "Platform/ResourceUsagePreference.h"
#include "Stores/LoadableResourceBase.h"

#include <QWidget>

// Parented to the screen, so it is destroyed with it. m_wasActive starts at the window's current
// activation, so only later changes count.
ActivationRefreshModifier::ActivationRefreshModifier(QWidget *screen, UserDefaults &defaults,
                                                     ResourceUsagePreference *resourceUsage, Perform perform)
    : QObject(screen)
    , m_screen(screen)
    , m_defaults(defaults)
    , m_resourceUsage(resourceUsage)
    , m_perform(std::move(perform))
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
    , m_wasActive(screen->isActiveWindow())
{
    // The watch is a child of the screen. Both signals go to one handler, which reads
    // isActiveWindow again itself.
    auto *watch = new WindowActivationWatch(screen);
    connect(watch, &WindowActivationWatch::windowActivated, this, &ActivationRefreshModifier::activationChanged);
    connect(watch, &WindowActivationWatch::windowDeactivated, this, &ActivationRefreshModifier::activationChanged);
}

ActivationRefreshModifier *ActivationRefreshModifier::attach(QWidget *screen, LoadableResourceBase *resource,
                                                             UserDefaults &defaults,
                                                             ResourceUsagePreference *resourceUsage)
{
    QPointer<LoadableResourceBase> weak(resource);
    auto *modifier = new ActivationRefreshModifier(screen, defaults, resourceUsage, refreshAction(*resource));
    // sync checks the weak pointer before reading lastUpdated, so it does nothing once the
    // resource is gone.
    const auto sync = [modifier, weak] {
        if (weak)
            modifier->setLastUpdated(weak->lastUpdated());
    };
    connect(resource, &LoadableResourceBase::lastUpdatedChanged, modifier, sync);
    // Run once right away, so the first activation already sees the resource's current time.
    sync();
    return modifier;
}

void ActivationRefreshModifier::activationChanged()
{
    const bool active = m_screen->isActiveWindow();
    // A call that finds no change from the last seen activation is dropped.
    if (active == m_wasActive)
        return;
    m_wasActive = active;
    // m_wasActive is updated even while the screen is hidden, so a later change is compared
    // against the true state.
    if (!m_screen->isVisible())
        return;
    // The setting and the preference are read at each change, so toggling them takes effect
    // without a new modifier. A null preference counts as not reduced.
    const bool enabled = AppSettings::refreshStaleOnActivate.read(m_defaults);
    const bool reduced = m_resourceUsage && m_resourceUsage->prefersReducedResources();
    if (!RefreshStatus::shouldRefreshOnActivation(active, enabled, reduced, m_lastUpdated, m_clock()))
        return;
    // The signal goes first, then the refresh starts detached; this handler does not wait for it.
    Q_EMIT refreshStarted();
    startDetached(m_perform);
}

#include "moc_ActivationRefreshModifier.cpp"
