#pragma once

#include "Stores/KeyedResourceBase.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>

class ActivationRefreshModifier;
class LoadableResourceBase;
class RefreshCommandModifier;
class ResourceUsagePreference;
class UserDefaults;
class QWidget;

// The View menu's "Refresh" and the refresh on activation of a screen whose shown resource
// follows a key (a range, a report period, a ranking category): both act on the resource the
// screen shows at the moment they run, and the command's state follows that resource. Owned
// by the screen widget it is attached to.
class CurrentResourceRefresh : public QObject
{
    Q_OBJECT

public:
    using Current = std::function<LoadableResourceBase *()>;
    using Perform = std::function<QCoro::Task<>()>;

    CurrentResourceRefresh(QWidget *screen, Current current, UserDefaults &defaults,
                           ResourceUsagePreference *resourceUsage);
    // `perform` (none: the current resource's refresh) is what both run; without `defaults` there
    // is no refresh on activation.
    CurrentResourceRefresh(QWidget *screen, Current current, Perform perform, UserDefaults *defaults,
                           ResourceUsagePreference *resourceUsage);

    // Follows the current resource of a KeyedResource, which the caller keeps alive longer
    // than the screen.
    template <typename Keyed>
    static CurrentResourceRefresh *follow(QWidget *screen, Keyed &keyed, UserDefaults &defaults,
                                          ResourceUsagePreference *resourceUsage)
    {
        auto *refresh = new CurrentResourceRefresh(
            screen, [&keyed]() -> LoadableResourceBase * { return &keyed.current(); }, defaults, resourceUsage);
        connect(&keyed, &KeyedResourceBase::keyChanged, refresh, &CurrentResourceRefresh::rebind);
        return refresh;
    }

    RefreshCommandModifier *command() const { return m_command; }
    // Null where there are no defaults to read the preference from.
    ActivationRefreshModifier *activation() const { return m_activation; }

    // Follows the resource `current` gives now; connected to the screen's key change.
    void rebind();

private:
    Current m_current;
    RefreshCommandModifier *m_command;
    ActivationRefreshModifier *m_activation = nullptr;
    QPointer<LoadableResourceBase> m_bound;
    QMetaObject::Connection m_refreshingConnection;
    QMetaObject::Connection m_updatedConnection;
};
