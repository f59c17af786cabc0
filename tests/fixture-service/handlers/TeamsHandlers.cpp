// The teams' answers of the service double, with times relative to the moment of the request
// so open invitations stay open. FetchMyPendingInvitations lists seven open invitations beside
// an expired and a declined one; RespondToInvitation answers one of them for good (an accepted
// team then joins FetchMyTeams). FetchTeam answers team 77 from its fixture and team 81, whose
// members share no device, and fails for any other id; FetchTeamInvitationByToken answers a
// pending, an expired and an accepted invitation and fails for an unknown token.

#include "BuiltInHandlers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace {

constexpr auto kStateKey = "teams";
constexpr double kDay = 86400;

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

constexpr auto kAcceptedToken = "inv_9c0d1e2f3a4b5c6d";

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

QJsonObject errorAnswer(const QString &message)
{
    return QJsonObject{{"data", QJsonValue::Null}, {"errors", QJsonArray{QJsonObject{{"message", message}}}}};
}

const ServiceDoubleHandlers::Registration pendingInvitations(
    "FetchMyPendingInvitations",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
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
        for (const InvitationSeed &seed : kInvitations) {
            if (token != QLatin1String(seed.token))
                continue;
            const QString status = accept ? QStringLiteral("accepted") : QStringLiteral("declined");
            QJsonObject answered = call.state.value("answered").toObject();
            answered.insert(token, status);
            call.state.insert("answered", answered);
            if (accept) {
                QJsonArray joined = call.state.value("joined").toArray();
                QJsonObject team = teamObject(seed);
                team.insert("createdAt", nowSeconds() - 90 * kDay);
                team.insert("isDefault", false);
                joined.append(team);
                call.state.insert("joined", joined);
            }
            return ServiceDoubleHandlers::dataAnswer(
                "respondToInvitation", QJsonObject{{"__typename", "TeamInvitation"}, {"id", seed.id}, {"status", status}});
        }
        return errorAnswer(QStringLiteral("Invitation not found"));
    },
    kStateKey);

const ServiceDoubleHandlers::Registration myTeams(
    "FetchMyTeams",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonArray joined = call.state.value("joined").toArray();
        if (joined.isEmpty())
            return std::nullopt;
        QJsonObject body = call.service.fixture(call.operationName);
        QJsonObject data = body.value("data").toObject();
        QJsonArray teams = data.value("myTeams").toArray();
        for (const QJsonValue &team : joined)
            teams.append(team);
        data.insert("myTeams", teams);
        body.insert("data", data);
        return body;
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
        edge.insert("sharedDevices", QJsonArray{});
        kept.append(edge);
    }
    members.insert("edges", kept);
    members.insert("count", kept.size());
    team.insert("members", members);
    return team;
}

const ServiceDoubleHandlers::Registration fetchTeam(
    "FetchTeam", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const qint64 id = call.variables.value("id").toInteger();
        const QJsonObject body = call.service.fixture(call.operationName);
        const QJsonObject team = body.value("data").toObject().value("team").toObject();
        if (id == team.value("id").toInteger())
            return body;
        if (id == 81)
            return ServiceDoubleHandlers::dataAnswer("team", nightOwls(team));
        return errorAnswer(QStringLiteral("Team not found"));
    });

const ServiceDoubleHandlers::Registration invitationByToken(
    "FetchTeamInvitationByToken", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QString token = call.variables.value("token").toString();
        if (token == QLatin1String(kAcceptedToken)) {
            InvitationSeed seed = kInvitations[2];
            seed.id = 5090;
            return ServiceDoubleHandlers::dataAnswer("teamInvitationByToken",
                                                     invitationObject(seed, QStringLiteral("accepted"), false));
        }
        for (const InvitationSeed &seed : kInvitations) {
            if (token == QLatin1String(seed.token))
                return ServiceDoubleHandlers::dataAnswer(
                    "teamInvitationByToken", invitationObject(seed, QString::fromLatin1(seed.status), false));
        }
        return errorAnswer(QStringLiteral("Invitation not found"));
    });

} // namespace
