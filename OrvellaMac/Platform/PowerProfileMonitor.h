#pragma once

#include "ResourceUsagePreference.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

// Reads the active profile of power-profiles-daemon on the system bus: the "power-saver" profile
// is the system's request for reduced resource use. Without the daemon (or a system bus) the
// preference stays off. Owned by the application.
class PowerProfileMonitor : public ResourceUsagePreference
{
    Q_OBJECT

public:
    explicit PowerProfileMonitor(QObject *parent = nullptr);

    // Connects to the system bus (a blocking exchange) and reads the profile; the application
    // calls it once its first frame is painted. Until then the preference is off.
    void start();

    bool prefersReducedResources() const override { return m_reduced; }

private Q_SLOTS:
    void handlePropertiesChanged(const QString &interfaceName, const QVariantMap &changed, const QStringList &invalidated);

private:
    void readActiveProfile();
    void setProfile(const QString &profile);

    bool m_reduced = false;
};
