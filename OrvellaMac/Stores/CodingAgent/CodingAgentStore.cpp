/*
 * Loads the coding-agent dashboard's data through the GraphQL client: statistics resources per
 * range of days, built by makeStatsResource, and one recent-sessions resource. Each fetch asks the
 * user-id provider first and throws an Unauthorized StoreError without an id. A statistics load
 * reads the clock once and builds an ActivityWindow in the system zone. It then runs the query,
 * decodes the answer and re-dates it in that same zone. refresh starts both loads before awaiting
 * either.
 */
#include "CodingAgentStore.h"

#include "Core/Cancellation.h"
#include "Services/GraphQLClient.h"
#include "Stores/Sessions/RecentSessions.h"
#include "Stores/StoreError.h"

#include <QCoreApplication>

using namespace OrvellaAPI;

namespace {

qint64 requireUserId(const CodingAgentStore::UserIdProvider &provider)
{
    // An empty provider counts the same as one that returns no id.
    if (const std::optional<qint64> id = provider ? provider() : std::nullopt)
        return *id;
    throw StoreError(QCoreApplication::translate("CodingAgentStore",
                                                 "No user information available. Please sign in again."),
                     StoreError::Kind::Unauthorized);
}

} // namespace

QCoro::Task<CodingAgentStats::Answer> fetchCodingAgentsData(qint64 userId, ActivityWindow window, FetchPolicy policy,
                                                            GraphQLClient &client, std::stop_token stop)
{
    FetchActivityCodingAgentsQuery query;
    // The query's id field is 32-bit, so a larger id throws here.
    query.id = int32OrThrow(userId);
    const QJsonObject filter = window.activityFilter();
    query.filter.since = filter.value(QStringLiteral("since")).toString();
    query.filter.until = filter.value(QStringLiteral("until")).toString();
    // The timezone is set only when the window's filter carries one; otherwise the query's field
    // is left untouched.
    if (filter.contains(QStringLiteral("timezone")))
        query.filter.timezone = filter.value(QStringLiteral("timezone")).toString();
    // The analytics filter takes only since and until, never a timezone.
    const QJsonObject analytics = window.aiCodeAnalyticsFilter();
    query.analyticsFilter.since = analytics.value(QStringLiteral("since")).toString();
    query.analyticsFilter.until = analytics.value(QStringLiteral("until")).toString();
    co_return co_await client.fetch(std::move(query), cachePolicy(policy), stop);
}

CodingAgentStore::CodingAgentStore(GraphQLClient &client, UserIdProvider userId, Clock now, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_userId(std::move(userId))
    , m_now(std::move(now))
    , m_stats(firstRangeDays, [this](const int &days) { return makeStatsResource(days); }, this)
    , m_recentSessions(
          QStringLiteral("RecentSessionSummary"),
          [](const std::vector<RecentSessionSummary> &sessions) { return sessions.empty(); },
          // Captures the client and the provider, not the store. The policy is not passed on:
          // the recent sessions are always asked of the service.
          [&client, provider = m_userId](FetchPolicy,
                                         std::stop_token stop) -> QCoro::Task<std::optional<std::vector<RecentSessionSummary>>> {
              const qint64 id = requireUserId(provider);
              co_return co_await fetchRecentSessions(id, recentSessionLimit, client, stop);
          },
          this)
{
}

std::unique_ptr<CodingAgentStore::Stats::Resource> CodingAgentStore::makeStatsResource(int days)
{
    // Copied into locals so the lambdas capture the clock and the client, not the store.
    const Clock now = m_now;
    GraphQLClient &client = m_client;
    return std::make_unique<Stats::Resource>(
        QStringLiteral("CodingAgentStats"),
        [now](const CodingAgentStats &stats) { return stats.isEmpty(now()); },
        [&client, provider = m_userId, now, days](FetchPolicy policy,
                                                  std::stop_token stop) -> QCoro::Task<std::optional<CodingAgentStats>> {
            const qint64 id = requireUserId(provider);
            // Checked before the request: an id outside 32 bits fails here, not at the service.
            int32OrThrow(id);
            // loadedAt is read once and used both for the window and for dating days whose date
            // does not parse, so the two agree on now.
            const QDateTime loadedAt = now();
            const QTimeZone zone = QTimeZone::systemTimeZone();
            ActivityWindow window = ActivityWindow::lastDays(days, loadedAt, zone);
            const CodingAgentStats::Answer answer = co_await fetchCodingAgentsData(id, std::move(window), policy,
                                                                                  client, stop);
            // Ends the load here when a stop was requested during the query, before any decoding.
            throwIfCancelled(stop);
            co_return CodingAgentStats(answer, loadedAt).inTimeZone(zone);
        },
        this);
}

QCoro::Task<> CodingAgentStore::refresh()
{
    // Both loads start before either is awaited.
    QCoro::Task<> stats = m_stats.current().refresh();
    QCoro::Task<> sessions = m_recentSessions.refresh();
    co_await std::move(stats);
    co_await std::move(sessions);
}

QCoro::Task<> CodingAgentStore::loadRecentSessionsIfNeeded()
{
    if (m_recentSessions.lastUpdated())
        co_return;
    co_await m_recentSessions.loadCached();
}

#include "moc_CodingAgentStore.cpp"
