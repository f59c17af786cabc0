#include "UnreadNotificationCount.h"

#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

#include "API/AccountPaging.h"
#include "API/Operations/FetchUserNotifications.h"

QCoro::Task<qint64> fetchUnreadNotificationCount(qint64 userId, FetchPolicy policy, GraphQLClient &client,
                                                 std::stop_token stop)
{
    OrvellaAPI::FetchUserNotificationsQuery query;
    query.id = int32OrThrow(userId);
    query.login = nullptr;
    query.filter = OrvellaAPI::AccountPaging::unreadCountFilter();
    query.pagination.lastId = 0;
    query.pagination.limit = 1;
    const auto data = co_await client.fetch(std::move(query), cachePolicy(policy), std::move(stop));
    co_return data.fetchUser().notifications().unreadCount();
}
