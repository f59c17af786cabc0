// The user's API tokens in the service double ("openTokens" state): FetchUserOpenTokens lists
// the fixture's tokens with the ones CreateOpenToken made first and without the ones
// RevokeOpenToken revoked. A new token gets the next id and a secret of its own, which only the
// creation answers with, as the service does.

#include "BuiltInHandlers.h"
#include "FixtureList.h"

#include <QDateTime>

namespace OpenTokenHandlers {
namespace {

const FixtureList kTokens(QStringLiteral("FetchUserOpenTokens"), {"data", "fetchUser", "openToken", "edges"},
                          QStringLiteral("tokens"));

const ServiceDoubleHandlers::Registration fetchTokens("FetchUserOpenTokens", kTokens.listing(), "openTokens");

const ServiceDoubleHandlers::Registration createToken("CreateOpenToken", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonObject args = call.variables.value("args").toObject();
    const qint64 id = kTokens.nextId(call.service, call.state);
    const QJsonObject listed{{"__typename", "OpenToken"},
                             {"id", id},
                             {"name", args.value("name").toString()},
                             {"description", args.value("description").toString()},
                             {"expireAt", args.value("expireAt").isDouble() ? args.value("expireAt") : QJsonValue(0)},
                             {"countries", QJsonArray{}},
                             {"lastUsedCliVersion", ""},
                             {"lastUsedAt", 0},
                             {"createdAt", QDateTime::currentSecsSinceEpoch()}};
    kTokens.add(call.state, listed);
    QJsonObject created = listed;
    created.insert("token", QStringLiteral("orv_live_double_%1").arg(id, 16, 10, QLatin1Char('0')));
    return ServiceDoubleHandlers::dataAnswer("createOpenToken", created);
}, "openTokens");

const ServiceDoubleHandlers::Registration revokeToken("RevokeOpenToken", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    return kTokens.removal(call, call.variables.value("id"), QStringLiteral("revokeOpenToken"), QStringLiteral("Token not found"));
}, "openTokens");

} // namespace
} // namespace OpenTokenHandlers
