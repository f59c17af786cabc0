#pragma once

#include "RankingCategory.h"
#include "RankingData.h"

#include "Stores/FetchPolicy.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <stop_token>

class GraphQLClient;

// Runs the ranking queries and maps their answers into RankingData: the first 20 entries of a
// category's board(s) (the Claude Code and Codex boards of tokens and cost are asked for at
// once), or the global board over 30 days. Owned by RankingStore; the client outlives it.
class RankingLoader
{
public:
    using Clock = std::function<QDateTime()>;

    static constexpr qint32 pageSize = 20;

    // The clock decides who is a paid-tier member (a plan that ends after now).
    explicit RankingLoader(GraphQLClient &client, Clock now = &QDateTime::currentDateTimeUtc);

    QCoro::Task<RankingData> fetch(RankingCategory category, FetchPolicy policy, std::stop_token stop = {}) const;

private:
    QCoro::Task<RankingData> fetchTeams(RankingCategory category, CachePolicy policy, std::stop_token stop) const;
    QCoro::Task<RankingData> fetchGlobal(CachePolicy policy, std::stop_token stop) const;

    GraphQLClient &m_client;
    Clock m_now;
};
