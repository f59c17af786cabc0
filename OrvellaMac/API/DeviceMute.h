#pragma once

#include "API/Schema/InputObjects.h"

#include <QDateTime>

#include <optional>

// The mute choices of the paired-phone settings and the mutedUntil each one sends.
namespace OrvellaAPI {

enum class MuteOption { active, untilEndOfToday, untilEndOfMonth, permanently };

// Milliseconds since 1970 of the start of the year 9999 UTC: a mute "for good". A mutedUntil at
// or after it reads back as permanent.
inline constexpr double permanentMuteMilliseconds = 253370764800000.0;

// The end of the mute in milliseconds since 1970, or none to unmute (sent as null): today at
// 23:59:59, or the last second of this month, in the time zone of `now`.
std::optional<double> mutedUntilMilliseconds(MuteOption option, const QDateTime &now);
MuteDeviceInput muteDeviceInput(qint32 deviceId, MuteOption option, const QDateTime &now);
bool isPermanentMute(double mutedUntil);

} // namespace OrvellaAPI
