/*
 * Keeps the account's project list as a paged resource whose pages come from fetchPage, and runs
 * loops that pull further pages into it. loadIfNeeded, refresh and setAgent first get a first
 * page, cached or from the service, and then call loadPages. Each loop takes a new generation
 * number, so starting a loop ends any older one at its next check. `m_agent` feeds the filter of
 * every page request, which is why changing it resets the list.
 */
#include "ProjectsStore.h"

#include "ProjectsLoader.h"

#include "API/ActivityPaging.h"
#include "Core/Cancellation.h"
#include "Core/PropertyChange.h"
#include "Stores/Sessions/SessionStoreErrors.h"
#include "Stores/WeakPageFetch.h"

#include <QPointer>

ProjectsStore::ProjectsStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent)
    : QObject(parent), m_client(client), m_userId(userId)
{
    m_projects = weaklyFetchedPages<Projects>(QStringLiteral("ProjectEdgeData"), this);
}

ProjectsStore::~ProjectsStore()
{
    // Loops still waiting on a page stop at their next check.
    ++m_loopGeneration;
}

bool ProjectsStore::allLoaded() const
{
    const auto &state = m_projects->state();
    // While the list is neither empty nor holding a value, as before its first load, it does not
    // count as complete.
    return state.isEmpty() || (state.hasValue() && !m_projects->nextCursor());
}

qint64 ProjectsStore::loadedCount() const
{
    const auto *rows = m_projects->state().value();
    // Before any rows exist the count is zero.
    return rows ? qint64(rows->size()) : 0;
}

void ProjectsStore::setIsLoadingPages(bool loading)
{
    assignProperty(this, m_isLoadingPages, loading, &ProjectsStore::isLoadingPagesChanged);
}

QCoro::Task<> ProjectsStore::loadIfNeeded()
{
    // A shown list or a running refresh already covers the load, so this returns without touching
    // the service.
    if (m_projects->hasValue() || m_projects->isRefreshing())
        co_return;
    // The QPointer tells whether the store was destroyed during the await; each later use of
    // `this` is guarded by it.
    QPointer<ProjectsStore> self(this);
    co_await m_projects->loadCached();
    if (self)
        co_await loadPages(automaticFill, false);
}

QCoro::Task<> ProjectsStore::refresh()
{
    // Taken before the refresh replaces the rows. With 180 loaded, the refresh fills back to 180;
    // with 20 loaded, it still aims for 50.
    const qint64 target = std::max<qint64>(loadedCount(), OrvellaAPI::ActivityPaging::projectsPageSize);
    QPointer<ProjectsStore> self(this);
    co_await m_projects->refresh();
    if (self)
        co_await loadPages(target, false);
}

QCoro::Task<> ProjectsStore::setAgent(std::optional<AgentBrand> agent)
{
    // Choosing the same agent again keeps the loaded rows and starts no load.
    if (agent == m_agent)
        co_return;
    m_agent = agent;
    Q_EMIT agentChanged();
    // The old agent's rows are dropped before the cached first page for the new filter is read.
    m_projects->reset();
    QPointer<ProjectsStore> self(this);
    co_await m_projects->loadCached();
    if (self)
        co_await loadPages(automaticFill, false);
}

QCoro::Task<> ProjectsStore::loadPages(qint64 bound, bool unlimited, std::stop_token stop)
{
    QPointer<ProjectsStore> self(this);
    // The increment claims the loop. An older loop sees a different generation at its next check
    // and exits without clearing `isLoadingPages`.
    const qint64 generation = ++m_loopGeneration;
    setIsLoadingPages(true);
    while (self && m_projects->nextCursor() && !stop.stop_requested() && m_loopGeneration == generation) {
        const qint64 count = loadedCount();
        // With bound 500 and 500 loaded the loop stops here. When unlimited, only the cursor, a
        // stop or a newer loop ends it.
        if (!unlimited && count >= bound)
            break;
        co_await m_projects->loadMore(stop);
        // A failed page or one that adds no rows ends the loop, so a page that keeps returning a
        // cursor but no rows cannot spin forever.
        if (!self || m_projects->loadMoreError() || loadedCount() == count)
            break;
    }
    // A loop superseded by a newer one leaves the flag to that loop.
    if (self && m_loopGeneration == generation)
        setIsLoadingPages(false);
}

QCoro::Task<Page<ProjectEdgeData, qint64>> ProjectsStore::fetchPage(std::optional<qint64> cursor, FetchPolicy policy,
                                                                    std::stop_token stop)
{
    // Without a user every page request fails with missingUserError.
    if (!m_userId)
        throw missingUserError();
    // The cursor is a row offset; no cursor means the first page, at offset 0.
    const qint64 offset = cursor.value_or(0);
    auto fetched = co_await ProjectsLoader::fetchProjectsPage(*m_userId, offset, OrvellaAPI::ActivityPaging::projectsPageSize,
                                                              ProjectsLoader::projectFilter(m_agent), policy, m_client,
                                                              stop);
    Page<ProjectEdgeData, qint64> page;
    page.nextCursor = OrvellaAPI::ActivityPaging::nextOffset(offset, qint64(fetched.projects.size()), fetched.totalCount);
    page.items = std::move(fetched.projects);
    page.totalCount = fetched.totalCount;
    co_return page;
}

#include "moc_ProjectsStore.cpp"
