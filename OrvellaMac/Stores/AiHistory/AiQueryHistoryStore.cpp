/*
 * Holds one user's AI query history as a paged resource, plus one detail resource for each query
 * id opened. Both fetch through copies of the loader and of the user id taken at construction;
 * without a user id every fetch throws noUserError. refresh reloads the history, then each detail
 * that already holds a value.
 */
#include "AiQueryHistoryStore.h"

#include "Stores/StoreError.h"

#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace {

QCoro::Task<AiQueryHistoryStore::History::PageType> fetchHistoryPage(AiQueryHistoryLoader loader,
                                                                     std::optional<qint64> userId,
                                                                     std::optional<qint32> cursor,
                                                                     FetchPolicy policy, std::stop_token stop)
{
    if (!userId)
        throw noUserError();
    auto page = co_await loader.fetchPage(*userId, cursor.value_or(0), AiQueryHistoryStore::pageSize, policy,
                                          std::move(stop));
    // A page of exactly pageSize rows still gets a cursor; the next fetch then returns fewer rows,
    // possibly none, and that page has no cursor, which ends the list.
    AiQueryHistoryStore::History::PageType result;
    // A short page is the last; the next page starts after the last row, whose id must fit
    // the service's 32-bit cursor.
    if (page.rows.size() >= size_t(AiQueryHistoryStore::pageSize))
        result.nextCursor = int32OrThrow(page.rows.back().id);
    result.totalCount = page.count;
    result.items = std::move(page.rows);
    co_return result;
}

QCoro::Task<std::optional<AiQueryHistoryItem>> fetchDetailItem(AiQueryHistoryLoader loader,
                                                               std::optional<qint64> userId, qint64 id,
                                                               FetchPolicy policy, std::stop_token stop)
{
    if (!userId)
        throw noUserError();
    co_return co_await loader.fetchDetail(*userId, id, policy, std::move(stop));
}

} // namespace

AiQueryHistoryStore::AiQueryHistoryStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent)
    : QObject(parent), m_loader(client), m_userId(userId)
{
    // The page fetch captures copies of the loader and the user id, never the store.
    m_history = std::make_unique<History>(
        QStringLiteral("AiQueryHistoryRow"),
        [loader = m_loader, userId](std::optional<qint32> cursor, FetchPolicy policy, std::stop_token stop) {
            return fetchHistoryPage(loader, userId, cursor, policy, std::move(stop));
        });
}

AiQueryHistoryStore::~AiQueryHistoryStore() = default;

AiQueryHistoryStore::Detail &AiQueryHistoryStore::detail(qint64 id)
{
    // operator[] adds an empty slot for a new id, and it is filled at once; each id keeps one
    // resource for the store's lifetime, so repeated calls return the same object.
    auto &slot = m_details[id];
    if (!slot) {
        slot = std::make_unique<Detail>(
            QStringLiteral("AiQueryHistoryItem"), nullptr,
            [loader = m_loader, userId = m_userId, id](FetchPolicy policy, std::stop_token stop) {
                return fetchDetailItem(loader, userId, id, policy, std::move(stop));
            });
    }
    return *slot;
}

QCoro::Task<> AiQueryHistoryStore::refresh()
{
    QPointer<AiQueryHistoryStore> self(this);
    co_await m_history->refresh();
    if (!self)
        co_return;
    // Ids are copied first: while the loop is suspended, detail() may add entries to m_details, so
    // the loop walks this snapshot instead.
    std::vector<qint64> ids;
    for (const auto &[id, resource] : m_details)
        ids.push_back(id);
    for (const qint64 id : ids) {
        if (!self)
            co_return;
        // Looked up again by id after each await, so no iterator is kept across one.
        const auto found = m_details.find(id);
        // Only details that hold a value are refreshed; ones added after the snapshot wait for the
        // next refresh.
        if (found == m_details.end() || !found->second->state().hasValue())
            continue;
        // The resource is never removed while the store lives, so it outlives this await
        // unless the store itself goes, which the guard above sees.
        co_await found->second->refresh();
    }
}

#include "moc_AiQueryHistoryStore.cpp"
