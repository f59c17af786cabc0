#pragma once

#include "CodingAgentStats.h"

#include "Stores/ActivityWindow.h"
#include "Stores/FetchPolicy.h"
#include "Stores/KeyedResource.h"
#include "Stores/LoadableResource.h"
#include "Stores/Sessions/RecentSessionSummary.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;

// Runs the coding agents' statistics query for a window; client failures pass through.
QCoro::Task<CodingAgentStats::Answer> fetchCodingAgentsData(qint64 userId, ActivityWindow window, FetchPolicy policy,
                                                            GraphQLClient &client, std::stop_token stop = {});

// The coding-agent dashboard's data: one statistics resource per range of days (30 at first),
// kept for the life of the store, and the five most recent sessions. The store registry owns
// it under "codingAgent", one per account.
class CodingAgentStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "codingAgent";
    static constexpr int firstRangeDays = 30;
    static constexpr qint64 recentSessionLimit = 5;

    using UserIdProvider = std::function<std::optional<qint64>()>;
    using Clock = std::function<QDateTime()>;
    using Stats = KeyedResource<int, CodingAgentStats>;
    using RecentSessions = LoadableResource<std::vector<RecentSessionSummary>>;

    CodingAgentStore(GraphQLClient &client, UserIdProvider userId, Clock now = &QDateTime::currentDateTimeUtc,
                     QObject *parent = nullptr);

    Stats &stats() { return m_stats; }
    RecentSessions &recentSessions() { return m_recentSessions; }

    // Asks the service again for the current range and the recent sessions, side by side, and
    // ends when both have ended. Each resource records its own outcome.
    QCoro::Task<> refresh();
    // Loads the recent sessions unless a load of them has already succeeded.
    QCoro::Task<> loadRecentSessionsIfNeeded();

private:
    std::unique_ptr<Stats::Resource> makeStatsResource(int days);

    GraphQLClient &m_client;
    const UserIdProvider m_userId;
    const Clock m_now;
    Stats m_stats;
    RecentSessions m_recentSessions;
};
