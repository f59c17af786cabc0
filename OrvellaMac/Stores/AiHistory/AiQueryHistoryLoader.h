#pragma once

#include "AiQueryFormatting.h"
#include "AiQueryHistoryRow.h"
#include "Stores/FetchPolicy.h"

#include <QCoroTask>

#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;

// Runs the AI query history's two queries and maps their answers. A small value over the
// client, which outlives it; copied into the fetch closures of the history store.
class AiQueryHistoryLoader
{
public:
    struct HistoryPage
    {
        std::vector<AiQueryHistoryRow> rows; // in the answer's order
        qint64 count = 0;                    // all queries of the user
    };

    explicit AiQueryHistoryLoader(GraphQLClient &client) : m_client(&client) {}

    // One page after `lastId` (0 for the first). Throws what the client throws, or StoreError
    // when the user id does not fit the service's 32-bit ids.
    QCoro::Task<HistoryPage> fetchPage(qint64 userId, qint32 lastId, qint32 limit, FetchPolicy policy,
                                       std::stop_token stop = {}) const;
    // One query's detail; nothing when the service has none or the id cannot be sent.
    QCoro::Task<std::optional<AiQueryHistoryItem>> fetchDetail(qint64 userId, qint64 id, FetchPolicy policy,
                                                               std::stop_token stop = {}) const;

private:
    GraphQLClient *m_client;
};
