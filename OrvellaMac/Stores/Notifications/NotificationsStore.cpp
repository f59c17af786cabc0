/*
 * Keeps one account's inbox: a paged resource of notifications for the current filter, the
 * selection, and the unread badge. load replaces the resource only when the filter differs from
 * the loaded one, then fetches only if no value is present. Marking read is optimistic: the rows'
 * read flags and the badge change first, then the mutation runs. If it fails with anything but a
 * cancellation, both are restored and the error goes to m_marks. The coroutines hold a QPointer to
 * the store and touch it after an await only while it still exists.
 */
#include "NotificationsStore.h"

#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Core/PropertyChange.h"
#include "Services/GraphQLClient.h"

#include "API/AccountPaging.h"
#include "API/Operations/FetchUserNotifications.h"
#include "API/Operations/MarkAllNotificationsAsRead.h"
#include "API/Operations/MarkNotificationAsRead.h"
#include "Stores/UserQuery.h"

#include <QSet>

Q_LOGGING_CATEGORY(lcNotificationsStore, "NotificationsStore")

namespace {

// Translates the item kind into the API type used by the inbox filter. The final return is reached
// only for values outside the four cases.
OrvellaAPI::NotificationType notificationType(NotificationItem::Kind kind)
{
    using OrvellaAPI::NotificationType;
    switch (kind) {
    case NotificationItem::Kind::info: return NotificationType::info;
    case NotificationItem::Kind::success: return NotificationType::success;
    case NotificationItem::Kind::warning: return NotificationType::warning;
    case NotificationItem::Kind::error: return NotificationType::error;
    }
    return NotificationType::info;
}

// Sends a mark; the failure to show, or none when it went through or was only cancelled.
QCoro::Task<std::optional<StoreError>> markFailure(std::function<QCoro::Task<>()> send)
{
    // Catching into an exception_ptr lets a cancellation be told apart after the try block. A
    // cancelled mark counts as no failure, so its callers roll nothing back.
    std::exception_ptr failure;
    try {
        co_await send();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || isCancellationError(failure))
        co_return std::nullopt;
    co_return StoreError::fromError(failure);
}

} // namespace

// Only a full page may have more after it, and the next cursor is the last item's id. An empty
// page or one shorter than pageSize ends the paging.
std::optional<qint64> notificationsNextCursor(const std::vector<NotificationItem> &items)
{
    if (items.empty() || qsizetype(items.size()) < NotificationsStore::pageSize)
        return std::nullopt;
    return items.back().id;
}

QCoro::Task<NotificationsPage> fetchNotificationsPage(GraphQLClient &client, qint64 userId,
                                                      NotificationsFilter filter, std::optional<qint64> cursor,
                                                      FetchPolicy policy, std::stop_token stop,
                                                      std::function<void(qint64 unreadCount)> firstPageUnreadCount)
{
    using namespace OrvellaAPI;
    auto query = userQuery<FetchUserNotificationsQuery>(userId);
    // With no kind in the filter, the inbox filter carries no type, so every type is fetched.
    const std::optional<EnumValue<NotificationType>> type =
        filter.kind ? std::optional(EnumValue<NotificationType>(notificationType(*filter.kind))) : std::nullopt;
    query.filter = AccountPaging::inboxFilter(filter.unreadOnly, type);
    // Without a cursor, the first page starts from AccountPaging::notificationsFirstLastId. Each
    // page asks for pageSize items.
    query.pagination = InputPagination{int32OrThrow(cursor.value_or(AccountPaging::notificationsFirstLastId)),
                                       NotificationsStore::pageSize};
    const auto data = co_await client.fetch(query, cachePolicy(policy), stop);
    const auto notifications = data.fetchUser().notifications();
    NotificationsPage page;
    for (const auto &edge : notifications.edges())
        page.items.push_back(NotificationItem::fromEdge(edge));
    page.totalCount = notifications.totalCount();
    page.nextCursor = notificationsNextCursor(page.items);
    // Only an unfiltered first page counts every unread notification of the account.
    if (!cursor && !filter.kind && firstPageUnreadCount)
        firstPageUnreadCount(notifications.unreadCount());
    co_return page;
}

NotificationsStore::NotificationsStore(GraphQLClient &client, std::optional<qint64> userId,
                                       UnreadNotificationBadge *badge, QObject *parent)
    : QObject(parent), m_client(client), m_userId(userId), m_badge(badge), m_resource(makeResource(m_filter))
{
}

NotificationsStore::~NotificationsStore() = default;

// The closure copies the client pointer, user id and filter, so a later setFilter cannot change
// what an existing resource fetches.
std::unique_ptr<NotificationsStore::Resource> NotificationsStore::makeResource(const Filter &filter)
{
    GraphQLClient *client = &m_client;
    const std::optional<qint64> userId = m_userId;
    QPointer<NotificationsStore> self(this);
    auto fetch = [client, userId, filter, self](std::optional<qint64> cursor, FetchPolicy policy,
                                                std::stop_token stop) -> QCoro::Task<NotificationsPage> {
        // Without an account there is nothing to ask for: an empty list, no request.
        if (!userId)
            co_return NotificationsPage{};
        // The badge is reached only through the QPointer, because a fetch may finish after the
        // store is gone.
        auto showUnread = [self](qint64 count) {
            if (self && self->m_badge)
                self->m_badge->setUnreadNotificationCount(count);
        };
        co_return co_await fetchNotificationsPage(*client, *userId, filter, cursor, policy, std::move(stop),
                                                  std::move(showUnread));
    };
    return std::make_unique<Resource>(QStringLiteral("NotificationItem"), std::move(fetch), this);
}

void NotificationsStore::setFilter(const Filter &filter)
{
    // Only the requested filter changes here; the resource is rebuilt on the next load.
    assignProperty(this, m_filter, filter, &NotificationsStore::filterChanged);
}

void NotificationsStore::setSelection(std::optional<qint64> id)
{
    // selectionChanged is what restarts a NotificationDwell's wait.
    assignProperty(this, m_selection, id, &NotificationsStore::selectionChanged);
}

std::optional<NotificationItem> NotificationsStore::selectedItem() const
{
    // Searches the loaded list. Both no selection and a selection whose row is not loaded give
    // none.
    const auto *items = m_resource->state().value();
    if (!m_selection || !items)
        return std::nullopt;
    for (const NotificationItem &item : *items) {
        if (item.id == *m_selection)
            return item;
    }
    return std::nullopt;
}

qint64 NotificationsStore::unreadCount() const
{
    // The badge holds the count; without a badge it is 0.
    return m_badge ? m_badge->unreadNotificationCount() : 0;
}

QCoro::Task<> NotificationsStore::load()
{
    // A changed filter needs a new resource, because the old fetch closure keeps the filter it was
    // made with.
    if (m_filter != m_loadedFilter) {
        ResourceSupport::replaceResource(m_resource, makeResource(m_filter));
        m_loadedFilter = m_filter;
        Q_EMIT resourceChanged();
    }
    // An existing value is kept; refresh is the call that refetches.
    if (m_resource->hasValue())
        return ResourceSupport::nothingToDo();
    return m_resource->refresh();
}

QCoro::Task<> NotificationsStore::refresh()
{
    return m_resource->refresh();
}

// Only a loaded, unread row is marked, so an unknown or already-read id does nothing and a
// repeated call cannot lower the badge twice. For example, with the badge at 3, marking unread row
// 42 shows 2 at once, then the mutation runs.
QCoro::Task<> NotificationsStore::markRead(qint64 id)
{
    const auto *items = m_resource->state().value();
    if (!items)
        return ResourceSupport::nothingToDo();
    const auto found = std::find_if(items->begin(), items->end(),
                                    [id](const NotificationItem &item) { return item.id == id && !item.isRead; });
    if (found == items->end())
        return ResourceSupport::nothingToDo();
    m_resource->setReadFlagForNotifications(QSet<qint64>{id}, true);
    if (m_badge)
        m_badge->setUnreadNotificationCount(unreadCount() - 1);
    return performMarkRead(id);
}

QCoro::Task<> NotificationsStore::performMarkRead(qint64 id)
{
    QPointer<NotificationsStore> self(this);
    // Held as a std::function, not as its lambda: g++ warns of a frame field of a lambda's type.
    std::function<QCoro::Task<>()> send = [client = &m_client, id]() -> QCoro::Task<> {
        OrvellaAPI::MarkNotificationAsReadMutation mutation;
        mutation.id = int32OrThrow(id);
        co_await client->perform(mutation);
    };
    const std::optional<StoreError> error = co_await markFailure(std::move(send));
    // A store dropped meanwhile belongs to an account that is gone: nothing of it is shown.
    if (!error || !self)
        co_return;
    logCritical(lcNotificationsStore, "Marking notification %lld read failed: %s", qlonglong(id),
               qUtf8Printable(Log::priv(error->message())));
    // Rolls back the row's flag, then reloads the badges from the service instead of adding one
    // back to the count.
    self->m_resource->setReadFlagForNotifications(QSet<qint64>{id}, false);
    self->m_marks.setError(error);
    if (self->m_badge)
        co_await self->m_badge->refreshBadges();
}

QCoro::Task<> NotificationsStore::markAllRead()
{
    QSet<qint64> ids;
    if (const auto *items = m_resource->state().value()) {
        for (const NotificationItem &item : *items) {
            if (!item.isRead)
                ids.insert(item.id);
        }
    }
    // Captured before the badge is zeroed, so a failed mutation can restore the number shown.
    const qint64 shownBefore = unreadCount();
    // With no unread rows loaded, no flags change, but the mutation still runs for the whole
    // account.
    if (!ids.isEmpty())
        m_resource->setReadFlagForNotifications(ids, true);
    if (m_badge)
        m_badge->setUnreadNotificationCount(0);
    return performMarkAllRead(std::move(ids), shownBefore);
}

QCoro::Task<> NotificationsStore::performMarkAllRead(QSet<qint64> ids, qint64 shownBefore)
{
    QPointer<NotificationsStore> self(this);
    std::function<QCoro::Task<>()> send = [client = &m_client]() -> QCoro::Task<> {
        const OrvellaAPI::MarkAllNotificationsAsReadMutation mutation;
        co_await client->perform(mutation);
    };
    const std::optional<StoreError> error = co_await markFailure(std::move(send));
    if (!error || !self)
        co_return;
    logCritical(lcNotificationsStore, "Marking all notifications read failed: %s",
               qUtf8Printable(Log::priv(error->message())));
    // Only the rows this call flipped are turned back to unread.
    if (!ids.isEmpty())
        self->m_resource->setReadFlagForNotifications(ids, false);
    if (self->m_badge)
        self->m_badge->setUnreadNotificationCount(shownBefore);
    self->m_marks.setError(error);
}

#include "moc_NotificationsStore.cpp"
