// The coding agents' answer of the service double: FetchActivityCodingAgents answers for the
// asked window, with one daily point per day dated back from "filter.until" (the fixture's
// days repeated as needed) and totals summed from those days, so every range differs.

#include "BuiltInHandlers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace {

QJsonArray daysBack(const QJsonArray &fixtureDays, const QDate &last, qint64 count)
{
    QJsonArray days;
    if (fixtureDays.isEmpty())
        return days;
    for (qint64 index = count - 1; index >= 0; --index) {
        QJsonObject day = fixtureDays.at(index % fixtureDays.size()).toObject();
        const QDateTime date(last.addDays(-index), QTime(0, 0), Qt::UTC);
        day.insert(QStringLiteral("date"), date.toString(Qt::ISODate));
        days.append(day);
    }
    return days;
}

double sum(const QJsonArray &days, const char *field)
{
    double total = 0;
    for (const QJsonValue &day : days)
        total += day.toObject().value(QLatin1String(field)).toDouble();
    return total;
}

const ServiceDoubleHandlers::Registration codingAgents(
    "FetchActivityCodingAgents", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonObject filter = call.variables.value(QStringLiteral("filter")).toObject();
        const QDateTime since = QDateTime::fromString(filter.value(QStringLiteral("since")).toString(), Qt::ISODate);
        const QDateTime until = QDateTime::fromString(filter.value(QStringLiteral("until")).toString(), Qt::ISODate);
        if (!since.isValid() || !until.isValid() || since > until)
            return std::nullopt;
        const qint64 count = std::max<qint64>(1, std::llround(double(since.secsTo(until)) / 86400.0));

        QJsonObject body = call.service.fixture(call.operationName);
        QJsonObject data = body.value(QStringLiteral("data")).toObject();
        QJsonObject user = data.value(QStringLiteral("fetchUser")).toObject();
        QJsonObject activity = user.value(QStringLiteral("activity")).toObject();
        QJsonObject range = activity.value(QStringLiteral("rangeStats")).toObject();
        QJsonObject detail = range.value(QStringLiteral("codingAgentDetail")).toObject();

        const QDate last = until.toUTC().date();
        const QJsonArray tokens = daysBack(detail.value(QStringLiteral("dailyTokens")).toArray(), last, count);
        const QJsonArray costs = daysBack(detail.value(QStringLiteral("dailyCosts")).toArray(), last, count);
        const QJsonArray changes = daysBack(detail.value(QStringLiteral("dailyCodeChanges")).toArray(), last, count);
        detail.insert(QStringLiteral("dailyTokens"), tokens);
        detail.insert(QStringLiteral("dailyCosts"), costs);
        detail.insert(QStringLiteral("dailyCodeChanges"), changes);
        detail.insert(QStringLiteral("totalInputTokens"), sum(tokens, "inputTokens"));
        detail.insert(QStringLiteral("totalOutputTokens"), sum(tokens, "outputTokens"));
        detail.insert(QStringLiteral("totalCacheReadTokens"), sum(tokens, "cacheReadTokens"));
        detail.insert(QStringLiteral("totalCacheCreationTokens"), sum(tokens, "cacheCreationTokens"));
        detail.insert(QStringLiteral("totalReasoningTokens"), sum(tokens, "reasoningTokens"));
        detail.insert(QStringLiteral("totalCost"), sum(costs, "costUsd"));
        detail.insert(QStringLiteral("totalLinesAdded"), sum(changes, "linesAdded"));
        detail.insert(QStringLiteral("totalLinesRemoved"), sum(changes, "linesRemoved"));

        range.insert(QStringLiteral("codingAgentDetail"), detail);
        activity.insert(QStringLiteral("rangeStats"), range);
        user.insert(QStringLiteral("activity"), activity);
        data.insert(QStringLiteral("fetchUser"), user);
        body.insert(QStringLiteral("data"), data);
        return body;
    });

} // namespace
