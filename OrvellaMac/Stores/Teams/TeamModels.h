#pragma once

#include "API/Operations/FetchMyTeams.h"
#include "API/Operations/FetchTeam.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

// The value types of teams and the conversions that build them from the team answers. The
// detail of one team is not converted: it stays the generated team selection (TeamDetail),
// and the row conversions below read it on demand.
using TeamDetail = OrvellaAPI::FetchTeamQuery::Data::Team;

// One team the user belongs to.
struct TeamListItem
{
    qint64 id = 0;
    QString name;
    QString slogan;
    std::optional<QUrl> avatarURL;
    qint64 memberCount = 0;
    QDateTime createdAt;
    bool isDefault = false;

    static TeamListItem fromAnswer(const OrvellaAPI::FetchMyTeamsQuery::Data::MyTeam &team);

    friend bool operator==(const TeamListItem &, const TeamListItem &) = default;
};

// One rate-limit window of a member.
struct TeamQuotaWindow
{
    int percentLeft = 0; // 0 to 100
    std::optional<QDateTime> resetsAt;

    // From the window's whole utilization: negative counts as 0, above 100 leaves nothing.
    static TeamQuotaWindow fromUtilization(qint64 utilization, double resetsAt);

    friend bool operator==(const TeamQuotaWindow &, const TeamQuotaWindow &) = default;
};

// One row of a team's member table.
struct TeamMemberRow
{
    qint64 id = 0;
    qint64 rank = 0; // position by tokens, from 1; never tied
    QString name;
    std::optional<QUrl> avatarURL;
    QString role;
    QDateTime joinedAt;
    bool sharesTokenCount = false;
    bool sharesQuota = false;
    double tokens = 0;
    double cost = 0;
    std::optional<TeamQuotaWindow> fiveHour;
    std::optional<TeamQuotaWindow> sevenDay;

    friend bool operator==(const TeamMemberRow &, const TeamMemberRow &) = default;
};

// One device a member shares with the team.
struct TeamDeviceRow
{
    qint64 id = 0;
    QString hostname;
    QString alias;
    QStringList tags;
    QString cliVersion;
    std::optional<QDateTime> lastUsedAt;
    QString ownerName;

    friend bool operator==(const TeamDeviceRow &, const TeamDeviceRow &) = default;
};

// What one user shares with one team.
struct TeamSharingSettings
{
    bool shareQuota = false;
    bool shareTokenCount = false;

    friend bool operator==(const TeamSharingSettings &, const TeamSharingSettings &) = default;
};

// A shared device of a team detail with its owner's name: what device rows are made from.
struct TeamSharedDeviceItem
{
    TeamDetail::Members::Edge::SharedDevice device;
    QString ownerName;
};

// The member edges ranked by token usage, highest first; equal usage keeps the answer's
// order. The lead has a row only as one of the edges.
std::vector<TeamMemberRow> teamMemberRows(const TeamDetail &team);
// Every member's shared devices, member by member in the answer's order (not by tokens).
std::vector<TeamSharedDeviceItem> teamSharedDevices(const TeamDetail &team);
std::vector<TeamDeviceRow> teamDeviceRows(const TeamDetail &team);
// The lead's role when the lead is that user, else the first member edge's.
std::optional<QString> teamRole(const TeamDetail &team, qint64 userId);
// The first member edge's sharing, else the lead's: the opposite order to teamRole.
std::optional<TeamSharingSettings> teamSharingSettings(const TeamDetail &team, qint64 userId);
