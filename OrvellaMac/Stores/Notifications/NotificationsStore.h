#pragma once

#include "NotificationItem.h"

#include "Stores/FetchPolicy.h"
#include "Stores/Page.h"
#include "Stores/PagedResource.h"
#include "Stores/StoreError.h"
#include "Stores/StoreMutations.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;

// What the store needs of the account's unread badge: the count shown, a way to show another,
// and a fresh count from the service. The account status controller implements it.
class UnreadNotificationBadge
{
public:
    virtual ~UnreadNotificationBadge() = default;
    virtual qint64 unreadNotificationCount() const = 0;
    // Clamps at 0.
    virtual void setUnreadNotificationCount(qint64 count) = 0;
    // Asks the service for the badge counts again; never throws.
    virtual QCoro::Task<> refreshBadges() = 0;
};

using NotificationsPage = Page<NotificationItem, qint64>;

// The inbox's filter: unread only, and one kind or every kind.
struct NotificationsFilter
{
    bool unreadOnly = false;
    std::optional<NotificationItem::Kind> kind;

    friend bool operator==(const NotificationsFilter &, const NotificationsFilter &) = default;
};

// The cursor after a page: the last item's id when the page is full (50 or more), else none.
std::optional<qint64> notificationsNextCursor(const std::vector<NotificationItem> &items);

// The signed-in account's notification inbox: the list loaded in pages of 50 under the chosen
// filter, the selected notification, and the two mark-read actions, which change the list and
// the unread badge before the service answers and undo that when it refuses. The store
// registry owns it under "notifications"; the inbox and the sidebar's "Mark All as Read" share it.
class NotificationsStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "notifications";
    static constexpr qint32 pageSize = 50;

    using Filter = NotificationsFilter;
    using Resource = PagedResource<NotificationItem, qint64>;

    // The badge outlives the store (the application model owns both, the badge's owner longer).
    NotificationsStore(GraphQLClient &client, std::optional<qint64> userId, UnreadNotificationBadge *badge,
                       QObject *parent = nullptr);
    ~NotificationsStore() override;

    std::optional<qint64> userId() const { return m_userId; }

    const Filter &filter() const { return m_filter; }
    // Changes nothing loaded: load() applies it.
    void setFilter(const Filter &filter);
    std::optional<qint64> selection() const { return m_selection; }
    void setSelection(std::optional<qint64> id);
    // The last failure of marking read (the marks are shown at once, so nothing waits on them).
    StoreMutations &marks() { return m_marks; }
    const StoreMutations &marks() const { return m_marks; }
    // Replaced (resourceChanged) when load() finds the filter changed.
    Resource &resource() const { return *m_resource; }

    // The loaded notification whose id is selected.
    std::optional<NotificationItem> selectedItem() const;
    // The application-wide unread count (the sidebar badge).
    qint64 unreadCount() const;

    // Rebuilds the list for a changed filter, then loads the first page from the service
    // unless a page is shown. Never throws.
    QCoro::Task<> load();
    // Reloads the first page from the service. Never throws.
    QCoro::Task<> refresh();
    // Marks one loaded, unread notification read. Never throws; a failure puts the dot back,
    // asks the service for the badge again and lands in marks().
    QCoro::Task<> markRead(qint64 id);
    // Marks everything read. Never throws; a failure puts back the dots and the badge shown
    // before and lands in marks().
    QCoro::Task<> markAllRead();

Q_SIGNALS:
    void filterChanged();
    void selectionChanged();
    void resourceChanged();

private:
    std::unique_ptr<Resource> makeResource(const Filter &filter);
    QCoro::Task<> performMarkRead(qint64 id);
    QCoro::Task<> performMarkAllRead(QSet<qint64> ids, qint64 shownBefore);

    GraphQLClient &m_client;
    std::optional<qint64> m_userId;
    UnreadNotificationBadge *m_badge = nullptr;
    Filter m_filter;
    Filter m_loadedFilter;
    std::optional<qint64> m_selection;
    StoreMutations m_marks;
    std::unique_ptr<Resource> m_resource;
};

// One page of a user's notifications under the filter, after `cursor` (the first page
// without). The ids must fit 32 bits, or a StoreError with the generic text is thrown and
// nothing is sent.
QCoro::Task<NotificationsPage> fetchNotificationsPage(GraphQLClient &client, qint64 userId,
                                                      NotificationsFilter filter, std::optional<qint64> cursor,
                                                      FetchPolicy policy, std::stop_token stop,
                                                      std::function<void(qint64 unreadCount)> firstPageUnreadCount);
