#pragma once

#include "Stores/StoreError.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <optional>
#include <stop_token>

class GraphQLClient;

// What the store needs of the account's unread badge: the count shown, and a way to show another.
class UnreadNotificationBadge
{
public:
    virtual ~UnreadNotificationBadge() = default;
    virtual qint64 unreadNotificationCount() const = 0;
    virtual void setUnreadNotificationCount(qint64 count) = 0;
};

// The notification inbox of the signed-in account, as far as the shell uses it: marking every
// notification read, with the unread badge updated at once and put back when the service
// refuses. The store registry owns it under the key "notifications".
class NotificationsStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "notifications";

    // The badge outlives the store (the application model owns both, the badge's owner longer).
    NotificationsStore(GraphQLClient &client, std::optional<qint64> userId, UnreadNotificationBadge *badge,
                       QObject *parent = nullptr);
    ~NotificationsStore() override;

    std::optional<qint64> userId() const { return m_userId; }
    const std::optional<StoreError> &mutationError() const { return m_mutationError; }

    // Never throws; a failure restores the badge and lands in mutationError.
    QCoro::Task<> markAllRead();

Q_SIGNALS:
    void mutationErrorChanged();

private:
    void setMutationError(const std::optional<StoreError> &error);

    GraphQLClient &m_client;
    std::optional<qint64> m_userId;
    UnreadNotificationBadge *m_status = nullptr;
    std::optional<StoreError> m_mutationError;
    std::stop_source m_stop;
};
