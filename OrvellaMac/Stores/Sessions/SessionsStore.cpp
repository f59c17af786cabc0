/*
 * Runs one paged sessions list for the query the store holds. fetchPage builds each page for the
 * current query, using an offset as its cursor. applyQuery switches the query and reloads from the
 * first page, and isApplyingQuery tells the view while that switch is in flight.
 */
#include "SessionsStore.h"

#include "SessionStoreErrors.h"

#include "API/ActivityPaging.h"
#include "API/Operations/FetchCodingAgentSessions.h"
#include "Core/Cancellation.h"
#include "Core/PropertyChange.h"
#include "Services/GraphQLClient.h"
#include "Stores/WeakPageFetch.h"

#include <QPointer>

SessionsStore::SessionsStore(GraphQLClient &client, std::optional<qint64> userId, SessionsQuery query,
                             QObject *parent)
    : QObject(parent), m_client(client), m_userId(userId), m_query(std::move(query))
{
    m_sessions = weaklyFetchedPages<Sessions>(QStringLiteral("SessionEdgeData"), this);
}

SessionsStore::~SessionsStore() = default;

void SessionsStore::setQuery(const SessionsQuery &query)
{
    assignProperty(this, m_query, query, &SessionsStore::queryChanged);
}

void SessionsStore::setIsApplyingQuery(bool applying)
{
    assignProperty(this, m_isApplyingQuery, applying, &SessionsStore::isApplyingQueryChanged);
}

QCoro::Task<> SessionsStore::loadIfNeeded()
{
    // Rows already on screen or a refresh in progress mean there is nothing to load.
    if (m_sessions->hasValue() || m_sessions->isRefreshing())
        co_return;
    co_await m_sessions->loadCached();
}

QCoro::Task<> SessionsStore::applyQuery(SessionsQuery query)
{
    if (query == m_query)
        co_return;
    // A filter change clears the rows at once; a change of the sort alone keeps them until the new
    // first page replaces them.
    if (query.differsBeyondSort(m_query))
        m_sessions->reset();
    // The query is set before loading so that fetchPage reads the new one.
    setQuery(query);
    setIsApplyingQuery(true);
    // The store may be destroyed during the await; the guard stops the flag from being written
    // through a dead pointer.
    QPointer<SessionsStore> self(this);
    // Cleared so the load starts at the first offset and not after the old query's last page.
    m_sessions->setNextCursor(std::nullopt);
    co_await m_sessions->loadCached();
    if (self)
        setIsApplyingQuery(false);
}

QCoro::Task<Page<SessionEdgeData, qint64>> SessionsStore::fetchPage(std::optional<qint64> cursor, FetchPolicy policy,
                                                                    std::stop_token stop)
{
    if (!m_userId)
        throw missingUserError();
    // No cursor means the first offset.
    const qint64 offset = cursor.value_or(OrvellaAPI::ActivityPaging::firstOffset);
    OrvellaAPI::FetchCodingAgentSessionsQuery operation;
    operation.id = int32OrThrow(*m_userId);
    operation.filter = m_query.filterInput();
    operation.orderBy = m_query.orderByInput();
    operation.pagination = {OrvellaAPI::ActivityPaging::sessionsPageSize, int32OrThrow(offset)};

    GraphQLClient &client = m_client;
    const auto data = co_await client.fetch(operation, cachePolicy(policy), stop);
    // A stop requested while the fetch ran goes no further than this line.
    throwIfCancelled(stop);

    const auto search = data.fetchUser().aiCodeOtel().sessionSearch();
    Page<SessionEdgeData, qint64> page;
    // One time is taken for the whole page, so every row with an unparsable timestamp gets the
    // same fallback.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const auto &edge : search.edges())
        page.items.push_back(SessionEdgeData::fromEdge(edge, now));
    page.totalCount = search.totalCount();
    // The next cursor is worked out from this offset, the number of rows received and the
    // service's total.
    page.nextCursor = OrvellaAPI::ActivityPaging::nextOffset(offset, qint64(page.items.size()), search.totalCount());
    co_return page;
}

#include "moc_SessionsStore.cpp"
