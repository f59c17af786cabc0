// The teams' answers of the service double, with times relative to the moment of the request
// so open invitations stay open. FetchMyPendingInvitations lists seven open invitations beside
// an expired and a declined one; RespondToInvitation answers one of them for good (an accepted
// team then joins FetchMyTeams). FetchTeam answers the teams FetchMyTeams lists: team 77 from
// its fixture, team 81, whose members share no device, and a joined or created team in team 77's
// shape; any other id fails. CreateTeam, SetDefaultTeam, LeaveTeam and UpdateTeamMemberSettings
// change what FetchMyTeams and FetchTeam answer ("teams" state); InviteToTeam invites the address
// it is given to one of those teams. FetchTeamInvitationByToken
// answers a pending, an expired and an accepted invitation and fails for an unknown token.

#include "BuiltInHandlers.h"
#include "FixtureList.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace TeamsHandlers {
namespace {

// Serves the team operations from a fixed invitation table and the FetchMyTeams fixture, with
// changes kept in the call state. RespondToInvitation records an answer per token, and accepting
// adds the team to kMyTeams. myTeams derives each isDefault flag from the stored default id. Every
// team-specific mutation first checks myTeam, so a team must be in the fixture or have been added
// by CreateTeam or by an acceptance before it can be fetched, made default, left, invited to or
// configured. FetchTeam then builds a detail view from the FetchTeam fixture and overlays the
// listed fields and the stored sharing settings.
constexpr auto kStateKey = "teams";
// Seconds per day, multiplied by the day counts of the seeds and of the new invitations.
constexpr double kDay = 86400;

// One row of the invitation table. expiresInDays is counted from the moment of the request, so a
// negative value such as -9 is already expired. status is passed through as written, including the
// upper-case "PENDING".
struct InvitationSeed
{
    qint64 id;
    const char *token;
    const char *status;
    double expiresInDays;
    qint64 teamId;
    const char *teamName;
    const char *slogan;
    qint64 memberCount;
    qint64 inviterId;
    const char *inviterName;
};

// The first two are the fixture's; the expired one is the fixture's third.
const InvitationSeed kInvitations[] = {
    {5101, "inv_6f1c2b9e8d7a4c3b", "pending", 6, 90, "Rust Study Group", "Borrow, do not steal", 9, 2210, "Priya Natarajan"},
    {5098, "inv_0a9b8c7d6e5f4a3b", "PENDING", 2, 94, "Payments Core", "Every cent accounted for", 14, 1902, "Theo Brooks"},
    {5110, "inv_3c4d5e6f7a8b9c0d", "pending", 5, 101, "Frontend Collective", "Pixels with purpose", 11, 2210, "Priya Natarajan"},
    {5111, "inv_4d5e6f7a8b9c0d1e", "pending", 4, 102, "Data Wranglers", "", 7, 1902, "Theo Brooks"},
    {5112, "inv_5e6f7a8b9c0d1e2f", "pending", 3, 103, "Infra On-Call", "We page so you sleep", 5, 1533, "Jan Kowalski"},
    {5113, "inv_6f7a8b9c0d1e2f3a", "pending", 9, 104, "Docs Guild", "Write it down", 4, 2210, "Priya Natarajan"},
    {5114, "inv_7a8b9c0d1e2f3a4b", "pending", 12, 105, "Mobile Crew", "", 8, 1533, "Jan Kowalski"},
    {5042, "inv_1d2e3f4a5b6c7d8e", "pending", -9, 90, "Rust Study Group", "Borrow, do not steal", 9, 2210, "Priya Natarajan"},
    {5020, "inv_8b9c0d1e2f3a4b5c", "declined", 5, 106, "Kernel Hackers", "", 6, 1902, "Theo Brooks"},
};

// This token is not in kInvitations, so only FetchTeamInvitationByToken knows it, and
// RespondToInvitation answers "Invitation not found" for it.
constexpr auto kAcceptedToken = "inv_9c0d1e2f3a4b5c6d";

// The clock is read again on each call, so expiry and creation times move with the real time of
// every request.
double nowSeconds() { return double(QDateTime::currentSecsSinceEpoch()); }

QString avatarOf(const char *kind, qint64 id)
{
    return QStringLiteral("https://avatars.orvella.dev/%1/%2.png").arg(QLatin1String(kind)).arg(id);
}

QJsonObject teamObject(const InvitationSeed &seed)
{
    return QJsonObject{{"__typename", "Team"},
                       {"id", seed.teamId},
                       {"name", QString::fromUtf8(seed.teamName)},
                       {"avatar", avatarOf("t", seed.teamId)},
                       {"slogan", QString::fromUtf8(seed.slogan)},
                       {"memberCount", seed.memberCount}};
}

// With a seed of 6 days, expiresAt is now + 518400 and createdAt is always two days before now.
// The by-token lookup passes withToken false, so its answers carry no token.
QJsonObject invitationObject(const InvitationSeed &seed, const QString &status, bool withToken)
{
    const double now = nowSeconds();
    QJsonObject invitation{{"__typename", "TeamInvitation"},
                           {"id", seed.id},
                           {"email", "maya.chen@example.com"},
                           {"status", status},
                           {"expiresAt", now + seed.expiresInDays * kDay},
                           {"createdAt", now - 2 * kDay},
                           {"invitedBy", QJsonObject{{"__typename", "User"},
                                                     {"id", seed.inviterId},
                                                     {"name", QString::fromUtf8(seed.inviterName)},
                                                     {"avatar", avatarOf("u", seed.inviterId)}}},
                           {"team", teamObject(seed)}};
    if (withToken)
        invitation.insert("token", QString::fromLatin1(seed.token));
    return invitation;
}

using ServiceDoubleHandlers::errorAnswer;

constexpr qint64 kUserId = 1842;
// Used through items, find, add, remove and nextId, each of which takes call.state, so the user's
// team list is the fixture's myTeams together with the teams added and removed in that state.
const FixtureList kMyTeams(QStringLiteral("FetchMyTeams"), {"data", "myTeams"}, QStringLiteral("myTeams"),
                           FixtureList::Placement::last);

const ServiceDoubleHandlers::Registration pendingInvitations(
    "FetchMyPendingInvitations",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        // Maps a token to the status it was answered with. An answered invitation stays in the
        // list with its new status.
        const QJsonObject answered = call.state.value("answered").toObject();
        QJsonArray invitations;
        for (const InvitationSeed &seed : kInvitations) {
            const QString token = QString::fromLatin1(seed.token);
            const QString status = answered.contains(token) ? answered.value(token).toString()
                                                            : QString::fromLatin1(seed.status);
            invitations.append(invitationObject(seed, status, true));
        }
        return ServiceDoubleHandlers::dataAnswer("myPendingInvitations", invitations);
    },
    kStateKey);

const ServiceDoubleHandlers::Registration respond(
    "RespondToInvitation",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QString token = call.variables.value("token").toString();
        const bool accept = call.variables.value("accept").toBool();
        // Any token in the table matches, whatever its seeded status, and a later answer for the
        // same token overwrites an earlier one.
        for (const InvitationSeed &seed : kInvitations) {
            if (token != QLatin1String(seed.token))
                continue;
            const QString status = accept ? QStringLiteral("accepted") : QStringLiteral("declined");
            QJsonObject answered = call.state.value("answered").toObject();
            answered.insert(token, status);
            call.state.insert("answered", answered);
            // Adds the team only if it is not already listed. Accepting both table invitations to
            // team 90 therefore lists team 90 once.
            if (accept && !kMyTeams.find(call.service, call.state, seed.teamId)) {
                QJsonObject team = teamObject(seed);
                // A joined team reports a creation time 90 days before the answer and never starts
                // as the default.
                team.insert("createdAt", nowSeconds() - 90 * kDay);
                team.insert("isDefault", false);
                kMyTeams.add(call.state, team);
            }
            return ServiceDoubleHandlers::dataAnswer(
                "respondToInvitation", QJsonObject{{"__typename", "TeamInvitation"}, {"id", seed.id}, {"status", status}});
        }
        return errorAnswer(QStringLiteral("Invitation not found"));
    },
    kStateKey);

// The user's teams; the default one is the last SetDefaultTeam named, the fixture's at first.
QJsonArray myTeams(const ServiceDouble &service, const QJsonObject &state)
{
    QJsonArray teams = kMyTeams.items(service, state);
    // Until SetDefaultTeam has run, each team keeps the isDefault it was stored with: the
    // fixture's value, or false for added teams.
    if (!state.contains("defaultTeam"))
        return teams;
    const qint64 defaultTeam = state.value("defaultTeam").toInteger();
    for (qsizetype index = 0; index < teams.size(); ++index) {
        QJsonObject team = teams.at(index).toObject();
        // Marks exactly the team whose id matches the stored default. After that team is left, the
        // id stays stored and every listed team reports false.
        team.insert("isDefault", team.value("id").toInteger() == defaultTeam);
        teams.replace(index, team);
    }
    return teams;
}

// Linear search over the derived list, so the returned team already carries the current isDefault.
// The mutations use it as their check that the team is one of the user's.
std::optional<QJsonObject> myTeam(const ServiceDouble &service, const QJsonObject &state, qint64 id)
{
    for (const QJsonValue &team : myTeams(service, state)) {
        if (team.toObject().value("id").toInteger() == id)
            return team.toObject();
    }
    return std::nullopt;
}

const ServiceDoubleHandlers::Registration fetchMyTeams(
    "FetchMyTeams",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        return ServiceDoubleHandlers::dataAnswer("myTeams", myTeams(call.service, call.state));
    },
    kStateKey);

// Team 81: the fixture's first three members under another team, sharing no device.
QJsonObject nightOwls(QJsonObject team)
{
    team.insert("id", 81);
    team.insert("name", "Night Owls");
    team.insert("avatar", "");
    team.insert("slogan", "");
    team.insert("memberCount", 3);
    team.insert("isDefault", false);
    team.insert("createdAt", 1789767600.0);
    team.insert("commandsExecuted", 412);
    team.insert("totalTokens", 2'150'400.0);
    team.insert("totalCost", 0.004);
    QJsonObject members = team.value("members").toObject();
    const QJsonArray edges = members.value("edges").toArray();
    QJsonArray kept;
    for (qsizetype i = 0; i < 3 && i < edges.size(); ++i) {
        QJsonObject edge = edges.at(i).toObject();
        // Empties each kept member's sharedDevices, which is what makes this team share no device.
        edge.insert("sharedDevices", QJsonArray{});
        kept.append(edge);
    }
    members.insert("edges", kept);
    members.insert("count", kept.size());
    team.insert("members", members);
    return team;
}

// A team the user joined or created, in team 77's shape: a created team has the user alone as
// its owner; in a joined team the user is a member and the fixture's second member leads.
QJsonObject laterTeam(QJsonObject team, bool created)
{
    QJsonObject members = team.value("members").toObject();
    QJsonArray edges = members.value("edges").toArray();
    QJsonObject user = edges.at(0).toObject();
    if (created) {
        edges = QJsonArray{user};
        team.insert("lead", user);
        team.insert("commandsExecuted", 0);
        team.insert("totalTokens", 0.0);
        team.insert("totalCost", 0.0);
    } else {
        user.insert("role", "member");
        edges.replace(0, user);
        QJsonObject lead = edges.at(1).toObject();
        lead.insert("role", "owner");
        edges.replace(1, lead);
        team.insert("lead", lead);
    }
    members.insert("edges", edges);
    members.insert("count", edges.size());
    team.insert("members", members);
    return team;
}

// The user's own sharing settings in the team, as UpdateTeamMemberSettings last set them.
QJsonObject withSharing(QJsonObject team, const QJsonObject &sharing)
{
    // Returns the team unchanged when no settings were stored for it.
    if (sharing.isEmpty())
        return team;
    const auto update = [&sharing](QJsonObject member) {
        // Only the member whose user id is kUserId gets the settings, both as the lead and in the
        // member edges.
        if (member.value("user").toObject().value("id").toInteger() == kUserId)
            member.insert("settings", QJsonObject{{"__typename", "TeamMemberSettings"}, {"sharing", sharing}});
        return member;
    };
    team.insert("lead", update(team.value("lead").toObject()));
    QJsonObject members = team.value("members").toObject();
    QJsonArray edges = members.value("edges").toArray();
    for (qsizetype index = 0; index < edges.size(); ++index)
        edges.replace(index, update(edges.at(index).toObject()));
    members.insert("edges", edges);
    team.insert("members", members);
    return team;
}

const ServiceDoubleHandlers::Registration fetchTeam(
    "FetchTeam", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const qint64 id = call.variables.value("id").toInteger();
        const std::optional<QJsonObject> listed = myTeam(call.service, call.state, id);
        if (!listed)
            return errorAnswer(QStringLiteral("Team not found"));
        const QJsonObject fixtureTeam = call.service.fixture(call.operationName).value("data").toObject().value("team").toObject();
        // The fixture's own id returns the fixture team as it is, and 81 returns the reshaped
        // copy. Any other listed id gets team 77's shape, taking the created branch only if
        // CreateTeam recorded that id.
        QJsonObject team = id == fixtureTeam.value("id").toInteger() ? fixtureTeam
                           : id == 81                                 ? nightOwls(fixtureTeam)
                                                                      : laterTeam(fixtureTeam, call.state.value("created").toArray().contains(id));
        // The listed fields overwrite the detail fields. For example, after SetDefaultTeam names
        // this team, FetchTeam reports isDefault true, and a created team shows the name it was
        // given.
        for (auto field = listed->begin(); field != listed->end(); ++field)
            team.insert(field.key(), field.value());
        // Settings are stored under the team id written as a decimal string, matching the key
        // UpdateTeamMemberSettings uses.
        const QJsonObject sharing = call.state.value("sharing").toObject().value(QString::number(id)).toObject();
        return ServiceDoubleHandlers::dataAnswer("team", withSharing(team, sharing));
    },
    kStateKey);

const ServiceDoubleHandlers::Registration createTeam(
    "CreateTeam", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonObject input = call.variables.value("input").toObject();
        // The first new team takes the id of the fixture's answer.
        const qint64 fixtureId = call.service.fixture(call.operationName).value("data").toObject()
                                     .value("createTeam").toObject().value("id").toInteger();
        // Takes the larger of the fixture's id and kMyTeams.nextId for this state.
        const qint64 id = qMax(fixtureId, kMyTeams.nextId(call.service, call.state));
        const QJsonObject team{{"__typename", "Team"},
                               {"id", id},
                               {"name", input.value("name").toString()},
                               {"avatar", input.value("avatar").toString()},
                               {"slogan", input.value("slogan").toString()},
                               {"memberCount", 1},
                               {"createdAt", nowSeconds()},
                               {"isDefault", false}};
        kMyTeams.add(call.state, team);
        // The created list is what later sends this id down laterTeam's created branch in
        // FetchTeam.
        QJsonArray created = call.state.value("created").toArray();
        created.append(id);
        call.state.insert("created", created);
        QJsonObject answered = team;
        // isDefault is dropped from the answer only; the listed team keeps false.
        answered.remove("isDefault");
        return ServiceDoubleHandlers::dataAnswer("createTeam", answered);
    },
    kStateKey);

const ServiceDoubleHandlers::Registration setDefaultTeam(
    "SetDefaultTeam", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const qint64 id = call.variables.value("teamId").toInteger();
        if (!myTeam(call.service, call.state, id))
            return errorAnswer(QStringLiteral("Team not found"));
        // Only the id is stored; myTeams recomputes every flag from it on each read.
        call.state.insert("defaultTeam", id);
        return ServiceDoubleHandlers::dataAnswer("setDefaultTeam",
                                                 QJsonObject{{"__typename", "Team"}, {"id", id}, {"isDefault", true}});
    },
    kStateKey);

const ServiceDoubleHandlers::Registration leaveTeam(
    "LeaveTeam", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const qint64 id = call.variables.value("teamId").toInteger();
        if (!myTeam(call.service, call.state, id))
            return errorAnswer(QStringLiteral("Team not found"));
        kMyTeams.remove(call.state, id);
        return ServiceDoubleHandlers::dataAnswer("leaveTeam", true);
    },
    kStateKey);

// An invitation to one of the user's teams, for the address it was given, open for a week.
const ServiceDoubleHandlers::Registration inviteToTeam(
    "InviteToTeam", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonObject input = call.variables.value("input").toObject();
        if (!myTeam(call.service, call.state, input.value("teamId").toInteger()))
            return errorAnswer(QStringLiteral("Team not found"));
        // The first invitation in a state gets id 5201, and each later one gets the next number.
        const qint64 id = call.state.value("lastInvitationId").toInteger(5200) + 1;
        call.state.insert("lastInvitationId", id);
        return ServiceDoubleHandlers::dataAnswer("inviteToTeam", QJsonObject{{"__typename", "TeamInvitation"},
                                                                             {"id", id},
                                                                             {"email", input.value("email").toString()},
                                                                             {"status", "pending"},
                                                                             {"expiresAt", nowSeconds() + 7 * kDay}});
    },
    kStateKey);

const ServiceDoubleHandlers::Registration updateMemberSettings(
    "UpdateTeamMemberSettings", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonObject input = call.variables.value("input").toObject();
        const qint64 teamId = input.value("teamId").toInteger();
        if (!myTeam(call.service, call.state, teamId))
            return errorAnswer(QStringLiteral("Team not found"));
        const QJsonObject sharing{{"__typename", "SharingSettings"},
                                  {"shareQuota", input.value("shareQuota").toBool()},
                                  {"shareTokenCount", input.value("shareTokenCount").toBool()}};
        // Keeps one settings object per team, and a new update replaces the whole object for that
        // team.
        QJsonObject all = call.state.value("sharing").toObject();
        all.insert(QString::number(teamId), sharing);
        call.state.insert("sharing", all);
        return ServiceDoubleHandlers::dataAnswer(
            "updateTeamMemberSettings",
            QJsonObject{{"__typename", "TeamMember"},
                        {"user", QJsonObject{{"__typename", "User"}, {"id", kUserId}}},
                        {"settings", QJsonObject{{"__typename", "TeamMemberSettings"}, {"sharing", sharing}}}});
    },
    kStateKey);

const ServiceDoubleHandlers::Registration invitationByToken(
    "FetchTeamInvitationByToken", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QString token = call.variables.value("token").toString();
        if (token == QLatin1String(kAcceptedToken)) {
            // Copies the third table row and changes its id to 5090, so the answer is an accepted
            // invitation to that row's team.
            InvitationSeed seed = kInvitations[2];
            seed.id = 5090;
            return ServiceDoubleHandlers::dataAnswer("teamInvitationByToken",
                                                     invitationObject(seed, QStringLiteral("accepted"), false));
        }
        // Reports each table token's seeded status, not the answer recorded by
        // RespondToInvitation, so this lookup is unchanged by responding.
        for (const InvitationSeed &seed : kInvitations) {
            if (token == QLatin1String(seed.token))
                return ServiceDoubleHandlers::dataAnswer(
                    "teamInvitationByToken", invitationObject(seed, QString::fromLatin1(seed.status), false));
        }
        return errorAnswer(QStringLiteral("Invitation not found"));
    });

} // namespace
} // namespace TeamsHandlers
