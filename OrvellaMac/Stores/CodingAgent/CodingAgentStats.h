#pragma once

#include "CodexUsage.h"

#include "API/Operations/FetchActivityCodingAgents.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>
#include <QUuid>

#include <optional>

// One day of the token series: input counts cache reads and cache writes as input.
struct CodingAgentDailyTokens
{
    QUuid id;
    QDateTime date;
    qint64 inputTokens = 0;
    qint64 outputTokens = 0;
};

// One day of the cost series, in US dollars.
struct CodingAgentDailyCost
{
    QUuid id;
    QDateTime date;
    double costUsd = 0;
};

// One range of the coding agents' statistics as the dashboard shows it. A plain value.
struct CodingAgentStats
{
    using Answer = OrvellaAPI::FetchActivityCodingAgentsQuery::Data;
    using Detail = Answer::FetchUser::Activity::RangeStats::CodingAgentDetail;
    using TopLanguage = Answer::FetchUser::AiCodeOtel::Analytics::TopLanguage;
    using AnthropicBlockUsage = Answer::FetchUser::AiCodeOtel::AnthropicBlockUsage;
    using Clock = QDateTime (*)();

    Detail detail{QJsonObject{}};
    QList<CodingAgentDailyTokens> dailyTokens;
    QList<CodingAgentDailyCost> dailyCosts;
    QList<TopLanguage> languageBreakdown;
    std::optional<AnthropicBlockUsage> blockUsage;
    std::optional<CodexBlockUsage> codexBlockUsage;

    CodingAgentStats() = default;
    // Decodes the answer; a daily date that does not parse is dated `now`.
    explicit CodingAgentStats(const Answer &answer, const QDateTime &now = QDateTime::currentDateTimeUtc());

    // Nothing to show: no tokens (reasoning aside), no cost and no quota running at `now`.
    bool isEmpty(const QDateTime &now = QDateTime::currentDateTimeUtc()) const;

    // A copy whose daily points sit at local midnight in `zone` of the UTC calendar day they
    // were sent for, so a day the service cut in UTC is drawn on that same day anywhere.
    CodingAgentStats inTimeZone(const QTimeZone &zone) const;
};

// A token count from the service as a whole number: truncated, with a count that is not finite
// or does not fit 64 bits clamped (NaN gives 0).
qint64 tokenCount(double value);
