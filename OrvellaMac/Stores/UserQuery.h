#pragma once

#include "StoreError.h"

#include <optional>

// A query of one user's data for the signed-in user: named by id, never by login. The id must
// fit the service's 32-bit Int: an id outside it throws (see int32OrThrow) and nothing is sent.
template<typename Query>
Query userQuery(qint64 userId)
{
    Query query;
    query.id = int32OrThrow(userId);
    query.login = nullptr;
    return query;
}

// The same for an id the keychain may not have held: without one it throws noUserError().
template<typename Query>
Query userQuery(std::optional<qint64> userId)
{
    if (!userId)
        throw noUserError();
    return userQuery<Query>(*userId);
}
