#pragma once

#include "Stores/StoreError.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <optional>
#include <stop_token>

class AccountStatusController;
class GraphQLClient;

// The notification inbox of the signed-in account, as far as the shell uses it: marking every
// notification read, with the unread badge updated at once and put back when the service
// refuses. The store registry owns it under the key "notifications".
class NotificationsStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "notifications";

    NotificationsStore(GraphQLClient &client, std::optional<qint64> userId, AccountStatusController *status,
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
    QPointer<AccountStatusController> m_status;
    std::optional<StoreError> m_mutationError;
    std::stop_source m_stop;
};
