#pragma once

#include "MuteOption.h"

#include "API/Operations/FetchUserDevices.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// One phone paired for push notifications. A plain value.
struct PairedDevice
{
    using Answer = OrvellaAPI::FetchUserDevicesQuery::Data::FetchUser::Device;

    qint64 id = 0;
    QString name;
    QString platform;
    QString appVersion;
    bool pushEnabled = false;
    std::optional<double> mutedUntil; // milliseconds since 1970, as received
    std::optional<QDateTime> lastSeenAt;
    QDateTime createdAt;

    static PairedDevice fromAnswer(const Answer &device);

    MuteOption muteOption(const QDateTime &now) const { return muteOptionFor(mutedUntil, now); }
    // The end of a mute until today's or this month's end; none when not muted or muted for good.
    std::optional<QDateTime> mutedUntilDate(const QDateTime &now) const;

    friend bool operator==(const PairedDevice &, const PairedDevice &) = default;
};

// One push alert the service has scheduled for the reset of a usage quota. A plain value.
struct ScheduledAlert
{
    using Answer = OrvellaAPI::FetchUserDevicesQuery::Data::FetchUser::ScheduledJobs::Edge;

    QString id;          // also what cancels it
    QString type;
    QString resetType;   // "seven_day" names the weekly window
    qint64 utilization = 0;
    std::optional<QDateTime> firesAt;
    QString state;

    static ScheduledAlert fromAnswer(const Answer &edge);

    friend bool operator==(const ScheduledAlert &, const ScheduledAlert &) = default;
};

// The paired phones and the scheduled alerts, both in the service's order.
struct PairedDevicesData
{
    std::vector<PairedDevice> devices;
    std::vector<ScheduledAlert> alerts;

    friend bool operator==(const PairedDevicesData &, const PairedDevicesData &) = default;
};
