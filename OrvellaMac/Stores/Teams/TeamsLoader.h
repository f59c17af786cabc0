#pragma once

#include "TeamInvitationItem.h"
#include "TeamModels.h"

#include "Stores/FetchPolicy.h"

#include <QCoroTask>

#include <stop_token>
#include <vector>

class GraphQLClient;

// Runs every team operation through the GraphQL client and converts the answers. Keeps no
// state but the client; copies share it. The client's failures reach the caller unchanged.
// A team id outside the 32-bit range sends nothing and throws a StoreError: a wrapped id
// would act on another team.
class TeamsLoader
{
public:
    explicit TeamsLoader(GraphQLClient &client) : m_client(&client) {}

    GraphQLClient &client() const { return *m_client; }

    QCoro::Task<std::vector<TeamListItem>> fetchMyTeams(FetchPolicy policy, std::stop_token stop = {}) const;
    // Every invitation the service lists, of any status; filtering is the caller's.
    QCoro::Task<std::vector<TeamInvitationItem>> fetchPendingInvitations(FetchPolicy policy,
                                                                          std::stop_token stop = {}) const;
    QCoro::Task<TeamDetail> fetchTeam(qint64 teamId, FetchPolicy policy, std::stop_token stop = {}) const;
    QCoro::Task<TeamInvitationItem> fetchInvitation(QString token, FetchPolicy policy, std::stop_token stop = {}) const;

    // Sends the texts as given (the caller trims them), the slogan always as a value and the
    // picture as an explicit null. Returns the new team's id.
    QCoro::Task<qint64> createTeam(QString name, QString slogan) const;
    QCoro::Task<> invite(qint64 teamId, QString email) const;
    QCoro::Task<> updateSharing(qint64 teamId, bool shareQuota, bool shareTokenCount) const;
    QCoro::Task<> setDefaultTeam(qint64 teamId) const;
    QCoro::Task<> leaveTeam(qint64 teamId) const;
    QCoro::Task<> respondToInvitation(QString token, bool accept) const;

private:
    GraphQLClient *m_client;
};
