/*
 * Sums today's input and output tokens and cost from the daily rows of a coding agents' answer,
 * matching each row by the text of its date.
 */
#include "TodaySpendCalculator.h"

namespace TodaySpendCalculator {

Spend spend(const CodingAgentStats::Answer &answer, const QDateTime &now, const QTimeZone &zone)
{
    // The day is taken in `zone`, so near midnight it can differ from the day in UTC.
    const QDate day = now.toTimeZone(zone).date();
    const QString prefix = QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
    const auto detail = answer.fetchUser().activity().rangeStats().codingAgentDetail();
    Spend result;
    for (const auto &row : detail.dailyTokens()) {
        // startsWith also matches rows whose date text carries a time after the day.
        if (row.date().startsWith(prefix))
            result.tokens += tokenCount(row.inputTokens()) + tokenCount(row.outputTokens());
    }
    for (const auto &row : detail.dailyCosts()) {
        if (row.date().startsWith(prefix))
            result.costUsd += row.costUsd();
    }
    return result;
}

} // namespace TodaySpendCalculator
