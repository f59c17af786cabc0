#include "HostsLoader.h"

#include "Stores/StoreError.h"

HostsLoader::HostsLoader(GraphQLClient &client, Clock clock)
    : m_client(&client)
    , m_clock(std::move(clock))
{
}

QCoro::Task<std::optional<HostsData>> HostsLoader::fetch(qint64 userId, FetchPolicy policy,
                                                         std::stop_token stop) const
{
    OrvellaAPI::FetchUserHostsQuery query;
    query.id = int32OrThrow(userId);
    query.login = nullptr;
    query.filter = nullptr;
    const Clock clock = m_clock;
    auto fetch = m_client->fetch(query, cachePolicy(policy), std::move(stop));
    const auto data = co_await std::move(fetch);
    QList<HostsData::HostEdge> edges = data.fetchUser().hosts().edges();
    if (edges.isEmpty())
        co_return std::nullopt;
    const QDateTime now = clock ? clock() : QDateTime::currentDateTimeUtc();
    co_return HostsData::split(std::move(edges), now);
}
