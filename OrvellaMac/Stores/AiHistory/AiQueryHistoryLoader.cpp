/*
 * Runs the AI query history's page and detail queries. The member functions build each query and
 * narrow ids to the service's 32-bit ints. They then hand the query, with the client pointer, to
 * free coroutines in the anonymous namespace, so the tasks they return keep no reference to the
 * loader. A page maps each edge to a row and carries the user's total count; a detail comes back
 * as the service sent it.
 */
#include "AiQueryHistoryLoader.h"

#include "Core/MappedVector.h"
#include "Core/Narrowing.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

namespace {

QCoro::Task<AiQueryHistoryLoader::HistoryPage> runPage(GraphQLClient *client,
                                                      OrvellaAPI::FetchAiQueryHistoryQuery query,
                                                      FetchPolicy policy, std::stop_token stop)
{
    const auto data = co_await client->fetch(std::move(query), cachePolicy(policy), std::move(stop));
    const auto history = data.fetchUser().aiQueryHistory();
    AiQueryHistoryLoader::HistoryPage page;
    // One row per edge, in the edges' order.
    page.rows = mappedVector(history.edges(), &AiQueryHistoryRow::fromEdge);
    page.count = history.count();
    co_return page;
}

QCoro::Task<std::optional<AiQueryHistoryItem>> runDetail(GraphQLClient *client,
                                                         OrvellaAPI::FetchAiQueryDetailQuery query,
                                                         FetchPolicy policy, std::stop_token stop)
{
    const auto data = co_await client->fetch(std::move(query), cachePolicy(policy), std::move(stop));
    co_return data.fetchUser().aiQueryHistoryItem();
}

} // namespace

QCoro::Task<AiQueryHistoryLoader::HistoryPage> AiQueryHistoryLoader::fetchPage(qint64 userId, qint32 lastId,
                                                                              qint32 limit, FetchPolicy policy,
                                                                              std::stop_token stop) const
{
    // Read before the first suspension: the task never touches this loader afterwards.
    GraphQLClient *client = m_client;
    OrvellaAPI::FetchAiQueryHistoryQuery query;
    query.id = int32OrThrow(userId);
    query.pagination.lastId = lastId;
    query.pagination.limit = limit;
    co_return co_await runPage(client, std::move(query), policy, std::move(stop));
}

QCoro::Task<std::optional<AiQueryHistoryItem>> AiQueryHistoryLoader::fetchDetail(qint64 userId, qint64 id,
                                                                                FetchPolicy policy,
                                                                                std::stop_token stop) const
{
    GraphQLClient *client = m_client;
    OrvellaAPI::FetchAiQueryDetailQuery query;
    // The user id is checked first: one too large throws even when the detail id would also be out
    // of range.
    query.userId = int32OrThrow(userId);
    // narrowChecked gives none instead of throwing for an id out of range, such as 2147483648, one
    // past the largest 32-bit int.
    const auto detailId = narrowChecked<qint32>(id);
    // An id the service cannot hold names none of its queries: nothing to show, no request.
    if (!detailId)
        co_return std::nullopt;
    query.id = *detailId;
    co_return co_await runDetail(client, std::move(query), policy, std::move(stop));
}
