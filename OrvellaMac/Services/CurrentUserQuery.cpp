#include "CurrentUserQuery.h"

#include "Core/Narrowing.h"
#include "GraphQLClient.h"
#include "JsonFields.h"

#include <stdexcept>

namespace CurrentUserQuery {

namespace {

constexpr QLatin1StringView document(
    "query FetchCurrentUser($id: Int, $login: String) { fetchUser(id: $id, login: $login) { __typename id avatar "
    "name email login url planEndAt isAdmin createdAt preference { __typename language timezone timezoneOffset } "
    "aggregated { __typename hourlyCountInLast7Days dailyCountInLast7Days topMainCommandsInLast7Days { __typename "
    "command count trend avgDuration } hostsInLast7Days { __typename hostname count host { __typename id alias "
    "hostname } } } } }");

} // namespace

QCoro::Task<User> load(GraphQLClient &client, qint64 userId)
{
    const std::optional<qint32> id = narrowChecked<qint32>(userId);
    if (!id)
        throw std::out_of_range("the stored user id does not fit a GraphQL Int");
    OrvellaAPI::OperationRequest request{QStringLiteral("FetchCurrentUser"), OrvellaAPI::OperationKind::Query,
                                         QString(document),
                                         QJsonObject{{QStringLiteral("id"), *id}, {QStringLiteral("login"), QJsonValue::Null}},
                                         {}};
    const QJsonObject data = co_await client.fetchData(std::move(request), CachePolicy::CacheFirst, {});
    const QJsonObject user = JsonFields::requiredObject(data, QStringLiteral("fetchUser"));
    co_return User{JsonFields::requiredInteger(user, QStringLiteral("id")),
                   JsonFields::requiredString(user, QStringLiteral("login")),
                   JsonFields::optionalString(user, QStringLiteral("email")),
                   JsonFields::optionalString(user, QStringLiteral("avatar"))};
}

} // namespace CurrentUserQuery
