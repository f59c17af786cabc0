#pragma once

#include "API/Operations/FetchUserBadges.h"

#include <QString>

#include <optional>
#include <vector>

using BadgesUser = OrvellaAPI::FetchUserBadgesQuery::Data::FetchUser;

// The AI usage of the coding sessions that opened pull requests, summed for a GitHub
// organisation (no repository) or one repository.
struct GithubUsageScopeItem
{
    QString owner;
    std::optional<QString> repository;
    double totalTokens = 0;
    double costUsd = 0;

    // The repository when there is one, else the owner.
    QString id() const { return repository ? *repository : owner; }
    // The repository as is, or "<owner> · all repositories".
    QString title() const;
    // The repository split once at its first "/" (empty parts dropped), or the owner alone.
    QStringList pathComponents() const;
    // The scope whose id is `id`, else the first one; none for an empty list.
    static std::optional<GithubUsageScopeItem> resolve(const std::optional<QString> &id,
                                                       const std::vector<GithubUsageScopeItem> &scopes);

    bool operator==(const GithubUsageScopeItem &) const = default;
};

// What the badges screen loads: the user's badge figures, whether the AI cost is public, and
// the GitHub usage scopes in the service's order.
struct BadgesData
{
    BadgesUser user;
    bool costPublic = false;
    std::vector<GithubUsageScopeItem> scopes;

    // The top command, or none when the service has none.
    std::optional<QString> topCommandIfPresent() const;
};
