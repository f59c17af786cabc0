#pragma once

#include "HostsData.h"

#include "Stores/FetchPolicy.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <optional>
#include <stop_token>

class GraphQLClient;

// Reads the user's hosts through FetchUserHosts. Holds only its client (and a clock for the
// 30-day rule), so it is copied freely; the devices store and the command history's host
// filter each own one.
class HostsLoader
{
public:
    using Clock = std::function<QDateTime()>;

    explicit HostsLoader(GraphQLClient &client, Clock clock = {});

    // The user's hosts, or nothing when the user has none. The user id must fit 32 bits; a
    // larger one fails with a StoreError before anything is sent. Throws what the client throws.
    QCoro::Task<std::optional<HostsData>> fetch(qint64 userId, FetchPolicy policy, std::stop_token stop = {}) const;

private:
    GraphQLClient *m_client;
    Clock m_clock;
};
