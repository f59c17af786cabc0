/*
 * Turns a device mute choice into the mutedUntil that is sent. mutedUntilMilliseconds picks the
 * end instant, muteDeviceInput wraps it in the input, and isPermanentMute reads a stored value
 * back against the same constant.
 */
#include "DeviceMute.h"

#include <QTimeZone>

namespace OrvellaAPI {

namespace {

double endOfDayMilliseconds(QDate date, const QDateTime &now)
{
    const QDateTime end(date, QTime(23, 59, 59), now.timeZone());
    return double(end.toMSecsSinceEpoch());
}

} // namespace

std::optional<double> mutedUntilMilliseconds(MuteOption option, const QDateTime &now)
{
    const QDate today = now.date();
    switch (option) {
    case MuteOption::active:
        return std::nullopt;
    case MuteOption::untilEndOfToday:
        return endOfDayMilliseconds(today, now);
    case MuteOption::untilEndOfMonth:
        // daysInMonth gives the last day of the month, so February 2024 ends on the 29th at
        // 23:59:59.
        return endOfDayMilliseconds(QDate(today.year(), today.month(), today.daysInMonth()), now);
    case MuteOption::permanently:
        return permanentMuteMilliseconds;
    }
    return std::nullopt;
}

MuteDeviceInput muteDeviceInput(qint32 deviceId, MuteOption option, const QDateTime &now)
{
    const auto until = mutedUntilMilliseconds(option, now);
    // An unmute becomes an explicit JSON null rather than an omitted field.
    return MuteDeviceInput{deviceId, until ? Nullable<double>(*until) : Nullable<double>(nullptr)};
}

bool isPermanentMute(double mutedUntil)
{
    return mutedUntil >= permanentMuteMilliseconds;
}

} // namespace OrvellaAPI
