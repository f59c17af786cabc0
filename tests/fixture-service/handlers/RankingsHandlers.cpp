// The rankings' and public profiles' answers of the service double: the Claude Code and Codex
// boards of tokens and cost differ by "clientType" (the Codex board lists the same people in
// another order, with larger token counts and smaller costs), and FetchPublicProfile answers
// for the login it is asked about (with the name, id and avatar the global board gives that
// login, and the badge rank of its place on that board), refusing the private login "QuietDev" as
// the service does.

#include "BuiltInHandlers.h"
#include "FixtureList.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

constexpr auto kPrivateLogin = "QuietDev";

QJsonObject codexBoard(QJsonObject body, const QString &connection, double factor)
{
    QJsonObject data = body.value(QStringLiteral("data")).toObject();
    QJsonObject ranking = data.value(QStringLiteral("ccRanking")).toObject();
    QJsonObject board = ranking.value(connection).toObject();
    QJsonArray edges = board.value(QStringLiteral("edges")).toArray();
    // Swap neighbouring places so the boards differ, then renumber them by value.
    for (qsizetype i = 0; i + 1 < edges.size(); i += 2) {
        const QJsonValue first = edges.at(i);
        edges[i] = edges.at(i + 1);
        edges[i + 1] = first;
    }
    QJsonArray renumbered;
    for (qsizetype i = 0; i < edges.size(); ++i) {
        QJsonObject edge = edges.at(i).toObject();
        edge.insert(QStringLiteral("rank"), i + 1);
        const double base = edges.at(0).toObject().value(QStringLiteral("value")).toDouble();
        edge.insert(QStringLiteral("value"), base * factor * double(edges.size() - i) / double(edges.size()));
        renumbered.append(edge);
    }
    board.insert(QStringLiteral("edges"), renumbered);
    ranking.insert(connection, board);
    data.insert(QStringLiteral("ccRanking"), ranking);
    body.insert(QStringLiteral("data"), data);
    return body;
}

struct RankedPerson
{
    QJsonObject person;
    int place = 0; // 1 for the board's first
};

// The global board's entry for `login` and its place there, or nothing when the board does not
// list it.
RankedPerson rankedPerson(const ServiceDouble &service, const QString &login)
{
    const QJsonArray edges = ServiceDoubleHandlers::valueAt(service.fixture(QStringLiteral("FetchRanking")),
                                                            {QStringLiteral("data"), QStringLiteral("ranking"), QStringLiteral("edges")})
                                 .toArray();
    for (qsizetype i = 0; i < edges.size(); ++i) {
        const QJsonObject person = edges.at(i).toObject();
        if (person.value(QStringLiteral("login")).toString().compare(login, Qt::CaseInsensitive) == 0)
            return {person, int(i + 1)};
    }
    return {};
}

// The badge the profile shows: the signed-in user's own badge data (what Badges shows) for
// their login, else the fixture's with the rank of the person's place on the board.
QJsonObject badgeFor(const ServiceDouble &service, const QString &login, const RankedPerson &ranked, QJsonObject badge)
{
    const QJsonObject own = ServiceDoubleHandlers::valueAt(service.fixture(QStringLiteral("FetchUserBadges")),
                                                           {QStringLiteral("data"), QStringLiteral("fetchUser")})
                                .toObject();
    if (own.value(QStringLiteral("login")).toString().compare(login, Qt::CaseInsensitive) == 0)
        return own.value(QStringLiteral("badgeData")).toObject();
    if (ranked.place > 0)
        badge.insert(QStringLiteral("rank"), ranked.place);
    return badge;
}

std::optional<QJsonObject> byClientType(ServiceDouble::OperationCall &call, const QString &connection, double factor)
{
    const QJsonObject fixture = call.service.fixture(call.operationName);
    if (call.variables.value(QStringLiteral("clientType")).toString() == QLatin1String("codex"))
        return codexBoard(fixture, connection, factor);
    return fixture;
}

const ServiceDoubleHandlers::Registration tokenRanking("FetchCCTokenRanking", [](ServiceDouble::OperationCall &call) {
    return byClientType(call, QStringLiteral("tokenRanking"), 3.1);
});

const ServiceDoubleHandlers::Registration costRanking("FetchCCCostRanking", [](ServiceDouble::OperationCall &call) {
    return byClientType(call, QStringLiteral("costRanking"), 0.6);
});

const ServiceDoubleHandlers::Registration publicProfile(
    "FetchPublicProfile", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QString login = call.variables.value(QStringLiteral("login")).toString();
        if (login.compare(QLatin1String(kPrivateLogin), Qt::CaseInsensitive) == 0) {
            const QJsonObject error{{QStringLiteral("message"),
                                     QStringLiteral("Viewing this profile is not allowed: the user keeps it private.")}};
            return QJsonObject{{QStringLiteral("data"), QJsonValue::Null}, {QStringLiteral("errors"), QJsonArray{error}}};
        }
        QJsonObject body = call.service.fixture(call.operationName);
        QJsonObject data = body.value(QStringLiteral("data")).toObject();
        QJsonObject user = data.value(QStringLiteral("fetchUser")).toObject();
        if (!login.isEmpty()) {
            const bool fixturePerson =
                user.value(QStringLiteral("login")).toString().compare(login, Qt::CaseInsensitive) == 0;
            user.insert(QStringLiteral("login"), login);
            // Someone the boards list is shown as the boards show them.
            const RankedPerson ranked = rankedPerson(call.service, login);
            const QJsonObject &person = ranked.person;
            for (const char *key : {"id", "name", "avatar"}) {
                const QString field = QString::fromLatin1(key);
                if (person.contains(field))
                    user.insert(field, person.value(field));
            }
            // The fixture's website is its own person's: someone else has none.
            if (!person.isEmpty() && !fixturePerson)
                user.insert(QStringLiteral("url"), QString());
            user.insert(QStringLiteral("badgeData"),
                        badgeFor(call.service, login, ranked, user.value(QStringLiteral("badgeData")).toObject()));
        }
        data.insert(QStringLiteral("fetchUser"), user);
        body.insert(QStringLiteral("data"), data);
        return body;
    });

} // namespace
