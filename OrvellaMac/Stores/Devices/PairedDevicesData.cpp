#include "PairedDevicesData.h"

#include <QTimeZone>

#include <cmath>

namespace {

// An internet date-time with a zone designator, with or without fractional seconds; none for
// any other text.
std::optional<QDateTime> parseInternetDate(const QString &text)
{
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid() || date.timeSpec() == Qt::LocalTime)
        return std::nullopt;
    return date.toUTC();
}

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
