/*
 * Loads the signed-in user's profile by id through the GraphQL client, cache first, and copies its
 * fields into a User.
 */
#include "CurrentUserQuery.h"

#include "API/Operations/FetchCurrentUser.h"
#include "Core/Narrowing.h"
#include "GraphQLClient.h"

#include <stdexcept>

namespace CurrentUserQuery {

QCoro::Task<User> load(GraphQLClient &client, qint64 userId)
{
    // The query's id is 32 bits, so a stored id outside qint32's range is rejected rather than
    // truncated.
    const std::optional<qint32> id = narrowChecked<qint32>(userId);
    if (!id)
        throw std::out_of_range("the stored user id does not fit a GraphQL Int");
    OrvellaAPI::FetchCurrentUserQuery query;
    query.id = *id;
    query.login = nullptr;
    const auto data = co_await client.fetch(std::move(query), CachePolicy::CacheFirst);
    const auto user = data.fetchUser();
    co_return User{user.id(), user.login(), user.email(), user.avatar()};
}

} // namespace CurrentUserQuery
