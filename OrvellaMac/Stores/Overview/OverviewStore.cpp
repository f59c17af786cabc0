#include "OverviewStore.h"

#include "API/ActivityVariables.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

#include <QCoreApplication>

using namespace OrvellaAPI;

namespace {

qint32 requireUser(const std::optional<qint64> &userId)
{
    if (!userId)
        throw StoreError(QCoreApplication::translate("OverviewStore", "No user information available."));
    return int32OrThrow(*userId);
}

} // namespace

namespace ActivityQueries {

ActivityWindow lastDays(int days, const QDateTime &now, const QTimeZone &zone)
{
    const QDateTime local = now.toTimeZone(zone);
    QDateTime since = local.addDays(-days);
    if (!since.isValid())
        since = local;
    return ActivityWindow{since, local, zone};
}

ActivityFilter activityFilter(const ActivityWindow &window)
{
    ActivityFilter filter;
    filter.since = ActivityVariables::internetDateTime(window.since);
    filter.until = ActivityVariables::internetDateTime(window.until);
    if (window.timeZone)
        filter.timezone = QString::fromUtf8(window.timeZone->id());
    return filter;
}

FetchActivityCodingActivityQuery codingActivity(qint32 userId, const ActivityWindow &window)
{
    return FetchActivityCodingActivityQuery{userId, activityFilter(window)};
}

FetchActivityCodingAgentsQuery codingAgents(qint32 userId, const ActivityWindow &window)
{
    AICodeAnalyticsFilter analytics;
    analytics.since = ActivityVariables::internetDateTime(window.since);
    analytics.until = ActivityVariables::internetDateTime(window.until);
    return FetchActivityCodingAgentsQuery{userId, activityFilter(window), analytics};
}

} // namespace ActivityQueries

OverviewStore::OverviewStore(std::optional<qint64> userId, GraphQLClient &client, Clock now, QObject *parent)
    : QObject(parent)
    , m_overview(QStringLiteral("OverviewData"), nullptr,
                 [userId, &client, now](FetchPolicy policy, std::stop_token stop) -> QCoro::Task<std::optional<OverviewData>> {
                     const qint32 id = requireUser(userId);
                     const ActivityWindow window = ActivityQueries::lastDays(30, now());
                     const CachePolicy cache = cachePolicy(policy);
                     // All three are asked for before any answer is awaited.
                     auto overview = client.fetch(FetchActivityOverviewQuery{id}, cache, stop);
                     auto agents = client.fetch(ActivityQueries::codingAgents(id, window), cache, stop);
                     auto activity = client.fetch(ActivityQueries::codingActivity(id, window), cache, stop);
                     const auto overviewData = co_await std::move(overview);
                     auto agentsData = co_await std::move(agents);
                     auto activityData = co_await std::move(activity);
                     co_return OverviewData{overviewData.fetchUser(), std::move(agentsData), std::move(activityData)};
                 },
                 this)
{
}

CodingActivityStore::CodingActivityStore(std::optional<qint64> userId, GraphQLClient &client, Clock now,
                                         QObject *parent)
    : QObject(parent)
    , m_ranges(
          30,
          [this, userId, &client, now](const int &days) {
              return std::make_unique<Ranges::Resource>(
                  QStringLiteral("CodingActivity"), nullptr,
                  [userId, &client, now, days](FetchPolicy policy,
                                               std::stop_token stop) -> QCoro::Task<std::optional<CodingActivityData>> {
                      const qint32 id = requireUser(userId);
                      // Built before the await: a temporary with non-trivial members inside a
                      // co_await expression is destroyed twice by this compiler.
                      auto request = ActivityQueries::codingActivity(id, ActivityQueries::lastDays(days, now()));
                      co_return co_await client.fetch(std::move(request), cachePolicy(policy), stop);
                  },
                  this);
          },
          this)
{
}

#include "moc_OverviewStore.cpp"
