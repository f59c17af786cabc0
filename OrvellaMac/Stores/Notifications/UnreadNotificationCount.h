#pragma once

#include "Stores/FetchPolicy.h"

#include <QCoroTask>

#include <stop_token>

class GraphQLClient;

// The number of unread notifications of a user: one unread item asked for, the answer's
// unread count read. Throws what the client throws, or StoreError for an id outside 32 bits.
QCoro::Task<qint64> fetchUnreadNotificationCount(qint64 userId, FetchPolicy policy, GraphQLClient &client,
                                                 std::stop_token stop = {});
