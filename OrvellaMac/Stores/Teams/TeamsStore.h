#pragma once

#include "TeamInvitationItem.h"
#include "TeamModels.h"
#include "TeamsLoader.h"

#include "Stores/LoadableResource.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// The account's teams: the user's teams, the user's invitations, the detail of every team
// opened so far, and the team actions. Every team screen and sheet shares the one store the
// registry keeps under "teams". It keeps no busy flags and no errors: the views that start an
// action keep those and show the action's failure, which the store rethrows unchanged. After
// a success an action refreshes what it changed and waits for that before it returns; a
// failing refresh stays in its resource and never fails the action.
class TeamsStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "teams";
    using Clock = std::function<QDateTime()>;
    using TeamsResource = LoadableResource<std::vector<TeamListItem>>;
    using InvitationsResource = LoadableResource<std::vector<TeamInvitationItem>>;
    using DetailResource = LoadableResource<TeamDetail>;

    explicit TeamsStore(GraphQLClient &client, Clock now = &QDateTime::currentDateTimeUtc, QObject *parent = nullptr);
    ~TeamsStore() override;

    const TeamsLoader &loader() const { return m_loader; }
    // An empty list is the empty state.
    TeamsResource &teams() { return *m_teams; }
    // Never empty: no invitations is a loaded empty list.
    InvitationsResource &invitations() { return *m_invitations; }
    // The team's detail resource, made on first use; the same object until the team is left.
    DetailResource &detail(qint64 teamId);
    bool hasDetail(qint64 teamId) const { return m_details.count(teamId) > 0; }

    // The team to show: none until a non-empty list is loaded; then the preferred team when
    // listed, else the first default team, else the first team.
    std::optional<TeamListItem> team(std::optional<qint64> preferredId) const;
    static std::optional<TeamListItem> chooseTeam(const std::vector<TeamListItem> &teams,
                                                  std::optional<qint64> preferredId);
    // The loaded invitations that are open now, in the list's order.
    std::vector<TeamInvitationItem> pendingInvitations() const;
    QDateTime now() const { return m_now(); }

    // Trims both texts, creates the team and refreshes the list; returns the listed team whose
    // id the creation answered, or none when the refreshed list lacks it.
    QCoro::Task<std::optional<TeamListItem>> createTeam(QString name, QString slogan);
    // Trims the address; refreshes nothing.
    QCoro::Task<> invite(qint64 teamId, QString email);
    QCoro::Task<> setDefaultTeam(qint64 teamId);
    // Drops the team's detail even when the following refresh of the list fails.
    QCoro::Task<> leaveTeam(qint64 teamId);
    QCoro::Task<> updateSharing(qint64 teamId, bool shareQuota, bool shareTokenCount);
    // Refreshes the invitations, then after an acceptance the teams.
    QCoro::Task<> respondToInvitation(QString token, bool accept);

Q_SIGNALS:
    // The team's detail resource is gone (left); views drop what they showed of it.
    void detailRemoved(qint64 teamId);

private:
    TeamsLoader m_loader;
    Clock m_now;
    std::unique_ptr<TeamsResource> m_teams;
    std::unique_ptr<InvitationsResource> m_invitations;
    std::map<qint64, std::unique_ptr<DetailResource>> m_details;
};
