#include "PairedDevicesData.h"

#include "Stores/InternetDate.h"

#include <QTimeZone>

#include <cmath>

namespace {

QDateTime dateFromMs(double milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(milliseconds)), Qt::UTC);
}

} // namespace

PairedDevice PairedDevice::fromAnswer(const Answer &device)
{
    PairedDevice paired;
    paired.id = device.id();
    paired.name = device.deviceName();
    paired.platform = device.platform();
    paired.appVersion = device.appVersion();
    paired.pushEnabled = device.pushEnabled();
    paired.mutedUntil = device.mutedUntil();
    if (const auto seen = device.lastSeenAt())
        paired.lastSeenAt = dateFromMs(*seen);
    paired.createdAt = dateFromMs(device.createdAt());
    return paired;
}

std::optional<QDateTime> PairedDevice::mutedUntilDate(const QDateTime &now) const
{
    const MuteOption option = muteOption(now);
    if (option != MuteOption::untilEndOfToday && option != MuteOption::untilEndOfMonth)
        return std::nullopt;
    return dateFromMs(*mutedUntil);
}

ScheduledAlert ScheduledAlert::fromAnswer(const Answer &edge)
{
    ScheduledAlert alert;
    alert.id = edge.id();
    alert.type = edge.type();
    alert.resetType = edge.resetType();
    alert.utilization = edge.utilization();
    alert.firesAt = parseInternetDate(edge.scheduledAt());
    alert.state = edge.state();
    return alert;
}
