// Teams: the user's teams, the invitation list, an invitation found by its token and one team's
// detail, each through the teams loader, then the member and device tables the team screen
// builds from the detail; the id a created team's answer names.
#include "FuzzGraphQLClient.h"

#include "Stores/Teams/TeamModels.h"
#include "Stores/Teams/TeamsLoader.h"

namespace {

void readTeam(const TeamDetail &team)
{
    qint64 sum = 0;
    for (const TeamMemberRow &row : teamMemberRows(team)) {
        sum += row.rank + row.name.size() + row.joinedAt.isValid();
        if (row.fiveHour)
            sum += row.fiveHour->percentLeft;
    }
    sum += qint64(teamSharedDevices(team).size()) + qint64(teamDeviceRows(team).size());
    sum += teamRole(team, 1).value_or(QString()).size() + teamSharingSettings(team, 1).has_value();
    (void)sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzGraphQLClient client(data, size);
    const TeamsLoader loader(client);
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    if (const auto teams = FuzzRun::run(loader.fetchMyTeams(FetchPolicy::Refresh))) {
        for (const TeamListItem &team : *teams)
            (void)team.createdAt.isValid();
    }
    if (const auto invitations = FuzzRun::run(loader.fetchPendingInvitations(FetchPolicy::Refresh))) {
        for (const TeamInvitationItem &invitation : *invitations)
            (void)invitation.isOpen(now);
    }
    if (const auto invitation = FuzzRun::run(loader.fetchInvitation(QStringLiteral("token"), FetchPolicy::Refresh)))
        (void)invitation->isOpen(now);
    if (const auto team = FuzzRun::run(loader.fetchTeam(7, FetchPolicy::Refresh)))
        readTeam(*team);
    FuzzRun::run(loader.createTeam(QStringLiteral("name"), QStringLiteral("slogan")));
    return 0;
}
