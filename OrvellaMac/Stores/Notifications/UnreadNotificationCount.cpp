#include "UnreadNotificationCount.h"

#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

#include "API/AccountPaging.h"
#include "API/Operations/FetchUserNotifications.h"
#include "Stores/UserQuery.h"

QCoro::Task<qint64> fetchUnreadNotificationCount(qint64 userId, FetchPolicy policy, GraphQLClient &client,
                                                 std::stop_token stop)
{
    auto query = userQuery<OrvellaAPI::FetchUserNotificationsQuery>(userId);
    query.filter = OrvellaAPI::AccountPaging::unreadCountFilter();
    query.pagination.lastId = 0;
    query.pagination.limit = 1;
    const auto data = co_await client.fetch(std::move(query), cachePolicy(policy), std::move(stop));
    co_return data.fetchUser().notifications().unreadCount();
}
