#pragma once

#include "Stores/ReportPeriod.h"

#include <QDateTime>
#include <QTimeZone>

#include <functional>
#include <vector>

// What the View menu's "Previous Period" and "Next Period" act on, published by the focused
// period navigator.
struct PeriodNavigationActions
{
    bool canGoBack = true;
    bool canGoForward = false;
    std::function<void()> previous;
    std::function<void()> next;
};

// The arithmetic of the period navigator, for a shown period at a given moment: the current
// period, whether it may step forward, and the recent periods its menu lists.
namespace PeriodNavigation {

ReportPeriod currentPeriod(ReportPeriod::Kind kind, const QDateTime &now, const QTimeZone &zone);
// True while the period after `shown` has begun (its first midnight is not later than now).
bool canGoForward(const ReportPeriod &shown, const QDateTime &now, const QTimeZone &zone);
// `count` periods, most recent first, starting with the current one.
std::vector<ReportPeriod> recentPeriods(ReportPeriod::Kind kind, int count, const QDateTime &now,
                                        const QTimeZone &zone);

} // namespace PeriodNavigation
