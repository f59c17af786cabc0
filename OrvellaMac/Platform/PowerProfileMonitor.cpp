/*
 * Tracks whether power-profiles-daemon's active profile is "power-saver" and reports flips through
 * prefersReducedResourcesChanged. start() subscribes to the daemon's PropertiesChanged signal and
 * then asks for the current value without blocking. Both the initial answer and later change
 * notices end in setProfile, which keeps m_reduced and emits only when it changes.
 */
#include "PowerProfileMonitor.h"
#include "Core/LogCategory.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

Q_LOGGING_CATEGORY(lcPowerProfile, "PowerProfile")

namespace {
const QString kService = QStringLiteral("net.hadess.PowerProfiles");
const QString kPath = QStringLiteral("/net/hadess/PowerProfiles");
const QString kInterface = QStringLiteral("net.hadess.PowerProfiles");
const QString kPowerSaver = QStringLiteral("power-saver");
} // namespace

PowerProfileMonitor::PowerProfileMonitor(QObject *parent)
    : ResourceUsagePreference(parent)
{
}

void PowerProfileMonitor::start()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    // Without a system bus nothing is subscribed or read, so m_reduced keeps its initial false for
    // the whole run.
    if (!bus.isConnected()) {
        logInfo(lcPowerProfile) << "No system bus; reduced resource use stays off";
        return;
    }
    // The string-based connection only works if handlePropertiesChanged is a slot whose parameters
    // match PropertiesChanged exactly: interface name, changed values and invalidated names. The
    // result of connect is not checked.
    bus.connect(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), this,
                SLOT(handlePropertiesChanged(QString, QVariantMap, QStringList)));
    readActiveProfile();
}

void PowerProfileMonitor::readActiveProfile()
{
    // Asked without waiting: the answer arrives on the event loop, never blocking the GUI thread.
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kInterface << QStringLiteral("ActiveProfile");
    // The watcher is a child of this monitor, so it is freed with it if no answer ever comes; the
    // lambda's deleteLater frees it once an answer arrives.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        // Properties.Get answers with a variant wrapped in a QDBusVariant, so the profile name
        // sits one level down in reply.value().variant().
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // When the daemon is absent the Get fails here and the preference stays as it was.
        if (reply.isError()) {
            logInfo(lcPowerProfile) << "Power profiles are not available:" << reply.error().name();
            return;
        }
        setProfile(reply.value().variant().toString());
    });
}

void PowerProfileMonitor::handlePropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                                                  const QStringList &invalidated)
{
    if (interfaceName != kInterface)
        return;
    // A changed entry carries the new value itself. An invalidated entry only names the property,
    // so the value has to be fetched again with Get.
    if (changed.contains(QStringLiteral("ActiveProfile")))
        setProfile(changed.value(QStringLiteral("ActiveProfile")).toString());
    else if (invalidated.contains(QStringLiteral("ActiveProfile")))
        readActiveProfile();
}

void PowerProfileMonitor::setProfile(const QString &profile)
{
    // Any other name counts as not reduced, including the empty string that toString gives for a
    // non-string value.
    const bool reduced = profile == kPowerSaver;
    // A repeated answer, such as a Get that returns the value a signal already delivered, emits
    // nothing.
    if (reduced == m_reduced)
        return;
    m_reduced = reduced;
    Q_EMIT prefersReducedResourcesChanged();
}

#include "moc_PowerProfileMonitor.cpp"
