/*
 * Converts mute options to and from their raw texts, and between options and the service's mute
 * timestamps; the calendar arithmetic itself is left to OrvellaAPI's mutedUntilMilliseconds and
 * isPermanentMute.
 */
#include "MuteOption.h"

#include "Core/EnumFromText.h"

namespace {

constexpr std::array<const char *, 4> rawValues = {"active", "untilEndOfToday", "untilEndOfMonth", "permanently"};

} // namespace

QString muteOptionRawValue(MuteOption option)
{
    // Indexes by the enum's numeric value, so rawValues has to stay in the enum's order.
    return QString::fromLatin1(rawValues[size_t(option)]);
}

std::optional<MuteOption> muteOptionFromRawValue(const QString &raw)
{
    return enumFromText(allMuteOptions, muteOptionRawValue, raw);
}

std::optional<double> muteOptionMutedUntil(MuteOption option, const QDateTime &now)
{
    return OrvellaAPI::mutedUntilMilliseconds(option, now);
}

MuteOption muteOptionFor(std::optional<double> mutedUntil, const QDateTime &now)
{
    // A timestamp equal to now counts as passed and gives active.
    if (!mutedUntil || *mutedUntil <= double(now.toMSecsSinceEpoch()))
        return MuteOption::active;
    if (OrvellaAPI::isPermanentMute(*mutedUntil))
        return MuteOption::permanently;
    // Bounds are compared with <=, so a mute ending exactly at today's end reads as
    // untilEndOfToday, and one ending later this month reads as untilEndOfMonth; both dereferences
    // take a value from mutedUntilMilliseconds for these two options.
    if (*mutedUntil <= *OrvellaAPI::mutedUntilMilliseconds(MuteOption::untilEndOfToday, now))
        return MuteOption::untilEndOfToday;
    if (*mutedUntil <= *OrvellaAPI::mutedUntilMilliseconds(MuteOption::untilEndOfMonth, now))
        return MuteOption::untilEndOfMonth;
    // A mute beyond this month's end that is not of the permanent kind still reads as permanently.
    return MuteOption::permanently;
}
