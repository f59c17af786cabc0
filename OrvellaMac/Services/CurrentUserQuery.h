#pragma once

#include "User.h"

#include <QCoroTask>

class GraphQLClient;

// Loads the signed-in user's profile with FetchCurrentUserQuery (cache first).
namespace CurrentUserQuery {

// Throws what the query runner throws, or std::out_of_range for an id beyond 32 bits.
QCoro::Task<User> load(GraphQLClient &client, qint64 userId);

} // namespace CurrentUserQuery
