#include "DockBadge.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

LauncherEntryDockBadge::LauncherEntryDockBadge(QString desktopEntry)
    : m_appUri(QStringLiteral("application://") + desktopEntry)
{
}

void LauncherEntryDockBadge::setCount(std::optional<qint64> count)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/dev/orvella/desktop/launcherentry"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    const QVariantMap properties{{QStringLiteral("count"), count.value_or(0)},
                                 {QStringLiteral("count-visible"), count.has_value()}};
    signal << m_appUri << properties;
    bus.send(signal);
}
