// The AI assistant's answers of the service double. FetchAiQueryHistory pages 120 queries,
// newest first, by "pagination.lastId" (queries with a smaller id) and "pagination.limit"
// (50, 50 and 20 for the client's pages); the first is the fixture's query. FetchAiQueryDetail
// answers by "id": the fixture's query, a failed call without an answer (kFailedQueryId), null
// for a query that is gone (kMissingQueryId), and a detail made from the history for the rest.
// FetchUserAiUsage answers the fixture's month (December 2026) and a month without any call
// for every other "timeRange.startTime", each with the account's balance as FetchUserProfile has it.

#include "BuiltInHandlers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace {

constexpr int kQueryCount = 120;
constexpr qint64 kNewestQueryId = 3310;
constexpr qint64 kFailedQueryId = 3300;
constexpr qint64 kMissingQueryId = 3299;
constexpr double kNewestCreatedAt = 1797222600000.0;

const char *const kPrompts[] = {
    "find files larger than 100MB changed this week", "undo the last commit but keep the changes",
    "show which process listens on port 8080", "delete all merged local branches",
    "tail the payments-api logs in staging", "compress the build folder into a dated tarball",
    "list docker images older than a month", "rename every .jpeg to .jpg in this folder",
};
const char *const kModels[] = {"gpt-5-mini", "claude-haiku-4-5"};

QJsonObject queryEdge(int index, const QJsonObject &fixtureFirst)
{
    if (index == 0 && !fixtureFirst.isEmpty())
        return fixtureFirst;
    const qint64 id = kNewestQueryId - index;
    const bool failed = id == kFailedQueryId || index % 11 == 4;
    return QJsonObject{
        {"__typename", "AIQueryEdge"},
        {"id", id},
        {"createdAt", kNewestCreatedAt - double(index) * 5400000.0},
        {"query", QString::fromUtf8(kPrompts[index % 8])},
        {"aiCall", QJsonObject{{"__typename", "AICall"},
                               {"id", 54000 + id},
                               {"callId", QStringLiteral("call_%1").arg(id, 16, 16, QLatin1Char('0'))},
                               {"status", failed ? "fail" : "success"},
                               {"duration", failed ? 30000 : 400 + (index * 137) % 2600},
                               {"aiModelName", kModels[index % 2]}}},
    };
}

QJsonObject firstFixtureEdge(const ServiceDouble &service)
{
    const QJsonArray edges = service.fixture(QStringLiteral("FetchAiQueryHistory"))
                                 .value("data").toObject().value("fetchUser").toObject()
                                 .value("aiQueryHistory").toObject().value("edges").toArray();
    return edges.isEmpty() ? QJsonObject() : edges.first().toObject();
}

QJsonObject userAnswer(const char *field, const QJsonValue &value)
{
    return ServiceDoubleHandlers::dataAnswer(
        QStringLiteral("fetchUser"), QJsonObject{{"__typename", "User"}, {"id", 1842}, {QLatin1String(field), value}});
}

const ServiceDoubleHandlers::Registration history("FetchAiQueryHistory", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonObject pagination = call.variables.value(QStringLiteral("pagination")).toObject();
    const qint64 lastId = pagination.value(QStringLiteral("lastId")).toInteger(0);
    const qint64 limit = pagination.value(QStringLiteral("limit")).toInteger(50);
    const QJsonObject first = firstFixtureEdge(call.service);
    QJsonArray edges;
    for (int index = 0; index < kQueryCount && edges.size() < limit; ++index) {
        const QJsonObject edge = queryEdge(index, first);
        if (lastId == 0 || edge.value(QStringLiteral("id")).toInteger() < lastId)
            edges.append(edge);
    }
    return userAnswer("aiQueryHistory", QJsonObject{{"__typename", "AIQueryConnection"},
                                                    {"count", kQueryCount},
                                                    {"edges", edges}});
});

const ServiceDoubleHandlers::Registration detail("FetchAiQueryDetail", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const qint64 id = call.variables.value(QStringLiteral("id")).toInteger();
    if (id == kMissingQueryId)
        return userAnswer("aiQueryHistoryItem", QJsonValue::Null);
    const QJsonObject fixture = call.service.fixture(call.operationName);
    const QJsonObject fixtureItem = fixture.value("data").toObject().value("fetchUser").toObject()
                                        .value("aiQueryHistoryItem").toObject();
    if (id == fixtureItem.value(QStringLiteral("id")).toInteger())
        return fixture;
    const int index = int(kNewestQueryId - id);
    if (index < 0 || index >= kQueryCount)
        return userAnswer("aiQueryHistoryItem", QJsonValue::Null);
    const QJsonObject edge = queryEdge(index, {});
    QJsonObject aiCall = edge.value(QStringLiteral("aiCall")).toObject();
    const bool failed = aiCall.value(QStringLiteral("status")).toString() == QLatin1String("fail");
    aiCall.insert(QStringLiteral("errorMsg"), failed ? QStringLiteral("quota") : QString());
    aiCall.insert(QStringLiteral("credits"), failed ? 0.0 : 0.25);
    aiCall.insert(QStringLiteral("callType"), QStringLiteral("command_suggest"));
    aiCall.insert(QStringLiteral("createdAt"), edge.value(QStringLiteral("createdAt")));
    QJsonObject item{
        {"__typename", "AIQuery"}, {"id", id}, {"createdAt", edge.value(QStringLiteral("createdAt"))},
        {"query", edge.value(QStringLiteral("query"))},
        {"response", failed ? QString() : QStringLiteral("echo done")},
        {"shell", "zsh"}, {"osName", "macOS 26.1"}, {"pwd", "/Users/alice/src/app"},
        {"hostname", "maya-mbp.local"}, {"ipAddress", "84.143.20.17"},
        {"country", "DE"}, {"region", ""}, {"city", "Berlin"}, {"aiCall", aiCall}};
    return userAnswer("aiQueryHistoryItem", item);
});

// The account's one credit balance: the profile's, with the bonus of the credit packs bought
// (BillingHandlers.cpp keeps that count in the "billing" state), as Plan & Billing shows it.
QJsonObject accountBalance(ServiceDouble::OperationCall &call)
{
    const QJsonObject profile = call.service.fixture(QStringLiteral("FetchUserProfile"))
                                    .value("data").toObject().value("fetchUser").toObject()
                                    .value("creditBalance").toObject();
    QJsonObject balance{{"__typename", "CreditState"}};
    for (const char *field : {"monthlyQuota", "monthlyUsed", "bonusBalance"})
        balance.insert(QLatin1String(field), profile.value(QLatin1String(field)));
    balance.insert("bonusBalance", balance.value("bonusBalance").toDouble()
                                       + call.state.value(QStringLiteral("bonusAdded")).toDouble());
    return balance;
}

const ServiceDoubleHandlers::Registration usage("FetchUserAiUsage", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QString start = call.variables.value(QStringLiteral("timeRange")).toObject()
                              .value(QStringLiteral("startTime")).toString();
    // The start of a local month lies within a day of the month's first UTC instant.
    const QDate month = QDateTime::fromString(start, Qt::ISODate).addDays(1).date();
    QJsonObject user{{"__typename", "User"}, {"id", 1842}, {"aiCallsDaily", QJsonArray()}, {"aiCalls", QJsonArray()}};
    if (month.year() == 2026 && month.month() == 12) // the fixture's month
        user = call.service.fixture(call.operationName).value("data").toObject().value("fetchUser").toObject();
    user.insert("creditBalance", accountBalance(call));
    return ServiceDoubleHandlers::dataAnswer(QStringLiteral("fetchUser"), user);
}, "billing");

} // namespace
