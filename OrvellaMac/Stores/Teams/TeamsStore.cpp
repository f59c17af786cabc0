/*
 * Owns the loadable resources for the team list, the invitations and each opened team's detail,
 * and runs the team actions. Every fetch lambda and every action works through a by-value copy of
 * m_loader, so pending work holds no pointer to the store. After the loader call, an action checks
 * a QPointer before refreshing the resources the change touched, because the store may be
 * destroyed while a coroutine is suspended. Detail resources live in m_details keyed by team id:
 * detail() creates them on demand, and only leaveTeam removes them.
 */
#include "TeamsStore.h"

#include <QPointer>

TeamsStore::TeamsStore(GraphQLClient &client, Clock now, QObject *parent)
    : QObject(parent)
    , m_loader(client)
    , m_now(std::move(now))
{
    // The fetches hold a copy of the loader (its client), never the store.
    const TeamsLoader loader = m_loader;
    // The optional return type is what the resource's fetch takes; a successful fetch always fills
    // it.
    m_teams = std::make_unique<TeamsResource>(
        QStringLiteral("[TeamListItem]"), [](const std::vector<TeamListItem> &teams) { return teams.empty(); },
        [loader](FetchPolicy policy, std::stop_token stop) -> QCoro::Task<std::optional<std::vector<TeamListItem>>> {
            co_return co_await loader.fetchMyTeams(policy, stop);
        },
        this);
    m_invitations = std::make_unique<InvitationsResource>(
        QStringLiteral("[TeamInvitationItem]"), nullptr,
        [loader](FetchPolicy policy,
                 std::stop_token stop) -> QCoro::Task<std::optional<std::vector<TeamInvitationItem>>> {
            co_return co_await loader.fetchPendingInvitations(policy, stop);
        },
        this);
}

TeamsStore::~TeamsStore() = default;

TeamsStore::DetailResource &TeamsStore::detail(qint64 teamId)
{
    // operator[] inserts an empty slot on first lookup, and the check below fills it, so hasDetail
    // is true for this id from here on.
    auto &slot = m_details[teamId];
    if (!slot) {
        const TeamsLoader loader = m_loader;
        slot = std::make_unique<DetailResource>(
            QStringLiteral("Team"), nullptr,
            [loader, teamId](FetchPolicy policy, std::stop_token stop) -> QCoro::Task<std::optional<TeamDetail>> {
                co_return co_await loader.fetchTeam(teamId, policy, stop);
            },
            this);
    }
    return *slot;
}

std::optional<TeamListItem> TeamsStore::chooseTeam(const std::vector<TeamListItem> &teams,
                                                   std::optional<qint64> preferredId)
{
    if (teams.empty())
        return std::nullopt;
    // Example: with ids 1, 2 (default) and 3 and a preferred id of 7, nothing matches, so team 2
    // is chosen; with no default team it would be team 1.
    if (preferredId) {
        const auto preferred = std::find_if(teams.cbegin(), teams.cend(),
                                            [&](const TeamListItem &team) { return team.id == *preferredId; });
        if (preferred != teams.cend())
            return *preferred;
    }
    const auto fallback =
        std::find_if(teams.cbegin(), teams.cend(), [](const TeamListItem &team) { return team.isDefault; });
    return fallback != teams.cend() ? *fallback : teams.front();
}

std::optional<TeamListItem> TeamsStore::team(std::optional<qint64> preferredId) const
{
    const auto *teams = m_teams->state().value();
    // Without a loaded value there is nothing to choose from.
    return teams ? chooseTeam(*teams, preferredId) : std::nullopt;
}

std::vector<TeamInvitationItem> TeamsStore::pendingInvitations() const
{
    std::vector<TeamInvitationItem> open;
    const auto *invitations = m_invitations->state().value();
    if (!invitations)
        return open;
    // The clock is read once so every invitation is judged against the same instant.
    const QDateTime now = m_now();
    for (const TeamInvitationItem &invitation : *invitations) {
        if (invitation.isOpen(now))
            open.push_back(invitation);
    }
    return open;
}

QCoro::Task<std::optional<TeamListItem>> TeamsStore::createTeam(QString name, QString slogan)
{
    QPointer<TeamsStore> self(this);
    const TeamsLoader loader = m_loader;
    const qint64 createdId = co_await loader.createTeam(name.trimmed(), slogan.trimmed());
    // The store may have been destroyed during the suspension; in that case this returns none
    // without touching any member.
    if (!self)
        co_return std::nullopt;
    co_await self->m_teams->refresh();
    if (!self)
        co_return std::nullopt;
    const auto *teams = self->m_teams->state().value();
    if (!teams)
        co_return std::nullopt;
    // The team is matched by id, the only thing the creation answered.
    const auto created = std::find_if(teams->cbegin(), teams->cend(),
                                      [&](const TeamListItem &team) { return team.id == createdId; });
    if (created == teams->cend())
        co_return std::nullopt;
    co_return *created;
}

QCoro::Task<> TeamsStore::invite(qint64 teamId, QString email)
{
    const TeamsLoader loader = m_loader;
    co_await loader.invite(teamId, email.trimmed());
}

QCoro::Task<> TeamsStore::setDefaultTeam(qint64 teamId)
{
    QPointer<TeamsStore> self(this);
    const TeamsLoader loader = m_loader;
    co_await loader.setDefaultTeam(teamId);
    if (!self)
        co_return;
    // The list is refreshed because the default flag lives in its items.
    co_await self->m_teams->refresh();
    // Only an already opened detail is refreshed, because calling detail() alone would create one.
    if (self && self->hasDetail(teamId))
        co_await self->detail(teamId).refresh();
}

QCoro::Task<> TeamsStore::leaveTeam(qint64 teamId)
{
    QPointer<TeamsStore> self(this);
    const TeamsLoader loader = m_loader;
    co_await loader.leaveTeam(teamId);
    if (!self)
        co_return;
    const auto found = self->m_details.find(teamId);
    if (found != self->m_details.end()) {
        // A view may still hold the resource in a slot of its own: it goes on the event loop.
        found->second.release()->deleteLater();
        // The slot is erased before the signal, so handlers already see hasDetail as false for
        // this id.
        self->m_details.erase(found);
        Q_EMIT self->detailRemoved(teamId);
    }
    // This is checked again because a handler of the signal may have destroyed the store.
    if (self)
        co_await self->m_teams->refresh();
}

QCoro::Task<> TeamsStore::updateSharing(qint64 teamId, bool shareQuota, bool shareTokenCount)
{
    QPointer<TeamsStore> self(this);
    const TeamsLoader loader = m_loader;
    co_await loader.updateSharing(teamId, shareQuota, shareTokenCount);
    // Only an opened detail is refreshed; the team list is left as it is.
    if (self && self->hasDetail(teamId))
        co_await self->detail(teamId).refresh();
}

QCoro::Task<> TeamsStore::respondToInvitation(QString token, bool accept)
{
    QPointer<TeamsStore> self(this);
    const TeamsLoader loader = m_loader;
    co_await loader.respondToInvitation(std::move(token), accept);
    if (!self)
        co_return;
    co_await self->m_invitations->refresh();
    // After a refusal, only the invitations are refreshed.
    if (self && accept)
        co_await self->m_teams->refresh();
}

#include "moc_TeamsStore.cpp"
