#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class LoadableResourceBase;
class ResourceUsagePreference;
class UserDefaults;
class QWidget;

// Reloads a screen's data when its window becomes active again and the data is older than five
// minutes, unless "general.refreshStaleOnActivate" is off or the system asks for reduced
// resource use. Only changes of the window's activation count: a screen first shown in an
// already active window does not reload. Owned by the screen widget it is attached to.
class ActivationRefreshModifier : public QObject
{
    Q_OBJECT

public:
    using Perform = std::function<QCoro::Task<>()>;
    using Clock = std::function<QDateTime()>;

    ActivationRefreshModifier(QWidget *screen, UserDefaults &defaults, ResourceUsagePreference *resourceUsage,
                              Perform perform);
    static ActivationRefreshModifier *attach(QWidget *screen, LoadableResourceBase *resource, UserDefaults &defaults,
                                             ResourceUsagePreference *resourceUsage);

    void setLastUpdated(std::optional<QDateTime> lastUpdated) { m_lastUpdated = std::move(lastUpdated); }
    void setClock(Clock clock) { m_clock = std::move(clock); }

Q_SIGNALS:
    // A refresh was started because the window became active.
    void refreshStarted();

private:
    void activationChanged();

    QPointer<QWidget> m_screen;
    UserDefaults &m_defaults;
    QPointer<ResourceUsagePreference> m_resourceUsage;
    Perform m_perform;
    Clock m_clock;
    std::optional<QDateTime> m_lastUpdated;
    bool m_wasActive = false;
};
