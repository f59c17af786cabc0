#include "CommandsStore.h"

#include "CommandOriginPool.h"

#include "Core/Cancellation.h"
#include "Core/SharedTexts.h"
#include "Stores/StoreError.h"
#include "Stores/WorkerPool.h"
#include "Stores/WorkerRelease.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>

namespace {

using Edges = QList<CommandListItem::Edge>;
using Rows = std::vector<CommandListItem>;

Rows decodeRows(const Edges &edges, CommandOriginPool &origins)
{
    Rows rows;
    rows.reserve(size_t(edges.size()));
    SharedTexts texts;
    for (const auto &edge : edges)
        rows.push_back(CommandListItem::fromEdge(edge, texts, origins));
    return rows;
}

// The rows are decoded on a worker, so their texts are allocated there: glibc gives each thread
// that allocates a heap (arena) of its own, and a freed block goes back to the heap it came from.
// A long list, once replaced, is freed a block at a time; in the GUI thread's heap its next
// allocations would then sort every one of those blocks (over 50 ms in one frame at a million
// rows), in a worker's heap the GUI thread never meets them.
QCoro::Task<Rows> decodeRowsOnWorker(Edges edges, std::shared_ptr<CommandOriginPool> origins)
{
    auto promise = std::make_shared<QPromise<std::shared_ptr<Rows>>>();
    QFuture<std::shared_ptr<Rows>> future = promise->future();
    promise->start();
    workerPool().start([promise, edges = std::move(edges), origins = std::move(origins)] {
        try {
            promise->addResult(std::make_shared<Rows>(decodeRows(edges, *origins)));
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    const std::shared_ptr<Rows> rows = co_await future;
    co_return std::move(*rows);
}

// Pages appended to a list, and any answer this long, are decoded on a worker; a list's first
// page of the usual length is decoded at once, so an answer the cache holds is shown at once.
bool decodesOnWorker(const std::optional<qint64> &cursor, qsizetype edgeCount)
{
    return cursor.has_value() || size_t(edgeCount) >= WorkerRelease::kOnWorkerFrom;
}

QCoro::Task<CommandsStore::List::PageType> fetchCommandsPage(CommandsLoader loader, std::optional<qint64> userId,
                                                             OrvellaAPI::CommandFilter filter,
                                                             std::shared_ptr<CommandOriginPool> origins,
                                                             std::optional<qint64> cursor, FetchPolicy policy,
                                                             std::stop_token stop)
{
    if (!userId)
        throw noUserError();
    OrvellaAPI::FetchCommandsQuery query;
    query.id = int32OrThrow(*userId);
    query.pagination.lastId = int32OrThrow(cursor.value_or(0));
    query.pagination.limit = CommandsStore::kPageSize;
    query.filter = std::move(filter);
    // Only a list's first page is ever read back from the cache (a query applied again shows it
    // at once); later pages come from the service as the list is scrolled again. Kept in the
    // cache they would hold the whole history a second time as records, so they are fetched
    // past it, updating only the records it already holds.
    const CachePolicy cache = cursor ? CachePolicy::NetworkOnly : cachePolicy(policy);
    auto fetch = loader.client().fetch(query, cache, std::move(stop));
    const auto data = co_await std::move(fetch);
    const auto commands = data.fetchCommands();
    CommandsStore::List::PageType page;
    Edges edges = commands.edges();
    if (decodesOnWorker(cursor, edges.size())) {
        auto decode = decodeRowsOnWorker(std::move(edges), origins);
        page.items = co_await std::move(decode);
        throwIfCancelled(stop);
    } else {
        page.items = decodeRows(edges, *origins);
    }
    page.totalCount = commands.count();
    // A full page may have a successor, which starts after its last row.
    if (page.items.size() >= size_t(CommandsStore::kPageSize))
        page.nextCursor = page.items.back().id;
    co_return page;
}

QCoro::Task<std::optional<QList<TopCommandData>>> fetchTopCommands(CommandsLoader loader,
                                                                   std::optional<qint64> userId,
                                                                   FetchPolicy policy, std::stop_token stop)
{
    if (!userId)
        throw noUserError();
    auto fetch = loader.fetchTopCommands(*userId, policy, std::move(stop));
    co_return co_await std::move(fetch);
}

QCoro::Task<std::optional<HostsData>> fetchHosts(HostsLoader loader, std::optional<qint64> userId,
                                                 FetchPolicy policy, std::stop_token stop)
{
    if (!userId)
        throw noUserError();
    auto fetch = loader.fetch(*userId, policy, std::move(stop));
    co_return co_await std::move(fetch);
}

} // namespace

CommandsStore::CommandsStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent)
    : QObject(parent)
    , m_loader(client)
    , m_hostsLoader(client)
    , m_userId(userId)
{
    m_list = makeList(m_query.commandFilter());
    m_topCommands = std::make_unique<TopCommands>(
        QStringLiteral("[TopCommandData]"), [](const QList<TopCommandData> &list) { return list.isEmpty(); },
        [loader = m_loader, userId](FetchPolicy policy, std::stop_token stop) {
            return fetchTopCommands(loader, userId, policy, std::move(stop));
        });
    // A loaded host list is never empty: no hosts at all is the fetch giving nothing.
    m_hosts = std::make_unique<Hosts>(QStringLiteral("HostsData"), nullptr,
                                      [loader = m_hostsLoader, userId](FetchPolicy policy, std::stop_token stop) {
                                          return fetchHosts(loader, userId, policy, std::move(stop));
                                      });
}

CommandsStore::~CommandsStore() = default;

std::unique_ptr<CommandsStore::List> CommandsStore::makeList(const OrvellaAPI::CommandFilter &filter) const
{
    // The rows of every page of the list share their origins (a history has a handful); their
    // other texts are shared within a page only.
    auto origins = std::make_shared<CommandOriginPool>();
    return std::make_unique<List>(
        QStringLiteral("CommandListItem"),
        [loader = m_loader, userId = m_userId, filter, origins](std::optional<qint64> cursor, FetchPolicy policy,
                                                                std::stop_token stop) {
            return fetchCommandsPage(loader, userId, filter, origins, cursor, policy, std::move(stop));
        });
}

QCoro::Task<> CommandsStore::load()
{
    auto topCommands = m_topCommands->loadIfNeeded();
    auto hosts = m_hosts->loadIfNeeded();
    co_await m_list->loadIfNeeded();
    co_await std::move(topCommands);
    co_await std::move(hosts);
}

QCoro::Task<> CommandsStore::refresh()
{
    auto topCommands = m_topCommands->refresh();
    auto hosts = m_hosts->refresh();
    co_await m_list->refresh();
    co_await std::move(topCommands);
    co_await std::move(hosts);
}

QCoro::Task<> CommandsStore::apply(CommandsQuery query)
{
    if (query == m_query)
        co_return;
    m_query = std::move(query);
    Q_EMIT queryChanged();

    // Views may still hold the old list until they have seen listChanged(). The new list's load
    // starts first, so a first page the cache holds is there when views bind to the list: they
    // show it at once instead of a loading state and then the rows. The old list is cancelled
    // once no view follows it, so they are not told of its reset either.
    std::unique_ptr<List> old = std::exchange(m_list, makeList(m_query.commandFilter()));
    auto load = m_list->loadCached();
    Q_EMIT listChanged();
    old->reset();
    old.release()->deleteLater();

    co_await std::move(load);
}

#include "moc_CommandsStore.cpp"
