// The coding agents' answer of the service double: FetchActivityCodingAgents answers for the
// asked window, with one daily point per day dated back from "filter.until" (the fixture's
// days repeated as needed) and totals summed from those days, so every range differs; its quota
// times move with "until".

#include "BuiltInHandlers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace {

// Builds count days ending on last, oldest first. The day at index k before last copies fixture
// day k % size, with its date set to that day at midnight UTC. Example: three fixture days, count
// 5: fixture days 1, 0, 2, 1, 0, so fixture day 0 lands on last.
QJsonArray daysBack(const QJsonArray &fixtureDays, const QDate &last, qint64 count)
{
    QJsonArray days;
    // With no fixture days the series is empty, and every total summed from it is 0.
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

// The fixture's quota times are written for an answer asked at this moment; an answer for a
// later "until" moves them along, so the quota windows stay ahead of the asker's clock.
const QDateTime fixtureMoment(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);

void shiftTime(QJsonObject &object, const QString &field, qint64 seconds)
{
    // A missing or unparsable time is left as it was.
    const QDateTime time = QDateTime::fromString(object.value(field).toString(), Qt::ISODateWithMs);
    if (time.isValid())
        object.insert(field, time.addSecs(seconds).toUTC().toString(Qt::ISODateWithMs));
}

QJsonObject shiftedQuotas(QJsonObject otel, qint64 seconds)
{
    // No shift keeps the fixture's quota times unchanged.
    if (seconds == 0)
        return otel;
    QJsonObject claude = otel.value(QStringLiteral("anthropicBlockUsage")).toObject();
    // A block the fixture lacks is not added.
    if (!claude.isEmpty()) {
        for (const char *field : {"fiveHourResetsAt", "sevenDayResetsAt", "updatedAt"})
            shiftTime(claude, QLatin1String(field), seconds);
        otel.insert(QStringLiteral("anthropicBlockUsage"), claude);
    }
    QJsonObject codex = otel.value(QStringLiteral("codexBlockUsage")).toObject();
    if (!codex.isEmpty()) {
        QJsonArray windows;
        // Each codex window's reset time moves by the same amount as the block's updatedAt.
        for (const QJsonValue &value : codex.value(QStringLiteral("windows")).toArray()) {
            QJsonObject window = value.toObject();
            shiftTime(window, QStringLiteral("resetsAt"), seconds);
            windows.append(window);
        }
        codex.insert(QStringLiteral("windows"), windows);
        shiftTime(codex, QStringLiteral("updatedAt"), seconds);
        otel.insert(QStringLiteral("codexBlockUsage"), codex);
    }
    return otel;
}

double sum(const QJsonArray &days, const char *field)
{
    double total = 0;
    // A day without the field adds 0.
    for (const QJsonValue &day : days)
        total += day.toObject().value(QLatin1String(field)).toDouble();
    return total;
}

const ServiceDoubleHandlers::Registration codingAgents(
    "FetchActivityCodingAgents", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonObject filter = call.variables.value(QStringLiteral("filter")).toObject();
        const QDateTime since = QDateTime::fromString(filter.value(QStringLiteral("since")).toString(), Qt::ISODate);
        const QDateTime until = QDateTime::fromString(filter.value(QStringLiteral("until")).toString(), Qt::ISODate);
        // An unreadable or reversed window answers nothing of its own.
        if (!since.isValid() || !until.isValid() || since > until)
            return std::nullopt;
        // The day count is the window's length rounded to whole days, at least 1. Example: 6.5
        // days gives 7, 30 days and an hour gives 30, and since equal to until gives 1.
        const qint64 count = std::max<qint64>(1, std::llround(double(since.secsTo(until)) / 86400.0));

        QJsonObject body = call.service.fixture(call.operationName);
        QJsonObject data = body.value(QStringLiteral("data")).toObject();
        QJsonObject user = data.value(QStringLiteral("fetchUser")).toObject();
        QJsonObject activity = user.value(QStringLiteral("activity")).toObject();
        QJsonObject range = activity.value(QStringLiteral("rangeStats")).toObject();
        QJsonObject detail = range.value(QStringLiteral("codingAgentDetail")).toObject();

        // The series ends on until's UTC date, whatever its time of day.
        const QDate last = until.toUTC().date();
        const QJsonArray tokens = daysBack(detail.value(QStringLiteral("dailyTokens")).toArray(), last, count);
        const QJsonArray costs = daysBack(detail.value(QStringLiteral("dailyCosts")).toArray(), last, count);
        const QJsonArray changes = daysBack(detail.value(QStringLiteral("dailyCodeChanges")).toArray(), last, count);
        detail.insert(QStringLiteral("dailyTokens"), tokens);
        detail.insert(QStringLiteral("dailyCosts"), costs);
        detail.insert(QStringLiteral("dailyCodeChanges"), changes);
        // The totals are summed from the generated days, so they always match the series the
        // client plots.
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
        // Shifted by the seconds from fixtureMoment to until. Example: an until one day later
        // moves every quota time by +86400; an earlier until moves them back.
        user.insert(QStringLiteral("aiCodeOtel"),
                    shiftedQuotas(user.value(QStringLiteral("aiCodeOtel")).toObject(), fixtureMoment.secsTo(until)));
        // Written back level by level because each nested object was taken as a copy.
        data.insert(QStringLiteral("fetchUser"), user);
        body.insert(QStringLiteral("data"), data);
        return body;
    });

} // namespace
