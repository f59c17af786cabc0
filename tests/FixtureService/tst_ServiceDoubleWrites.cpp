/*
 * Checks that ServiceDouble, with AuthEndpoints registered on it, keeps mutation results and
 * answers its queries consistently. Every request goes through post, which blocks while spinning
 * the event loop. operation wraps post into a GraphQL body carrying only the name and variables.
 * The helper at reads a value from an answer by a dotted path, picking array items by id. Each
 * test starts from a fresh double, so one test's writes never reach another.
 */
#include "AuthEndpoints.h"
#include "ServiceDouble.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

// The double keeps what a mutation told it for as long as it runs, as the service does: each
// write shows in the query that lists what it changed, so a change made by hand in the
// application shows after Refresh.
namespace ServiceDoubleWritesTests {

namespace {

// Invalid or non-object JSON gives an empty object, so the variables "{}" and garbage both become
// empty variables.
QJsonObject parsed(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// The value at a dotted path ("data.myTeams"); a path part "#<id>" picks the object of an
// array with that id.
QJsonValue at(QJsonValue value, const QString &path)
{
    // SkipEmptyParts ignores stray dots. For example, "data.myTeams.#81.isDefault" walks the data
    // object, then the myTeams array, then the item with id 81, then its isDefault field.
    for (const QString &part : path.split(u'.', Qt::SkipEmptyParts)) {
        if (!part.startsWith(u'#')) {
            value = value.toObject().value(part);
            continue;
        }
        const QJsonArray items = value.toArray();
        // Undefined when no item matches, so a removed row reads the same as the "absent"
        // expectation. The loop does not stop at a match, so with duplicate ids the last one wins.
        value = QJsonValue(QJsonValue::Undefined);
        for (const QJsonValue &item : items) {
            const QJsonValue id = item.toObject().value(QStringLiteral("id"));
            // Numeric ids are compared as integer text, so "#302" finds the number 302. Other ids
            // are compared as strings. A non-array value gives an empty list and thus Undefined.
            if ((id.isDouble() ? QString::number(id.toInteger()) : id.toString()) == part.mid(1))
                value = item;
        }
    }
    return value;
}

} // namespace

class tst_ServiceDoubleWrites : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceDouble> m_double;
    QNetworkAccessManager m_network;

    // The status is ignored; only the parsed body is returned. A reply that times out is read as
    // it stands and usually parses empty.
    QJsonObject post(const QString &path, const QJsonObject &body)
    {
        QUrl url = m_double->baseUrl();
        url.setPath(path);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(m_network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
        QDeadlineTimer deadline(10000);
        while (!reply->isFinished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        return parsed(reply->readAll());
    }

    // The query text is only a comment holding the name, so answers depend on operationName and
    // the variables.
    QJsonObject operation(const QString &name, const QByteArray &variables)
    {
        return post(QString::fromLatin1(ServiceDouble::graphQLPath),
                    {{QStringLiteral("operationName"), name},
                     {QStringLiteral("query"), QStringLiteral("# %1").arg(name)},
                     {QStringLiteral("variables"), parsed(variables)}});
    }

private Q_SLOTS:
    void init()
    {
        m_double = std::make_unique<ServiceDouble>();
        // No fixture directory is set here, unlike tst_ServiceDouble. Registration comes before
        // listen.
        AuthEndpoints::registerOn(*m_double);
        QVERIFY(m_double->listen());
    }

    void cleanup() { m_double.reset(); }

    // `path` is read in the query's answer before and after the mutation; "#new" in it stands
    // for the id the mutation's answer gives at `newId`.
    void writesShowWhenFetchedAgain_data()
    {
        QTest::addColumn<QString>("mutation");
        QTest::addColumn<QByteArray>("variables");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("queryVariables");
        QTest::addColumn<QString>("newId");
        QTest::addColumn<QString>("path");
        // "absent" maps to Undefined. Any other value is JSON, wrapped in brackets below so that
        // scalars such as 7 or "DARK" parse.
        QTest::addColumn<QByteArray>("expected"); // JSON, or "absent"

        const QByteArray none = "{}";
        QTest::newRow("delete host") << "DeleteHost" << QByteArray(R"({"id":302})") << "FetchUserHosts" << none
                                     << "" << "data.fetchUser.hosts.edges.#302" << QByteArray("absent");
        // The count read after deleting host 302 must be 7 and differ from the count before.
        QTest::newRow("host count") << "DeleteHost" << QByteArray(R"({"id":302})") << "FetchUserHosts" << none
                                    << "" << "data.fetchUser.hosts.count" << QByteArray("7");
        // A non-empty newId is read from the mutation's answer and replaces "#new" in the path,
        // because the new row has no known id beforehand.
        QTest::newRow("new token") << "CreateOpenToken"
                                   << QByteArray(R"({"args":{"name":"Release bot","description":"Tags releases"}})")
                                   << "FetchUserOpenTokens" << none << "data.createOpenToken.id"
                                   << "data.fetchUser.openToken.edges.#new.name" << QByteArray(R"("Release bot")");
        QTest::newRow("revoke token") << "RevokeOpenToken" << QByteArray(R"({"id":88})") << "FetchUserOpenTokens" << none
                                      << "" << "data.fetchUser.openToken.edges.#88" << QByteArray("absent");
        // Plain literals where a value holds "//": moc reads it in a raw string as a comment.
        const QByteArray newWebhook = "{\"args\":{\"name\":\"Deploys\",\"description\":\"\",\"eventType\":\"command_finished\","
                                      "\"url\":\"https://hooks.example.com/d\",\"headers\":[],\"active\":true,\"verified\":false,"
                                      "\"timeoutSeconds\":10,\"retryCount\":2}}";
        QTest::newRow("new webhook")
            << "CreateWebhook"
            << newWebhook
            << "FetchUserWebhooks" << none << "data.createWebhook.id" << "data.fetchUser.webhooks.edges.#new.url"
            << QByteArray("\"https://hooks.example.com/d\"");
        // newId is empty here, so the detail's name before the creation must differ from
        // "Deploys".
        QTest::newRow("new webhook's details")
            << "CreateWebhook"
            << newWebhook
            << "FetchWebhookDetail" << QByteArray(R"({"webhookId":15})") << "" << "data.webhook.name" << QByteArray(R"("Deploys")");
        QTest::newRow("toggle webhook") << "ToggleWebhookStatus" << QByteArray(R"({"id":12})") << "FetchUserWebhooks" << none
                                        << "" << "data.fetchUser.webhooks.edges.#12.active" << QByteArray("true");
        QTest::newRow("delete webhook") << "DeleteWebhook" << QByteArray(R"({"id":11})") << "FetchUserWebhooks" << none
                                        << "" << "data.fetchUser.webhooks.edges.#11" << QByteArray("absent");
        QTest::newRow("mute device") << "MuteDevice" << QByteArray(R"({"input":{"id":21,"mutedUntil":1797292799000}})")
                                     << "FetchUserDevices" << none << "" << "data.fetchUser.devices.#21.mutedUntil"
                                     << QByteArray("1797292799000");
        // A null mutedUntil unmutes. The expected JSON null differs from Undefined, so the device
        // must still be listed.
        QTest::newRow("unmute device") << "MuteDevice" << QByteArray(R"({"input":{"id":24,"mutedUntil":null}})")
                                       << "FetchUserDevices" << none << "" << "data.fetchUser.devices.#24.mutedUntil"
                                       << QByteArray("null");
        // Cancelling one job changes the scheduled job count that FetchUserDevices reports.
        QTest::newRow("cancel job") << "CancelScheduledJob" << QByteArray(R"({"taskId":"sj_7f2e91"})") << "FetchUserDevices"
                                    << none << "" << "data.fetchUser.scheduledJobs.totalCount" << QByteArray("1");
        QTest::newRow("site configuration") << "UpdateSiteConfiguration" << QByteArray(R"({"input":{"aiEnabled":false}})")
                                            << "FetchSiteConfiguration" << none << ""
                                            << "data.admin.siteConfiguration.aiEnabled" << QByteArray("false");
        QTest::newRow("preference") << "UpdateUserPreference" << QByteArray(R"({"input":{"theme":"DARK"}})")
                                    << "FetchUserPreference" << none << "" << "data.fetchUser.preference.theme"
                                    << QByteArray(R"("DARK")");
        QTest::newRow("current user's language") << "UpdateUserPreference" << QByteArray(R"({"input":{"language":"ja"}})")
                                                 << "FetchCurrentUser" << none << "" << "data.fetchUser.preference.language"
                                                 << QByteArray(R"("ja")");
        QTest::newRow("create team") << "CreateTeam" << QByteArray(R"({"input":{"name":"Compiler Club"}})") << "FetchMyTeams"
                                     << none << "data.createTeam.id" << "data.myTeams.#new.name" << QByteArray(R"("Compiler Club")");
        QTest::newRow("set default team") << "SetDefaultTeam" << QByteArray(R"({"teamId":81})") << "FetchMyTeams" << none
                                          << "" << "data.myTeams.#81.isDefault" << QByteArray("true");
        // Making 81 the default clears the flag on 77, so only one team is default.
        QTest::newRow("former default team") << "SetDefaultTeam" << QByteArray(R"({"teamId":81})") << "FetchMyTeams" << none
                                             << "" << "data.myTeams.#77.isDefault" << QByteArray("false");
        QTest::newRow("default team's details") << "SetDefaultTeam" << QByteArray(R"({"teamId":81})") << "FetchTeam"
                                                << QByteArray(R"({"id":81})") << "" << "data.team.isDefault" << QByteArray("true");
        QTest::newRow("leave team") << "LeaveTeam" << QByteArray(R"({"teamId":81})") << "FetchMyTeams" << none << ""
                                    << "data.myTeams.#81" << QByteArray("absent");
        QTest::newRow("sharing settings")
            << "UpdateTeamMemberSettings" << QByteArray(R"({"input":{"teamId":77,"shareQuota":false,"shareTokenCount":true}})")
            << "FetchTeam" << QByteArray(R"({"id":77})") << "" << "data.team.lead.settings.sharing.shareQuota" << QByteArray("false");
        QTest::newRow("rename passkey") << "RenamePasskey" << QByteArray(R"({"id":31,"name":"Work laptop"})")
                                        << "FetchUserIdentities" << none << "" << "data.fetchUser.passkeys.#31.name"
                                        << QByteArray(R"("Work laptop")");
        QTest::newRow("delete passkey") << "DeletePasskey" << QByteArray(R"({"id":31})") << "FetchUserIdentities" << none
                                        << "" << "data.fetchUser.passkeys.#31" << QByteArray("absent");
    }

    void writesShowWhenFetchedAgain()
    {
        QFETCH(QString, mutation);
        QFETCH(QByteArray, variables);
        QFETCH(QString, query);
        QFETCH(QByteArray, queryVariables);
        QFETCH(QString, newId);
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);
        // QJsonDocument parses only arrays and objects at top level, hence the wrapping; element 0
        // is the bare value.
        const QJsonValue wanted = expected == "absent" ? QJsonValue(QJsonValue::Undefined)
                                                       : QJsonDocument::fromJson("[" + expected + "]").array().at(0);

        const QJsonObject before = operation(query, queryVariables);
        const QJsonObject answer = operation(mutation, variables);
        // On failure, the whole answer is printed.
        QVERIFY2(!answer.contains(QStringLiteral("errors")) && answer.value(QStringLiteral("data")).isObject(),
                 QJsonDocument(answer).toJson().constData());
        QString readPath = path;
        if (!newId.isEmpty()) {
            const QJsonValue id = at(answer, newId);
            QVERIFY(id.isDouble());
            readPath.replace(QStringLiteral("#new"), QStringLiteral("#%1").arg(id.toInteger()));
        } else {
            // Only rows with no new id check the before value. A row whose value already matched
            // would prove nothing about the mutation.
            QVERIFY(at(before, path) != wanted); // the row shows a change
        }
        // The query is repeated with the same variables as before the mutation.
        QCOMPARE(at(operation(query, queryVariables), readPath), wanted);
    }

    // The demo account is one person wherever a screen asks about it: a profile's badge agrees
    // with the signed-in user's own badges, and its rank is the person's place on the board.
    void profilesAgreeWithTheBoardAndTheBadges_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("place");
        // place is 1-based, so the board item at place - 1 must carry this login.
        QTest::newRow("the signed-in user") << QStringLiteral("mchen") << 7;
        QTest::newRow("the board's first") << QStringLiteral("pnatarajan") << 1;
        QTest::newRow("someone further down") << QStringLiteral("dfischer") << 8;
    }
    void profilesAgreeWithTheBoardAndTheBadges()
    {
        QFETCH(QString, login);
        QFETCH(int, place);
        const QJsonValue board = at(operation(QStringLiteral("FetchRanking"), "{}"), QStringLiteral("data.ranking.edges"));
        QCOMPARE(at(board.toArray().at(place - 1), QStringLiteral("login")).toString(), login);
        const QJsonObject profile = operation(QStringLiteral("FetchPublicProfile"), "{\"login\":\"" + login.toUtf8() + "\"}");
        const QJsonValue badge = at(profile, QStringLiteral("data.fetchUser.badgeData"));
        QCOMPARE(at(badge, QStringLiteral("rank")).toInt(), place);
        // Only the signed-in user's profile badge is compared against FetchUserBadges.
        if (login != QLatin1String("mchen"))
            return;
        const QJsonValue own = at(operation(QStringLiteral("FetchUserBadges"), "{}"), QStringLiteral("data.fetchUser.badgeData"));
        QCOMPARE(badge, own);
    }

    // A month's report is a month's throughout: its dates are the month's, and its count agrees
    // with the aggregated range and with the count its summary tells.
    void aMonthlyReportAgreesWithItself()
    {
        // year and number select December 2026, which the start and end dates below must match.
        const QJsonObject answer = operation(
            QStringLiteral("FetchUserAggregatedRange"),
            R"({"reportFilter":{"type":"monthly","year":2026,"number":12},"range":{},"activityFilter":{}})");
        const QJsonValue report = at(answer, QStringLiteral("data.fetchUser.analyze.report"));
        QCOMPARE(at(report, QStringLiteral("type")).toString(), QStringLiteral("monthly"));
        QCOMPARE(at(report, QStringLiteral("startDate")).toString(), QStringLiteral("2026-12-01"));
        QCOMPARE(at(report, QStringLiteral("endDate")).toString(), QStringLiteral("2026-12-31"));
        const int commands = at(report, QStringLiteral("totalCommands")).toInt();
        QCOMPARE(at(answer, QStringLiteral("data.fetchUser.aggregatedByDateRange.totalCommands")).toInt(), commands);
        const QString summary = at(report, QStringLiteral("aiSummary")).toString();
        // The count must appear formatted with English grouping, such as 1,234, and the summary
        // must not mention a week.
        QVERIFY2(summary.contains(QLocale(QLocale::English).toString(commands)) && !summary.contains(QStringLiteral("week")),
                 qPrintable(summary));
    }

    // Teams the user joins or creates are teams FetchTeam finds, with the user in them.
    void joinedAndCreatedTeamsHaveDetails_data()
    {
        QTest::addColumn<QString>("mutation");
        QTest::addColumn<QByteArray>("variables");
        QTest::addColumn<QString>("idPath");
        QTest::addColumn<QString>("role");
        QTest::newRow("accepted invitation") << "RespondToInvitation"
                                             << QByteArray(R"({"token":"inv_6f1c2b9e8d7a4c3b","accept":true})") << "" << "member";
        QTest::newRow("created team") << "CreateTeam" << QByteArray(R"({"input":{"name":"Compiler Club"}})")
                                      << "data.createTeam.id" << "owner";
    }

    void joinedAndCreatedTeamsHaveDetails()
    {
        QFETCH(QString, mutation);
        QFETCH(QByteArray, variables);
        QFETCH(QString, idPath);
        QFETCH(QString, role);
        const QJsonObject answer = operation(mutation, variables);
        // With no id path, a fixed team id is checked instead of one read from the answer.
        const qint64 id = idPath.isEmpty() ? 90 : at(answer, idPath).toInteger();
        QVERIFY(at(operation(QStringLiteral("FetchMyTeams"), "{}"), QStringLiteral("data.myTeams.#%1").arg(id)).isObject());

        const QJsonObject team = operation(QStringLiteral("FetchTeam"), QStringLiteral(R"({"id":%1})").arg(id).toUtf8());
        QCOMPARE(at(team, QStringLiteral("data.team.id")).toInteger(), id);
        const QJsonArray members = at(team, QStringLiteral("data.team.members.edges")).toArray();
        // The member count must equal the listed edges. The first member must be the demo user in
        // the role the row gives.
        QCOMPARE(at(team, QStringLiteral("data.team.members.count")).toInteger(), members.size());
        QCOMPARE(at(members.at(0), QStringLiteral("user.id")).toInteger(), AuthEndpoints::demoUserId);
        QCOMPARE(at(members.at(0), QStringLiteral("role")).toString(), role);
    }

    // Each row names id 999, which the double lacks. The last row is a query for a team that is
    // not there, and it must fail the same way.
    void writesToWhatIsNotThereFail_data()
    {
        QTest::addColumn<QString>("mutation");
        QTest::addColumn<QByteArray>("variables");
        QTest::newRow("host") << "DeleteHost" << QByteArray(R"({"id":999})");
        QTest::newRow("token") << "RevokeOpenToken" << QByteArray(R"({"id":999})");
        QTest::newRow("webhook") << "ToggleWebhookStatus" << QByteArray(R"({"id":999})");
        QTest::newRow("device") << "MuteDevice" << QByteArray(R"({"input":{"id":999,"mutedUntil":null}})");
        QTest::newRow("team") << "SetDefaultTeam" << QByteArray(R"({"teamId":999})");
        QTest::newRow("invitation") << "InviteToTeam" << QByteArray(R"({"input":{"teamId":999,"email":"lee@example.com"}})");
        QTest::newRow("left team") << "FetchTeam" << QByteArray(R"({"id":999})");
    }

    void writesToWhatIsNotThereFail()
    {
        QFETCH(QString, mutation);
        QFETCH(QByteArray, variables);
        const QJsonObject answer = operation(mutation, variables);
        // A failed write answers with null data and a non-empty errors array, not an HTTP error.
        QVERIFY(answer.value(QStringLiteral("data")).isNull());
        QVERIFY(!answer.value(QStringLiteral("errors")).toArray().isEmpty());
    }

    void invitationIsForTheAddressGiven()
    {
        // The invitation echoes the address asked for and starts as pending.
        const QJsonObject answer = operation(QStringLiteral("InviteToTeam"), R"({"input":{"teamId":77,"email":"lee@example.com"}})");
        QCOMPARE(at(answer, QStringLiteral("data.inviteToTeam.email")).toString(), QStringLiteral("lee@example.com"));
        QCOMPARE(at(answer, QStringLiteral("data.inviteToTeam.status")).toString(), QStringLiteral("pending"));
    }

    // The demo account is the user every fixture describes, so that the screens can tell the
    // signed-in user's own rows.
    void demoUserIsTheFixturesUser()
    {
        // Signing in through the REST login with the demo credentials must give the same id and
        // login as FetchCurrentUser, and that id must equal demoUserId.
        const QJsonObject signedIn = post(QStringLiteral("/api/v1/auth/password/login"),
                                          {{QStringLiteral("email"), QLatin1String(AuthEndpoints::demoEmail)},
                                           {QStringLiteral("password"), QLatin1String(AuthEndpoints::demoPassword)}});
        const QJsonObject user = at(operation(QStringLiteral("FetchCurrentUser"), "{}"), QStringLiteral("data.fetchUser")).toObject();
        QCOMPARE(at(signedIn, QStringLiteral("user.id")).toInteger(), user.value(QStringLiteral("id")).toInteger());
        QCOMPARE(at(signedIn, QStringLiteral("user.login")), user.value(QStringLiteral("login")));
        QCOMPARE(AuthEndpoints::demoUserId, user.value(QStringLiteral("id")).toInteger());
    }

    // A public profile is the person the boards show under that login, the signed-in user's own
    // included; a login no board lists keeps the fixture's person under the login asked for.
    void publicProfileIsThePersonOfTheLogin_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("id");
        // An empty url is expected for people with none; a missing value reads as empty text.
        QTest::addColumn<QString>("url");
        QTest::newRow("signed-in user") << "mchen" << "Maya Chen" << AuthEndpoints::demoUserId << QString();
        // The lookup ignores letter case, but the answer keeps the login as it was asked.
        QTest::newRow("another letter case") << "JKowalski" << "Jan Kowalski" << qint64(1533) << QString();
        QTest::newRow("the fixture's own person") << "PNatarajan" << "Priya Natarajan" << qint64(2210)
                                                  << "https://priya.codes";
        // A login no board lists returns the fixture's person under the login asked for.
        QTest::newRow("not on a board") << "someone-else" << "Priya Natarajan" << qint64(2210)
                                        << "https://priya.codes";
    }
    void publicProfileIsThePersonOfTheLogin()
    {
        QFETCH(QString, login);
        QFETCH(QString, name);
        QFETCH(qint64, id);
        QFETCH(QString, url);
        const QByteArray variables = QJsonDocument(QJsonObject{{QStringLiteral("login"), login}}).toJson();
        const QJsonObject user = at(operation(QStringLiteral("FetchPublicProfile"), variables), QStringLiteral("data.fetchUser")).toObject();
        QCOMPARE(user.value(QStringLiteral("login")).toString(), login);
        QCOMPARE(user.value(QStringLiteral("name")).toString(), name);
        QCOMPARE(user.value(QStringLiteral("id")).toInteger(), id);
        QCOMPARE(user.value(QStringLiteral("url")).toString(), url);
    }

    void creditsAreOneAccountsEverywhere_data()
    {
        QTest::addColumn<int>("packsBought");
        QTest::addColumn<QByteArray>("usageRange");
        // The november row shows that the balance does not depend on which month the usage query
        // covers.
        const QByteArray december = R"({"timeRange":{"startTime":"2026-11-30T23:00:00Z","endTime":"2026-12-31T23:00:00Z"}})";
        const QByteArray november = R"({"timeRange":{"startTime":"2026-10-31T23:00:00Z","endTime":"2026-11-30T23:00:00Z"}})";
        QTest::newRow("the fixture's month") << 0 << december;
        QTest::newRow("another month") << 0 << november;
        QTest::newRow("after a credit pack") << 1 << december;
    }

    // AI Usage (502.8 available, 47.2 of 500 used), Plan & Billing (187.5 used, 40 bonus) and
    // Account (352.5) disagreed with no purchase made: the usage answers carry the profile's
    // balance, bought bonus included.
    void creditsAreOneAccountsEverywhere()
    {
        QFETCH(int, packsBought);
        QFETCH(QByteArray, usageRange);
        // Each iteration posts to the checkout endpoint once; its answer is not checked.
        for (int pack = 0; pack < packsBought; ++pack)
            post(QStringLiteral("/api/v1/stripe/checkout/pzawzg_zffc_481"), {});
        const QJsonValue profile = at(operation(QStringLiteral("FetchUserProfile"), "{}"), QStringLiteral("data.fetchUser.creditBalance"));
        const QJsonValue usage = at(operation(QStringLiteral("FetchUserAiUsage"), usageRange), QStringLiteral("data.fetchUser.creditBalance"));
        // Quota, usage and bonus must agree between the usage answer and the profile.
        for (const char *field : {"monthlyQuota", "monthlyUsed", "bonusBalance"})
            QCOMPARE(usage.toObject().value(QLatin1String(field)), profile.toObject().value(QLatin1String(field)));
        // The bonus starts at 50 and grows by 500 per pack: 0 packs give 50, and 1 pack gives 550.
        QCOMPARE(usage.toObject().value("bonusBalance").toDouble(), 50.0 + 500 * packsBought);
    }
};

} // namespace ServiceDoubleWritesTests

using ServiceDoubleWritesTests::tst_ServiceDoubleWrites;

QTEST_GUILESS_MAIN(tst_ServiceDoubleWrites)
#include "tst_ServiceDoubleWrites.moc"
