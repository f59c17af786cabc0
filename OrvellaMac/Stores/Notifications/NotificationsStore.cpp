#include "NotificationsStore.h"

#include "Services/GraphQLClient.h"

#include "API/Operations/MarkAllNotificationsAsRead.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNotificationsStore, "NotificationsStore")

NotificationsStore::NotificationsStore(GraphQLClient &client, std::optional<qint64> userId,
                                       UnreadNotificationBadge *status, QObject *parent)
    : QObject(parent), m_client(client), m_userId(userId), m_status(status)
{
}

NotificationsStore::~NotificationsStore()
{
    m_stop.request_stop();
}

void NotificationsStore::setMutationError(const std::optional<StoreError> &error)
{
    if (m_mutationError == error)
        return;
    m_mutationError = error;
    Q_EMIT mutationErrorChanged();
}

QCoro::Task<> NotificationsStore::markAllRead()
{
    QPointer<NotificationsStore> self(this);
    const std::optional<qint64> shownBefore = m_status ? std::optional(m_status->unreadNotificationCount()) : std::nullopt;
    if (m_status)
        m_status->setUnreadNotificationCount(0);
    const std::stop_token stop = m_stop.get_token();
    try {
        co_await m_client.perform(OrvellaAPI::MarkAllNotificationsAsReadMutation{}, stop);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self || stop.stop_requested() || isCancellationError(failure))
            co_return;
        const StoreError error = StoreError::fromError(failure);
        qCCritical(lcNotificationsStore, "Marking all notifications read failed: %s", qUtf8Printable(error.message()));
        if (m_status && shownBefore)
            m_status->setUnreadNotificationCount(*shownBefore);
        setMutationError(error);
    }
}
