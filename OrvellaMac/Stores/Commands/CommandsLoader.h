#pragma once

#include "CommandDetail.h"
#include "CommandRecords.h"

#include "API/Operations/ChangeCommandVisibility.h"
#include "Stores/FetchPolicy.h"

#include <QCoroTask>
#include <QList>

#include <optional>
#include <stop_token>

class GraphQLClient;

// Runs the command history's operations through the GraphQL client and decodes their answers
// into the command records. Holds only its client, so it is copied freely: the commands store,
// each command's detail store and the tray panel own one each.
//
// Every id travels as a 32-bit Int: an id outside that range fails with a StoreError ("Something
// went wrong. Please try again.") before anything is sent. Otherwise each call throws what the
// client throws.
class CommandsLoader
{
public:
    using Metadata = OrvellaAPI::ChangeCommandVisibilityMutation::Data::ChangeCommandVisibility;

    // The number of recent commands the tray panel shows.
    static constexpr qint32 kRecentCommandsLimit = 10;

    explicit CommandsLoader(GraphQLClient &client) : m_client(&client) {}

    GraphQLClient &client() const { return *m_client; }

    // The most-run programs of the last seven days, in the service's order.
    QCoro::Task<QList<TopCommandData>> fetchTopCommands(qint64 userId, FetchPolicy policy,
                                                        std::stop_token stop = {}) const;
    // The newest commands, unfiltered, always from the service.
    QCoro::Task<QList<RecentCommandSummary>> recentCommands(qint64 userId, qint32 limit,
                                                            std::stop_token stop = {}) const;
    // One command's detail; nothing when the service knows no such command.
    QCoro::Task<std::optional<CommandDetail>> fetchCommand(qint64 commandId, FetchPolicy policy,
                                                           std::stop_token stop = {}) const;
    // Sets the command's share level; gives the command's metadata as the service now holds it.
    QCoro::Task<Metadata> changeVisibility(qint64 commandId, ShareLevel level, std::stop_token stop = {}) const;

private:
    GraphQLClient *m_client;
};
