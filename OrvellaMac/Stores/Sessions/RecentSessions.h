#pragma once

#include "RecentSessionSummary.h"

#include <QCoroTask>

#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;

// The user's most recent sessions in the service's order, always asked of the service; the
// coding-agent dashboard and the tray panel show them. Failures reach the caller unchanged.
QCoro::Task<std::vector<RecentSessionSummary>> fetchRecentSessions(qint64 userId, qint64 limit, GraphQLClient &client,
                                                                   std::stop_token stop = {});
