/*
 * Computes periods from a clock reading and time zone through ReportPeriod, with no widget state.
 */
#include "PeriodNavigation.h"

ReportPeriod PeriodNavigation::currentPeriod(ReportPeriod::Kind kind, const QDateTime &now, const QTimeZone &zone)
{
    return ReportPeriod::containing(kind, now, zone);
}

bool PeriodNavigation::canGoForward(const ReportPeriod &shown, const QDateTime &now, const QTimeZone &zone)
{
    // If the shown period is the current one, the next one starts after now, so the result is
    // false.
    return shown.advanced(1).range(zone).start <= now;
}

std::vector<ReportPeriod> PeriodNavigation::recentPeriods(ReportPeriod::Kind kind, int count, const QDateTime &now,
                                                          const QTimeZone &zone)
{
    std::vector<ReportPeriod> periods;
    if (count <= 0)
        return periods;
    periods.push_back(currentPeriod(kind, now, zone));
    // Steps back one period at a time from the current one. A count of 3 gives current, previous,
    // and the one before that.
    while (int(periods.size()) < count)
        periods.push_back(periods.back().advanced(-1));
    return periods;
}
