/*
 * Loads the user's shell aliases as one window and disables the chosen ones. The loadable resource
 * calls fetchAliases through a closure that holds the client and the user id. disable narrows the
 * ids with disableBatch, runs them through MutationBatch with the disable mutation, and then
 * refreshes the aliases. m_disables tracks which ids are in flight, and m_stop supplies the token
 * that every batch shares.
 */
#include "ShellAliasesStore.h"

#include "API/Operations/DisableShellAlias.h"
#include "API/Operations/FetchUserShellAliases.h"
#include "Core/MappedVector.h"
#include "Services/GraphQLClient.h"
#include "Stores/MutationBatch.h"
#include "Stores/UserQuery.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcShellAliasesStore, "ShellAliasesStore")

namespace {

QCoro::Task<std::optional<ShellAliasesList>> fetchAliases(GraphQLClient *client, std::optional<qint64> userId,
                                                          FetchPolicy policy, std::stop_token stop)
{
    auto query = userQuery<OrvellaAPI::FetchUserShellAliasesQuery>(userId);
    // Only one window is asked for, windowLimit rows after windowLastId, so rows past it are never
    // loaded.
    query.pagination = OrvellaAPI::InputPagination{ShellAliasesStore::windowLastId, ShellAliasesStore::windowLimit};
    auto fetch = client->fetch(query, cachePolicy(policy), std::move(stop));
    const auto data = co_await std::move(fetch);
    const auto aliases = data.fetchUser().shellAliases();
    const auto edges = aliases.edges();
    // No edges is nothing to show, whatever the count says.
    if (edges.isEmpty())
        co_return std::nullopt;
    ShellAliasesList list;
    // The count is the service's total, which can be larger than the number of rows received.
    list.totalCount = aliases.count();
    list.rows = mappedVector(edges, &ShellAliasListItem::fromEdge);
    co_return list;
}

} // namespace

ShellAliasesStore::ShellAliasesStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent)
    : QObject(parent), m_client(client)
{
    m_aliases = std::make_unique<Aliases>(
        QStringLiteral("ShellAliasesList"), nullptr,
        [client = &client, userId](FetchPolicy policy, std::stop_token stop) {
            return fetchAliases(client, userId, policy, std::move(stop));
        });
}

ShellAliasesStore::~ShellAliasesStore()
{
    // Signals the shared token, so the batches started with it are asked to stop as the store goes
    // away.
    m_stop.request_stop();
}

QList<qint64> ShellAliasesStore::disableBatch(const QList<qint64> &ids) const
{
    QList<qint64> batch;
    // With nothing loaded there is nothing to disable, and the batch stays empty.
    const ShellAliasesList *list = loaded();
    if (!list)
        return batch;
    for (const qint64 id : ids) {
        const ShellAliasListItem *row = list->find(id);
        // Skips ids that are not in the list, are already inactive, are already being disabled, or
        // are repeated. For example, ids 4, 4 and 9, with 9 inactive, give just 4.
        if (row && row->isActive && !m_disables.isBusy(id) && !batch.contains(id))
            batch.append(id);
    }
    return batch;
}

QCoro::Task<> ShellAliasesStore::disable(QList<qint64> ids)
{
    QCoro::Task<> disabling = MutationBatch::run(
        m_disables, disableBatch(ids), m_stop.get_token(),
        MutationBatch::sendMutation<OrvellaAPI::DisableShellAliasMutation>(m_client),
        // An alias reads as inactive only once the service says so.
        [this] { return m_aliases->refresh(); }, {lcShellAliasesStore, "Disabled alias", "disable alias"});
    co_await std::move(disabling);
}

#include "moc_ShellAliasesStore.cpp"
