/*
 * Decodes the coding-agents answer into a CodingAgentStats value: token and cost series with fresh
 * ids, the language breakdown, and Claude and Codex block usage. isEmpty falls back to
 * RateLimitSnapshot, so running quotas alone keep a range from being empty. inTimeZone re-dates
 * the daily points for display.
 */
#include "CodingAgentStats.h"

#include "Core/JsonNumber.h"

#include "RateLimitSnapshot.h"

#include "Core/Formatters.h"

#include <cmath>
#include <limits>

namespace {

QDateTime dateOrNow(const QString &text, const QDateTime &now)
{
    return parseISO8601Date(text).value_or(now);
}

} // namespace

qint64 tokenCount(double value)
{
    return integerClamped<qint64>(value);
}

CodingAgentStats::CodingAgentStats(const Answer &answer, const QDateTime &now)
{
    const auto user = answer.fetchUser();
    const auto otel = user.aiCodeOtel();
    detail = user.activity().rangeStats().codingAgentDetail();

    for (const auto &day : detail.dailyTokens()) {
        // Cache reads and cache writes are summed into input before the conversion, so the series'
        // input value includes them.
        const double input = day.inputTokens() + day.cacheReadTokens() + day.cacheCreationTokens();
        dailyTokens.append(CodingAgentDailyTokens{QUuid::createUuid(), dateOrNow(day.date(), now), tokenCount(input),
                                                  tokenCount(day.outputTokens())});
    }
    for (const auto &day : detail.dailyCosts())
        dailyCosts.append(CodingAgentDailyCost{QUuid::createUuid(), dateOrNow(day.date(), now), day.costUsd()});

    languageBreakdown = otel.analytics().topLanguages();
    blockUsage = otel.anthropicBlockUsage();
    if (const auto codex = otel.codexBlockUsage())
        codexBlockUsage = CodexBlockUsage(*codex);
}

bool CodingAgentStats::isEmpty(const QDateTime &now) const
{
    const double tokens = detail.totalInputTokens() + detail.totalOutputTokens() + detail.totalCacheReadTokens()
                          + detail.totalCacheCreationTokens();
    if (tokens != 0 || detail.totalCost() != 0)
        return false;
    return !RateLimitSnapshot(*this, now).hasAnyQuota();
}

CodingAgentStats CodingAgentStats::inTimeZone(const QTimeZone &zone) const
{
    const auto moved = [&zone](const QDateTime &date) {
        // The UTC calendar day is kept and midnight is rebuilt in zone; when that midnight is not
        // valid in zone, the original date is kept instead.
        const QDateTime midnight(date.toUTC().date(), QTime(0, 0), zone);
        return midnight.isValid() ? midnight : date;
    };
    CodingAgentStats copy = *this;
    for (auto &point : copy.dailyTokens) {
        point.date = moved(point.date);
        // Each moved point gets a new id, so the copy's points share no id with this value's
        // points.
        point.id = QUuid::createUuid();
    }
    for (auto &point : copy.dailyCosts) {
        point.date = moved(point.date);
        point.id = QUuid::createUuid();
    }
    return copy;
}
