/*
 * Builds the badges store around one loadable resource and holds the embed selection that the
 * screen edits. The resource's fetch calls fetchBadges with the user id captured at construction.
 * fetchBadges sends one query, takes the cost-visibility flag from the user's preference, and
 * turns each GitHub usage record into a scope item in the service's order.
 */
#include "BadgesStore.h"

#include "Core/PropertyChange.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

#include <QCoreApplication>

BadgesStore::BadgesStore(std::optional<qint64> userId, GraphQLClient &client, QObject *parent)
    : QObject(parent)
    , m_badges(QStringLiteral("BadgesData"), nullptr,
               [userId, &client](FetchPolicy policy, std::stop_token stop) -> QCoro::Task<std::optional<BadgesData>> {
                   co_return co_await fetchBadges(policy, userId, client, stop);
               },
               this)
{
}

BadgesStore::~BadgesStore() = default;

void BadgesStore::setEmbed(const EmbedBadgeSelection &embed)
{
    assignProperty(this, m_embed, embed, &BadgesStore::embedChanged);
}

QCoro::Task<BadgesData> BadgesStore::fetchBadges(FetchPolicy policy, std::optional<qint64> userId,
                                                 GraphQLClient &client, std::stop_token stop)
{
    if (!userId)
        throw StoreError(QCoreApplication::translate("BadgesStore", "No user information available."));
    OrvellaAPI::FetchUserBadgesQuery query;
    query.id = int32OrThrow(*userId);
    // The user is looked up by id alone; login is sent as null.
    query.login = nullptr;
    const auto data = co_await client.fetch(std::move(query), cachePolicy(policy), stop);
    // The scopes start empty and are filled from the usage records below.
    BadgesData badges{data.fetchUser(), data.fetchUser().preference().showAiCostPublicly(), {}};
    // Each record keeps its owner, its optional repository and its token and cost totals; nothing
    // is merged or sorted.
    for (const auto &usage : data.githubUsages()) {
        const auto totals = usage.usage();
        badges.scopes.push_back(
            GithubUsageScopeItem{usage.owner(), usage.repository(), totals.totalTokens(), totals.costUsd()});
    }
    co_return badges;
}

#include "moc_BadgesStore.cpp"
