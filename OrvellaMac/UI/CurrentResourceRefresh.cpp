/*
 * Drives a screen's refresh command and, where defaults are given, its refresh on activation
 * through one perform action. It keeps the command's refreshing flag and last-update time, and the
 * activation's last-update time, in step with whatever resource `current` returns. Both modifiers
 * are created before rebind, since its sync writes to them; each rebind drops the previous
 * resource's two connections and connects the new one's.
 */
#include "CurrentResourceRefresh.h"

#include "Stores/LoadableResourceBase.h"
#include "ActivationRefreshModifier.h"
#include "RefreshCommandModifier.h"

#include <QWidget>

CurrentResourceRefresh::CurrentResourceRefresh(QWidget *screen, Current current, UserDefaults &defaults,
                                               ResourceUsagePreference *resourceUsage)
    : CurrentResourceRefresh(screen, std::move(current), {}, &defaults, resourceUsage)
{
}

CurrentResourceRefresh::CurrentResourceRefresh(QWidget *screen, Current current, Perform perform,
                                               UserDefaults *defaults, ResourceUsagePreference *resourceUsage)
    : QObject(screen), m_current(std::move(current))
{
    if (!perform) {
        // The perform outlives nothing but may run after this object is gone; the guarded pointer
        // then yields no resource and the task ends at once.
        QPointer<CurrentResourceRefresh> self(this);
        // The resource is looked up when the refresh starts, so a key changed since binding counts.
        perform = [self]() -> QCoro::Task<> {
            QPointer<LoadableResourceBase> resource = self ? self->m_current() : nullptr;
            if (resource)
                co_await resource->refresh();
        };
    }
    m_command = new RefreshCommandModifier(screen, perform);
    if (defaults)
        m_activation = new ActivationRefreshModifier(screen, *defaults, resourceUsage, perform);
    rebind();
}

void CurrentResourceRefresh::rebind()
{
    LoadableResourceBase *resource = m_current();
    // A null resource is not skipped, so the command is reset to not refreshing with no date.
    if (resource == m_bound && resource)
        return;
    disconnect(m_refreshingConnection);
    disconnect(m_updatedConnection);
    m_bound = resource;
    const auto sync = [this] {
        m_command->setIsRefreshing(m_bound && m_bound->isRefreshing());
        m_command->setLastUpdated(m_bound ? m_bound->lastUpdated() : std::nullopt);
        if (m_activation)
            m_activation->setLastUpdated(m_bound ? m_bound->lastUpdated() : std::nullopt);
    };
    if (resource) {
        m_refreshingConnection = connect(resource, &LoadableResourceBase::isRefreshingChanged, this, sync);
        m_updatedConnection = connect(resource, &LoadableResourceBase::lastUpdatedChanged, this, sync);
    }
    // Syncing now shows the new resource's state without waiting for its next signal.
    sync();
}

#include "moc_CurrentResourceRefresh.cpp"
