/*
 * Loads the signed-in user's dotfiles outline through a LoadableResource whose loader runs one
 * GraphQL query and turns each app record of the answer into an app row with its file rows. The
 * store only builds the resource; the resource's loader hands in the fetch policy and stop token
 * that each load uses.
 */
#include "DotfilesStore.h"

#include "API/Operations/FetchUserDotfiles.h"
#include "Core/MappedVector.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"
#include "Stores/UserQuery.h"

#include <QCoreApplication>

namespace {

QCoro::Task<std::optional<DotfilesOutline>> fetchOutline(GraphQLClient *client, std::optional<qint64> userId,
                                                         FetchPolicy policy, std::stop_token stop)
{
    auto query = userQuery<OrvellaAPI::FetchUserDotfilesQuery>(userId);
    query.filter = nullptr;
    auto fetch = client->fetch(query, cachePolicy(policy), std::move(stop));
    const auto data = co_await std::move(fetch);
    const auto records = data.fetchUser().dotfiles().appsLatest();
    // An answer with no app records yields no outline at all, rather than an outline with no apps.
    if (records.isEmpty())
        co_return std::nullopt;
    DotfilesOutline outline;
    outline.apps = mappedVector(records, &DotfileOutlineRow::appRow);
    co_return outline;
}

} // namespace

DotfilesStore::DotfilesStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent)
    : QObject(parent)
{
    // The loader copies the user id given at construction, so every later load asks for that same
    // user.
    m_outline = std::make_unique<Outline>(
        QStringLiteral("DotfilesOutline"), nullptr,
        [client = &client, userId](FetchPolicy policy, std::stop_token stop) {
            return fetchOutline(client, userId, policy, std::move(stop));
        });
}

DotfilesStore::~DotfilesStore() = default;

#include "moc_DotfilesStore.cpp"
