/*
 * Builds the FetchUserHosts query for a user, awaits it from the GraphQL client, and splits the
 * returned edges by the 30-day rule against the injected clock or, without one, UTC now.
 */
#include "HostsLoader.h"

#include "Stores/StoreError.h"
#include "Stores/UserQuery.h"

HostsLoader::HostsLoader(GraphQLClient &client, Clock clock)
    : m_client(&client)
    , m_clock(std::move(clock))
{
}

QCoro::Task<std::optional<HostsData>> HostsLoader::fetch(qint64 userId, FetchPolicy policy,
                                                         std::stop_token stop) const
{
    auto query = userQuery<OrvellaAPI::FetchUserHostsQuery>(userId);
    query.filter = nullptr;
    // Copied before the await, so nothing of the loader is read after the coroutine resumes.
    const Clock clock = m_clock;
    auto fetch = m_client->fetch(query, cachePolicy(policy), std::move(stop));
    const auto data = co_await std::move(fetch);
    QList<HostsData::HostEdge> edges = data.fetchUser().hosts().edges();
    if (edges.isEmpty())
        co_return std::nullopt;
    const QDateTime now = clock ? clock() : QDateTime::currentDateTimeUtc();
    co_return HostsData::split(std::move(edges), now);
}
