/*
 * Holds the prompts browser's search state (keyword, client and date range) and feeds a paged
 * session list with pages fetched from the GraphQL service. apply changes that state, emits one
 * signal per changed field and restarts the list. The list then calls fetchPage with no cursor for
 * the first page and with an offset for later pages. Each first page moves the window end to the
 * clock's time, and later pages reuse it so that their offsets index one fixed window. The summary
 * is written only from first-page answers that still match the current search.
 */
#include "PromptsStore.h"

#include "API/ActivityPaging.h"
#include "API/ActivityVariables.h"
#include "Core/Cancellation.h"
#include "Services/GraphQLClient.h"
#include "Stores/Sessions/SessionStoreErrors.h"
#include "Stores/WeakPageFetch.h"

#include <QPointer>

PromptsStore::PromptsStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent)
    : QObject(parent), m_graphQL(client), m_userId(userId), m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
    // Read once at construction so windowEnd() has a value before any fetch. A clock installed
    // later through setClock takes effect from the next first page.
    m_windowEnd = m_clock();
    m_sessions = weaklyFetchedPages<Sessions>(QStringLiteral("PromptsSessionData"), this);
}

PromptsStore::~PromptsStore() = default;

bool PromptsStore::hasActiveFilters() const
{
    // The values compared against are the member defaults: empty keyword, all clients and thirty
    // days.
    return !m_keyword.isEmpty() || m_client != PromptsClientTypeFilter::all
           || m_range != PromptsDateRangeFilter::thirtyDays;
}

OrvellaAPI::AICodeSessionFilter PromptsStore::sessionFilter(const QString &keyword, PromptsClientTypeFilter client,
                                                            PromptsDateRangeFilter range, const QDateTime &windowEnd)
{
    using namespace OrvellaAPI;
    AICodeSessionFilter filter;
    // host and pwd are sent as explicit nulls, unlike projectId, which is left unset.
    filter.host = nullptr;
    filter.pwd = nullptr;
    const auto trimmed = ActivityVariables::trimmedSearchText(keyword);
    // When trimmedSearchText gives no text, the prompt key is sent as null instead of an empty
    // string.
    filter.prompt = trimmed ? Nullable<QString>(*trimmed) : Nullable<QString>::null();
    filter.since = ActivityVariables::internetDateTime(
        ActivityVariables::promptsWindowStart(windowEnd, PromptsFilters::days(range)));
    filter.until = ActivityVariables::internetDateTime(windowEnd);
    switch (client) {
    case PromptsClientTypeFilter::all:
        filter.clientType = nullptr;
        break;
    case PromptsClientTypeFilter::claudeCode:
        filter.clientType = AICodeClientType::claudeCode;
        break;
    case PromptsClientTypeFilter::codex:
        filter.clientType = AICodeClientType::codex;
        break;
    }
    // projectId stays omitted: the key is not sent at all.
    return filter;
}

QCoro::Task<> PromptsStore::apply(std::optional<QString> keyword, std::optional<PromptsClientTypeFilter> client,
                                  std::optional<PromptsDateRangeFilter> range)
{
    // The comparison is made after trimming, so applying " fix " while the keyword is "fix" and
    // nothing else changes returns without reloading.
    const QString newKeyword = keyword.value_or(m_keyword).trimmed();
    const PromptsClientTypeFilter newClient = client.value_or(m_client);
    const PromptsDateRangeFilter newRange = range.value_or(m_range);
    if (newKeyword == m_keyword && newClient == m_client && newRange == m_range)
        co_return;
    // The fields are stored before the reset below, so the reload's fetchPage reads the new
    // search.
    if (newKeyword != m_keyword) {
        m_keyword = newKeyword;
        Q_EMIT keywordChanged();
    }
    if (newClient != m_client) {
        m_client = newClient;
        Q_EMIT clientChanged();
    }
    if (newRange != m_range) {
        m_range = newRange;
        Q_EMIT rangeChanged();
    }
    // The reset comes first so that pages of the old search are dropped before loading starts
    // again.
    m_sessions->reset();
    co_await m_sessions->loadCached();
}

QCoro::Task<> PromptsStore::refresh()
{
    return m_sessions->refresh();
}

QCoro::Task<Page<PromptsSessionData, qint64>> PromptsStore::fetchPage(std::optional<qint64> cursor, FetchPolicy,
                                                                      std::stop_token stop)
{
    // A store without a user fails every page before any request is made.
    if (!m_userId)
        throw missingUserError();
    // Only a first page moves the window end. Later pages keep it, so offset 30 still indexes the
    // window that page 0 was read from.
    if (!cursor)
        m_windowEnd = m_clock();
    const qint64 offset = cursor.value_or(0);
    // The filters are copied before the await. The request, the brand fallback and the summary
    // check below then use the search this page was asked for, even if apply changes the store
    // meanwhile.
    const QString keyword = m_keyword;
    const PromptsClientTypeFilter client = m_client;
    const PromptsDateRangeFilter range = m_range;

    OrvellaAPI::FetchUserPromptsQuery operation;
    operation.id = int32OrThrow(*m_userId);
    operation.filter = sessionFilter(keyword, client, range, m_windowEnd);
    operation.orderBy = OrvellaAPI::AICodeSessionOrderBy{OrvellaAPI::AICodeSessionOrderField::startTime,
                                                         OrvellaAPI::AICodeSortDirection::desc};
    operation.pagination = {OrvellaAPI::ActivityPaging::promptsPageSize, int32OrThrow(offset)};

    // The store can be destroyed while the request is pending. self becomes null in that case, and
    // the summary write below checks it.
    QPointer<PromptsStore> self(this);
    GraphQLClient &graphQL = m_graphQL;
    const auto data = co_await graphQL.fetch(operation, CachePolicy::NetworkOnly, stop);
    // A load cancelled through `stop` ends here instead of producing a page.
    throwIfCancelled(stop);

    const auto user = data.fetchUser();
    // The author falls back to the login when the user's name is empty.
    const PromptAuthor author{user.name().isEmpty() ? user.login() : user.name(), user.avatar()};
    const auto search = user.aiCodeOtel().sessionSearch();
    Page<PromptsSessionData, qint64> page;
    // A single `now` is used for every edge of the page, so sessions lacking a time all get the
    // same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const auto &edge : search.edges())
        page.items.push_back(PromptsSessionData::fromEdge(edge, client, now));
    page.totalCount = search.totalCount();
    // The next cursor is the offset advanced by the number of items received, computed by
    // nextOffset against the total count.
    page.nextCursor = OrvellaAPI::ActivityPaging::nextOffset(offset, qint64(page.items.size()), search.totalCount());
    // An answer for a search that has changed meanwhile leaves the totals alone.
    if (!cursor && self && self->m_keyword == keyword && self->m_client == client && self->m_range == range) {
        self->m_summary = Summary{search.totalCount(), search.promptsCount(), author};
        Q_EMIT self->summaryChanged();
    }
    co_return page;
}

#include "moc_PromptsStore.cpp"
