/*
 * Maps the devices query's phones and alert edges into plain values, turning the millisecond
 * timestamps into dates and parsing the alert's scheduled time with parseInternetDate;
 * mutedUntilDate reads a mute's end back through muteOption.
 */
#include "PairedDevicesData.h"

#include "Stores/ServiceDates.h"

#include <QTimeZone>

#include <cmath>

PairedDevice PairedDevice::fromAnswer(const Answer &device)
{
    PairedDevice paired;
    paired.id = device.id();
    paired.name = device.deviceName();
    paired.platform = device.platform();
    paired.appVersion = device.appVersion();
    paired.pushEnabled = device.pushEnabled();
    // Kept as raw milliseconds so muteOption can judge it again against any later now.
    paired.mutedUntil = device.mutedUntil();
    // lastSeenAt stays empty when the service sent no time.
    if (const auto seen = device.lastSeenAt())
        paired.lastSeenAt = dateFromEpochMilliseconds(*seen);
    paired.createdAt = dateFromEpochMilliseconds(device.createdAt());
    return paired;
}

std::optional<QDateTime> PairedDevice::mutedUntilDate(const QDateTime &now) const
{
    const MuteOption option = muteOption(now);
    // Only a mute ending today or this month has an end to show; active and permanent give none.
    if (option != MuteOption::untilEndOfToday && option != MuteOption::untilEndOfMonth)
        return std::nullopt;
    // Both accepted options come from a present timestamp, since muteOptionFor gives active when
    // there is none.
    return dateFromEpochMilliseconds(*mutedUntil);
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
