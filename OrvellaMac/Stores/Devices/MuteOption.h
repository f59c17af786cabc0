#pragma once

#include "API/DeviceMute.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// How long a paired phone stays muted, and the conversion between that choice and the
// service's mute timestamp (milliseconds since 1970). The calendar is that of `now`: its date
// and its time zone.
using MuteOption = OrvellaAPI::MuteOption;

inline constexpr std::array<MuteOption, 4> allMuteOptions = {
    MuteOption::active, MuteOption::untilEndOfToday, MuteOption::untilEndOfMonth, MuteOption::permanently};

// "active", "untilEndOfToday", "untilEndOfMonth", "permanently".
QString muteOptionRawValue(MuteOption option);
std::optional<MuteOption> muteOptionFromRawValue(const QString &raw);

// The timestamp to send for the option at `now`; none (sent as null) for active.
std::optional<double> muteOptionMutedUntil(MuteOption option, const QDateTime &now);
// The option a phone's mute timestamp stands for at `now`: active when there is none or it has
// passed, then permanently from the year 9999 on, then the end of today, then the end of this
// month, and permanently for anything later.
MuteOption muteOptionFor(std::optional<double> mutedUntil, const QDateTime &now);
