/*
 * Turns each team call into a GraphQL operation, awaits the client and maps the answer to the
 * store's item types. Queries go through fetch with a cache policy derived from FetchPolicy and
 * the caller's stop token. Mutations go through perform with the operation alone. Every method is
 * const and reads only m_client, so the loader can be copied into a fetch lambda and called there
 * without reaching back to whoever made it.
 */
#include "TeamsLoader.h"

#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

#include "API/Operations/CreateTeam.h"
#include "API/Operations/FetchMyPendingInvitations.h"
#include "API/Operations/FetchMyTeams.h"
#include "API/Operations/FetchTeam.h"
#include "API/Operations/FetchTeamInvitationByToken.h"
#include "API/Operations/InviteToTeam.h"
#include "API/Operations/LeaveTeam.h"
#include "API/Operations/RespondToInvitation.h"
#include "API/Operations/SetDefaultTeam.h"
#include "API/Operations/UpdateTeamMemberSettings.h"

using namespace OrvellaAPI;

QCoro::Task<std::vector<TeamListItem>> TeamsLoader::fetchMyTeams(FetchPolicy policy, std::stop_token stop) const
{
    // The answer's teams are converted in the order the service lists them, and an empty answer
    // yields an empty vector.
    const auto data = co_await m_client->fetch(FetchMyTeamsQuery{}, cachePolicy(policy), stop);
    std::vector<TeamListItem> teams;
    for (const auto &team : data.myTeams())
        teams.push_back(TeamListItem::fromAnswer(team));
    co_return teams;
}

QCoro::Task<std::vector<TeamInvitationItem>> TeamsLoader::fetchPendingInvitations(FetchPolicy policy,
                                                                                   std::stop_token stop) const
{
    const auto data = co_await m_client->fetch(FetchMyPendingInvitationsQuery{}, cachePolicy(policy), stop);
    std::vector<TeamInvitationItem> invitations;
    // Each invitation is converted with fromPending and kept whatever its status; the store's
    // pendingInvitations applies isOpen later.
    for (const auto &invitation : data.myPendingInvitations())
        invitations.push_back(TeamInvitationItem::fromPending(invitation));
    co_return invitations;
}

QCoro::Task<TeamDetail> TeamsLoader::fetchTeam(qint64 teamId, FetchPolicy policy, std::stop_token stop) const
{
    // The id is narrowed while the query is built, so an out-of-range id fails before the client
    // is called.
    const FetchTeamQuery query{int32OrThrow(teamId)};
    const auto data = co_await m_client->fetch(query, cachePolicy(policy), stop);
    co_return data.team();
}

QCoro::Task<TeamInvitationItem> TeamsLoader::fetchInvitation(QString token, FetchPolicy policy,
                                                             std::stop_token stop) const
{
    const FetchTeamInvitationByTokenQuery query{std::move(token)};
    const auto data = co_await m_client->fetch(query, cachePolicy(policy), stop);
    // A lookup by token converts through fromToken, not the fromPending converter the list uses.
    co_return TeamInvitationItem::fromToken(data.teamInvitationByToken());
}

QCoro::Task<qint64> TeamsLoader::createTeam(QString name, QString slogan) const
{
    CreateTeamMutation mutation;
    mutation.input.name = std::move(name);
    mutation.input.slogan = std::move(slogan);
    mutation.input.avatar = nullptr;
    const auto data = co_await m_client->perform(std::move(mutation));
    // Only the id comes back; the store refreshes the list to get the full item.
    co_return data.createTeam().id();
}

QCoro::Task<> TeamsLoader::invite(qint64 teamId, QString email) const
{
    InviteToTeamMutation mutation;
    // The id is narrowed before the address is filled in or anything is sent.
    mutation.input.teamId = int32OrThrow(teamId);
    mutation.input.email = std::move(email);
    co_await m_client->perform(std::move(mutation));
}

QCoro::Task<> TeamsLoader::updateSharing(qint64 teamId, bool shareQuota, bool shareTokenCount) const
{
    UpdateTeamMemberSettingsMutation mutation;
    mutation.input.teamId = int32OrThrow(teamId);
    mutation.input.shareQuota = shareQuota;
    mutation.input.shareTokenCount = shareTokenCount;
    co_await m_client->perform(std::move(mutation));
}

QCoro::Task<> TeamsLoader::setDefaultTeam(qint64 teamId) const
{
    const SetDefaultTeamMutation mutation{int32OrThrow(teamId)};
    co_await m_client->perform(mutation);
}

QCoro::Task<> TeamsLoader::leaveTeam(qint64 teamId) const
{
    const LeaveTeamMutation mutation{int32OrThrow(teamId)};
    co_await m_client->perform(mutation);
}

QCoro::Task<> TeamsLoader::respondToInvitation(QString token, bool accept) const
{
    // The token and the choice go out unchanged; nothing is trimmed here.
    const RespondToInvitationMutation mutation{std::move(token), accept};
    co_await m_client->perform(mutation);
}
