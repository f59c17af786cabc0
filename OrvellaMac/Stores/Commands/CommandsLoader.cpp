/*
 * Each method builds one GraphQL operation and narrows the id to 32 bits with int32OrThrow before
 * anything reaches the client. It then awaits the client with the caller's stop token and maps the
 * answer into the command records. fetchTopCommands and fetchCommand turn the caller's FetchPolicy
 * into a cache policy, while recentCommands always asks the service. changeVisibility is a
 * mutation sent through perform, which takes no cache policy.
 */
#include "CommandsLoader.h"

#include "CommandsQuery.h"

#include "API/Operations/FetchCommand.h"
#include "API/Operations/FetchCommands.h"
#include "API/Operations/FetchTopCommands.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

QCoro::Task<QList<TopCommandData>> CommandsLoader::fetchTopCommands(qint64 userId, FetchPolicy policy,
                                                                    std::stop_token stop) const
{
    OrvellaAPI::FetchTopCommandsQuery query;
    query.id = int32OrThrow(userId);
    auto fetch = m_client->fetch(query, cachePolicy(policy), std::move(stop));
    const auto data = co_await std::move(fetch);
    QList<TopCommandData> commands;
    for (const auto &element : data.fetchUser().aggregated().topMainCommandsInLast7Days()) {
        const QString program = element.command();
        // The program name serves as both id and command, so top commands are keyed by program.
        commands.append(TopCommandData{program, program, element.count(), element.trend(), element.avgDuration()});
    }
    co_return commands;
}

QCoro::Task<QList<RecentCommandSummary>> CommandsLoader::recentCommands(qint64 userId, qint32 limit,
                                                                        std::stop_token stop) const
{
    OrvellaAPI::FetchCommandsQuery query;
    query.id = int32OrThrow(userId);
    // A lastId of 0 is the same cursor the commands store sends for a list's first page.
    query.pagination.lastId = 0;
    query.pagination.limit = limit;
    query.filter = emptyCommandFilter();
    // Never served from the cache, so the tray panel sees commands run since its last look.
    auto fetch = m_client->fetch(query, CachePolicy::NetworkOnly, std::move(stop));
    const auto data = co_await std::move(fetch);
    QList<RecentCommandSummary> commands;
    for (const auto &edge : data.fetchCommands().edges())
        commands.append(RecentCommandSummary{edge.id(), edge.command(), edge.result()});
    co_return commands;
}

QCoro::Task<std::optional<CommandDetail>> CommandsLoader::fetchCommand(qint64 commandId, FetchPolicy policy,
                                                                       std::stop_token stop) const
{
    OrvellaAPI::FetchCommandQuery query;
    query.id = int32OrThrow(commandId);
    auto fetch = m_client->fetch(query, cachePolicy(policy), std::move(stop));
    const auto data = co_await std::move(fetch);
    // The optional is passed on as the service answered it.
    co_return data.command();
}

QCoro::Task<CommandsLoader::Metadata> CommandsLoader::changeVisibility(qint64 commandId, ShareLevel level,
                                                                       std::stop_token stop) const
{
    OrvellaAPI::ChangeCommandVisibilityMutation mutation;
    mutation.input.commandId = int32OrThrow(commandId);
    mutation.input.shareLevel = level;
    auto perform = m_client->perform(mutation, std::move(stop));
    const auto data = co_await std::move(perform);
    co_return data.changeCommandVisibility();
}
