/*
 * Builds small JSON answers shaped like the coding-agent statistics query and parses them into
 * CodingAgentStats for widget tests. The leaf helpers (model, language, credits, codexWindow) feed
 * the mid-level ones (detail, claude, codex). data then nests everything under fetchUser, and
 * stats parses the result. Every timestamp is derived from the fixed clock now, so ages, reset
 * times and update texts come out the same on every run.
 */
#pragma once

#include "Stores/CodingAgent/CodingAgentStats.h"
#include "ScreenshotAppearance.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

// Small answers of the coding agents' statistics for the dashboard's widget tests.
namespace CodingAgentTestData {

// The one fixed UTC clock. Every helper and test measures from it, and stats parses against it.
inline const QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);

inline QString iso(const QDateTime &time)
{
    // Every timestamp helper goes through this, so all answer strings share one ISO form with
    // milliseconds in UTC.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// The percentage field is always 0 here, and cost defaults to 1. Widgets that show shares must
// work them out from the token counts.
inline QJsonObject model(const QString &name, double input, double output, double cost = 1)
{
    return QJsonObject{{"model", name}, {"inputTokens", input}, {"outputTokens", output}, {"totalCost", cost},
                       {"percentage", 0}};
}

inline QJsonObject language(const QString &name, qint64 count, double percentage)
{
    return QJsonObject{{"language", name}, {"count", count}, {"percentage", percentage}};
}

// Fields are in declaration order, so aggregate initialisation such as Totals{1000, 10, 10, 10}
// sets input, output, cacheRead and cacheWrite in that order.
struct Totals
{
    double input = 0;
    double output = 0;
    double cacheRead = 0;
    double cacheWrite = 0;
    double reasoning = 0;
    double cost = 0;
    double linesAdded = 0;
    double linesRemoved = 0;
    double efficiency = 0;
};

inline QJsonObject detail(const Totals &totals, const QJsonArray &models = {}, const QList<double> &dailyCosts = {})
{
    QJsonArray costs;
    // Costs are dated backwards so the last one falls on the day before now. With three costs,
    // index 0 gets now minus 3 days (0 − 3) and index 2 gets now minus 1 day.
    for (qsizetype index = 0; index < dailyCosts.size(); ++index)
        costs.append(QJsonObject{{"date", iso(now.addDays(index - dailyCosts.size()))}, {"costUsd", dailyCosts[index]}});
    // Daily tokens and daily code changes are always empty arrays.
    return QJsonObject{
        {"totalInputTokens", totals.input}, {"totalOutputTokens", totals.output},
        {"totalCacheReadTokens", totals.cacheRead}, {"totalCacheCreationTokens", totals.cacheWrite},
        {"totalReasoningTokens", totals.reasoning}, {"totalCost", totals.cost},
        {"totalLinesAdded", totals.linesAdded}, {"totalLinesRemoved", totals.linesRemoved},
        {"aiEfficiencyScore", totals.efficiency}, {"dailyTokens", QJsonArray{}}, {"dailyCosts", costs},
        {"dailyCodeChanges", QJsonArray{}}, {"modelBreakdown", models},
    };
}

// The reset times are QJsonValue so a test can pass either an ISO string or null, which is the
// default for the seven-day window. updatedAt is always ten minutes before now.
inline QJsonObject claude(const QJsonValue &fiveHourResetsAt, qint64 fiveHourUsed,
                          const QJsonValue &sevenDayResetsAt = QJsonValue(), qint64 sevenDayUsed = 0)
{
    return QJsonObject{{"fiveHourUtilization", fiveHourUsed}, {"fiveHourResetsAt", fiveHourResetsAt},
                       {"sevenDayUtilization", sevenDayUsed}, {"sevenDayResetsAt", sevenDayResetsAt},
                       {"updatedAt", iso(now.addSecs(-600))}};
}

// By default a window lasts 300 minutes and its reset time is null.
inline QJsonObject codexWindow(const QString &limitId, qint64 used, const QString &name = {}, qint64 minutes = 300,
                               const QJsonValue &resetsAt = QJsonValue())
{
    return QJsonObject{{"limitId", limitId}, {"limitName", name}, {"usagePercentage", used},
                       {"resetsAt", resetsAt}, {"windowDurationMinutes", minutes}};
}

inline QJsonObject codex(const QJsonArray &windows, const QString &plan = QStringLiteral("plus"),
                         const QJsonValue &credits = QJsonValue())
{
    // updatedAt is always two days before now, which the update-time test relies on.
    return QJsonObject{{"windows", windows}, {"plan", plan}, {"credits", credits},
                       {"updatedAt", iso(now.addDays(-2))}};
}

inline QJsonObject credits(bool hasCredits, bool unlimited, const QString &balance)
{
    return QJsonObject{{"hasCredits", hasCredits}, {"unlimited", unlimited}, {"balance", balance}};
}

// The data object of an answer.
inline QJsonObject data(const QJsonObject &codingAgentDetail, const QJsonValue &anthropic = QJsonValue(),
                        const QJsonValue &codexUsage = QJsonValue(), const QJsonArray &languages = {})
{
    // The languages sit two levels down, under analytics.topLanguages.
    const QJsonObject otel{{"anthropicBlockUsage", anthropic}, {"codexBlockUsage", codexUsage},
                           {"analytics", QJsonObject{{"topLanguages", languages}}}};
    // The detail goes under fetchUser.activity.rangeStats.codingAgentDetail, next to aiCodeOtel.
    // The user id is a fixed value.
    return QJsonObject{{"fetchUser", QJsonObject{{"id", 1842}, {"aiCodeOtel", otel},
                                                 {"activity", QJsonObject{{"rangeStats", QJsonObject{
                                                                                             {"codingAgentDetail",
                                                                                              codingAgentDetail}}}}}}}};
}

inline CodingAgentStats stats(const QJsonObject &codingAgentDetail, const QJsonValue &anthropic = QJsonValue(),
                              const QJsonValue &codexUsage = QJsonValue(), const QJsonArray &languages = {})
{
    // Parses the built answer with now as the reference time, so quotas whose reset is before now
    // are judged against the same clock.
    return CodingAgentStats(CodingAgentStats::Answer(data(codingAgentDetail, anthropic, codexUsage, languages)), now);
}

} // namespace CodingAgentTestData
