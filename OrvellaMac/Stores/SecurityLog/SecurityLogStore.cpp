/*
 * Fetches the account's security events page by page and keeps, per store, a chosen category, a
 * selection of event ids and a paged resource built for one category. fetchAuditLogPage builds the
 * query and maps each edge to an AuditLogEntry; makeResource wraps it in a closure bound to the
 * client, the user id and one category. setCategory only records the choice: nothing is fetched
 * until load() sees that the chosen category differs from the loaded one, swaps in a new resource,
 * clears the selection and then loads. selectedEntries reads only what the current resource has
 * loaded.
 */
#include "SecurityLogStore.h"

#include "API/AccountInputs.h"
#include "API/Operations/FetchUserAuditLogs.h"
#include "Core/PropertyChange.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"
#include "Stores/UserQuery.h"

QCoro::Task<AuditLogPage> fetchAuditLogPage(GraphQLClient &client, qint64 userId,
                                            std::optional<AuditLogCategory> category, std::optional<qint64> cursor,
                                            qint32 limit, FetchPolicy policy, std::stop_token stop)
{
    auto query = userQuery<OrvellaAPI::FetchUserAuditLogsQuery>(userId);
    // With no category chosen no raw value is passed, so the filter is built without one.
    query.filter = OrvellaAPI::auditLogFilter(category ? std::optional(AuditLogCategories::rawValue(*category))
                                                       : std::nullopt);
    // A missing cursor starts at firstPageCursor; the cursor passes through int32OrThrow before
    // the request is made.
    query.pagination = OrvellaAPI::InputPagination{int32OrThrow(cursor.value_or(SecurityLogStore::firstPageCursor)),
                                                   limit};
    const auto data = co_await client.fetch(query, cachePolicy(policy), stop);
    const auto auditLogs = data.fetchUser().auditLogs();
    AuditLogPage page;
    for (const auto &edge : auditLogs.edges()) {
        // Aggregate initialisation is positional and follows AuditLogEntry's field order, so
        // reordering or inserting fields in the struct silently shifts these values.
        page.items.push_back(AuditLogEntry{edge.id(), edge.action(), edge.actionType(), edge.ipAddress(), edge.city(),
                                           edge.country(), edge.userAgent(), edge.method(), edge.status(),
                                           edge.detail(), edge.createdAt()});
    }
    page.totalCount = auditLogs.totalCount();
    // Only a full page names a next cursor: with limit 20, twenty items give the twentieth item's
    // id and thirteen give none, ending the list. The emptiness check also keeps a limit of 0 from
    // producing a cursor.
    if (!page.items.empty() && qsizetype(page.items.size()) >= limit)
        page.nextCursor = page.items.back().id;
    co_return page;
}

SecurityLogStore::SecurityLogStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent)
    : QObject(parent), m_client(client), m_userId(userId), m_resource(makeResource(std::nullopt))
{
}

SecurityLogStore::~SecurityLogStore() = default;

std::unique_ptr<SecurityLogStore::Resource> SecurityLogStore::makeResource(std::optional<AuditLogCategory> category)
{
    // The closure captures a pointer to the client and a copy of the user id rather than this, so
    // each resource fetches for the user id the store had when the resource was built.
    GraphQLClient *client = &m_client;
    const std::optional<qint64> userId = m_userId;
    auto fetch = [client, userId, category](std::optional<qint64> cursor, FetchPolicy policy,
                                            std::stop_token stop) -> QCoro::Task<AuditLogPage> {
        // Without an account there is nothing to ask for: an empty list, no request.
        if (!userId)
            co_return AuditLogPage{};
        co_return co_await fetchAuditLogPage(*client, *userId, category, cursor, pageSize, policy, stop);
    };
    return std::make_unique<Resource>(QStringLiteral("AuditLogEntry"), std::move(fetch), this);
}

void SecurityLogStore::setCategory(std::optional<AuditLogCategory> category)
{
    assignProperty(this, m_category, category, &SecurityLogStore::categoryChanged);
}

void SecurityLogStore::setSelection(const QSet<qint64> &selection)
{
    assignProperty(this, m_selection, selection, &SecurityLogStore::selectionChanged);
}

QCoro::Task<> SecurityLogStore::load()
{
    // Comparing optionals means switching from a category to "all" (nullopt) also counts as a
    // change.
    if (m_category != m_loadedCategory) {
        // The old resource is replaced before m_loadedCategory is updated and resourceChanged is
        // emitted, so listeners reading resource() see the new one.
        ResourceSupport::replaceResource(m_resource, makeResource(m_category));
        m_loadedCategory = m_category;
        // Selected ids belong to the old list, so the selection is emptied along with it.
        setSelection({});
        Q_EMIT resourceChanged();
    }
    // load() is not a coroutine itself: the swap above happens at once when it is called, and only
    // the returned loadIfNeeded task is awaited.
    return m_resource->loadIfNeeded();
}

std::vector<AuditLogEntry> SecurityLogStore::selectedEntries() const
{
    std::vector<AuditLogEntry> entries;
    // A resource with nothing loaded yields a null value and so an empty result.
    if (const auto *items = m_resource->state().value()) {
        for (const AuditLogEntry &entry : *items) {
            // The loop walks the loaded list, so the result follows list order and ignores
            // selected ids that are not loaded.
            if (m_selection.contains(entry.id))
                entries.push_back(entry);
        }
    }
    return entries;
}

#include "moc_SecurityLogStore.cpp"
