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
    // A launcher entry starts without a badge: removing one never shown needs no message, and
    // the start-up's first removal then opens no session bus connection before the first frame.
    if (!count && !m_hasSent)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/dev/orvella/desktop/launcherentry"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    const QVariantMap properties{{QStringLiteral("count"), count.value_or(0)},
                                 {QStringLiteral("count-visible"), count.has_value()}};
    signal << m_appUri << properties;
    m_hasSent = bus.send(signal);
}
