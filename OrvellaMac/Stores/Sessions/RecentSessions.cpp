/*
 * Asks the service for the user's newest sessions, bypassing the cache, and turns each edge into a
 * RecentSessionSummary in the order received.
 */
#include "RecentSessions.h"

#include "API/ActivityPaging.h"
#include "Core/Cancellation.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

QCoro::Task<std::vector<RecentSessionSummary>> fetchRecentSessions(qint64 userId, qint64 limit, GraphQLClient &client,
                                                                   std::stop_token stop)
{
    OrvellaAPI::FetchMenuBarSessionsQuery operation;
    // The user id and limit pass through int32OrThrow before anything is sent.
    operation.id = int32OrThrow(userId);
    operation.pagination = {OrvellaAPI::ActivityPaging::firstLastId, int32OrThrow(limit)};
    const auto data = co_await client.fetch(operation, CachePolicy::NetworkOnly, stop);
    // A stop requested while the fetch ran ends the call here instead of returning the sessions.
    throwIfCancelled(stop);
    std::vector<RecentSessionSummary> sessions;
    for (const auto &edge : data.fetchUser().aiCodeOtel().sessions().edges())
        sessions.push_back(RecentSessionSummary::fromEdge(edge));
    co_return sessions;
}
