/*
 * Table-driven checks of the team helpers: avatar URL parsing, quota window arithmetic, member and
 * device rows built from a TeamDetail, role and sharing lookups, open invitations, team choice,
 * and the form rules for emails, sharing changes and team names. The anonymous helpers build the
 * JSON that TeamDetail reads: a team with a lead and a members connection whose edges each hold a
 * user, role, devices, settings, token usage, cost and an optional quota. Time checks use the
 * fixed kNow so results do not depend on the clock.
 */
#include "Stores/Teams/TeamFormRules.h"
#include "Stores/Teams/TeamInvitationItem.h"
#include "Stores/Teams/TeamModels.h"
#include "Stores/Teams/TeamsStore.h"

#include <QJsonArray>
#include <QTest>

namespace TeamModelsTests {

namespace {

// Fixed reference instant for the invitation expiry rows.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'797'240'000, Qt::UTC);

QJsonObject user(qint64 id, const QString &name)
{
    return QJsonObject{{"__typename", "User"}, {"id", id}, {"name", name}, {"avatar", ""}};
}

// Builds the settings object shape that both an edge and the lead carry.
QJsonObject sharing(bool quota, bool tokens)
{
    return QJsonObject{{"sharing", QJsonObject{{"shareQuota", quota}, {"shareTokenCount", tokens}}}};
}

QJsonObject device(qint64 id, const QString &host, double lastUsed = 0)
{
    return QJsonObject{{"id", id}, {"hostname", host}, {"alias", ""}, {"tags", QJsonArray{"work"}},
                       {"lastUsedTime", lastUsed}, {"lastCliVersion", "1.4.0"}};
}

// cost is derived as tokens / 1000; quota defaults to null, meaning no quota windows, and settings
// default to both sharing flags on.
QJsonObject edge(qint64 id, const QString &name, double tokens, QJsonArray devices = {},
                 QJsonValue quota = QJsonValue::Null, const QString &role = QStringLiteral("member"),
                 QJsonObject settings = sharing(true, true))
{
    return QJsonObject{{"user", user(id, name)}, {"role", role},          {"joinedAt", 0.0},
                       {"sharedDevices", devices}, {"settings", settings}, {"tokenUsage", tokens},
                       {"cost", tokens / 1000},    {"quota", quota}};
}

// The lead object carries no sharedDevices and no quota.
QJsonObject lead(qint64 id, const QString &role, QJsonObject settings)
{
    return QJsonObject{{"user", user(id, QStringLiteral("Lead"))}, {"role", role}, {"joinedAt", 0.0},
                       {"settings", settings},                     {"tokenUsage", 0.0}};
}

// count is set to the number of edges given; the default lead has id 1 and both sharing flags off.
TeamDetail team(QJsonArray edges, QJsonObject leadObject = lead(1, "lead", sharing(false, false)))
{
    return TeamDetail(QJsonObject{{"id", 77},
                                  {"lead", leadObject},
                                  {"members", QJsonObject{{"count", edges.size()}, {"edges", edges}}}});
}

QJsonObject bucket(qint64 utilization, double resetsAt)
{
    return QJsonObject{{"blockType", "five_hour"}, {"utilization", utilization}, {"resetsAt", resetsAt}};
}

TeamInvitationItem invitation(const QString &status, const QDateTime &expiresAt)
{
    TeamInvitationItem item;
    item.status = status;
    item.expiresAt = expiresAt;
    return item;
}

TeamListItem listed(qint64 id, bool isDefault)
{
    TeamListItem item;
    item.id = id;
    item.isDefault = isDefault;
    return item;
}

} // namespace

class tst_TeamModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Empty text and text that fails URL parsing both give no URL; a valid URL must round-trip
    // unchanged through toString.
    void avatarURL_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasURL");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("unparsable") << "https://exa mple.com/a.png" << false;
        QTest::newRow("well formed") << "https://avatars.orvella.dev/t/77.png" << true;
    }
    void avatarURL()
    {
        QFETCH(QString, text);
        QFETCH(bool, hasURL);
        const std::optional<QUrl> url = teamAvatarURL(text);
        QCOMPARE(url.has_value(), hasURL);
        if (hasURL)
            QCOMPARE(url->toString(), text);
    }

    // percentLeft is 100 minus utilization clamped to 0 to 100: 130 gives 0, -5 gives 100 and 37
    // gives 63. A reset time exists only when resetsAt is positive: 1.0, 10.0 and the last row do,
    // while 0.0 and -3.0 do not.
    void quotaWindow_data()
    {
        QTest::addColumn<qint64>("utilization");
        QTest::addColumn<double>("resetsAt");
        QTest::addColumn<int>("percentLeft");
        QTest::addColumn<bool>("hasReset");
        QTest::newRow("over 100") << qint64(130) << 1.0 << 0 << true;
        QTest::newRow("negative") << qint64(-5) << 10.0 << 100 << true;
        QTest::newRow("exactly 100") << qint64(100) << 0.0 << 0 << false;
        QTest::newRow("zero, negative reset") << qint64(0) << -3.0 << 100 << false;
        QTest::newRow("37") << qint64(37) << 1797248400.0 << 63 << true;
    }
    void quotaWindow()
    {
        QFETCH(qint64, utilization);
        QFETCH(double, resetsAt);
        QFETCH(int, percentLeft);
        QFETCH(bool, hasReset);
        const TeamQuotaWindow window = TeamQuotaWindow::fromUtilization(utilization, resetsAt);
        QCOMPARE(window.percentLeft, percentLeft);
        QCOMPARE(window.resetsAt.has_value(), hasReset);
    }

    // Ranks follow descending token usage; the two 50-token members keep their answer order, 51
    // before 52, and still get distinct ranks 1 and 2.
    void membersRankByTokensKeepingTiesInAnswerOrder()
    {
        const TeamDetail detail = team(QJsonArray{edge(10, "Ten", 10), edge(51, "First fifty", 50),
                                                  edge(52, "Second fifty", 50)},
                                       lead(99, "lead", sharing(true, true)));
        const std::vector<TeamMemberRow> rows = teamMemberRows(detail);
        QCOMPARE(rows.size(), size_t(3)); // the lead is no row of its own
        QCOMPARE(rows[0].id, 51);
        QCOMPARE(rows[1].id, 52);
        QCOMPARE(rows[2].id, 10);
        QCOMPARE(rows[0].rank, 1);
        QCOMPARE(rows[1].rank, 2);
        QCOMPARE(rows[2].rank, 3);
        // joinedAt 0.0 decodes to the epoch in UTC.
        QCOMPARE(rows[2].joinedAt, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    }

    void memberQuotaWindows()
    {
        // Only the five-hour bucket is present; a null seven-day bucket yields no window.
        const QJsonObject sevenDayNull{{"fiveHour", bucket(81, 1797248400.0)}, {"sevenDay", QJsonValue::Null}};
        const TeamDetail detail = team(QJsonArray{edge(1, "No quota", 3), edge(2, "Five hour only", 2, {}, sevenDayNull)});
        const std::vector<TeamMemberRow> rows = teamMemberRows(detail);
        QVERIFY(!rows[0].fiveHour && !rows[0].sevenDay);
        // Utilization 81 leaves 19 percent, and the reset time converts from seconds.
        QCOMPARE(rows[1].fiveHour, std::optional<TeamQuotaWindow>(TeamQuotaWindow{
                                       19, QDateTime::fromSecsSinceEpoch(1797248400, Qt::UTC)}));
        QVERIFY(!rows[1].sevenDay);
    }

    void devicesFollowTheAnswersMemberOrderNotTheRanking()
    {
        // Ranking would put High first, but devices come out in member order Low, None, High, and
        // None adds no row since it has no devices.
        const TeamDetail detail =
            team(QJsonArray{edge(1, "Low", 1, QJsonArray{device(11, "low-a", 0), device(12, "low-b", 1797000000)}),
                            edge(2, "None", 5), edge(3, "High", 900, QJsonArray{device(31, "high-a")})});
        const std::vector<TeamDeviceRow> rows = teamDeviceRows(detail);
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[0].hostname, QStringLiteral("low-a"));
        QCOMPARE(rows[0].ownerName, QStringLiteral("Low"));
        // lastUsedTime 0 counts as never used and yields no date.
        QVERIFY(!rows[0].lastUsedAt);
        QCOMPARE(rows[1].lastUsedAt, std::optional<QDateTime>(QDateTime::fromSecsSinceEpoch(1797000000, Qt::UTC)));
        QCOMPARE(rows[2].ownerName, QStringLiteral("High"));
        QCOMPARE(rows[2].cliVersion, QStringLiteral("1.4.0"));
        // A team whose members share no devices yields no device rows.
        QVERIFY(teamDeviceRows(team(QJsonArray{edge(1, "A", 1)})).empty());
    }

    // The role looks at the lead first, the sharing settings at the member edges first.
    void roleAndSharingSearchInOppositeOrders()
    {
        const TeamDetail detail = team(QJsonArray{edge(7, "Both", 1, {}, QJsonValue::Null, "admin", sharing(true, false))},
                                       lead(7, "lead", sharing(false, true)));
        // Id 7 is both the lead and an admin member; the lead entry wins, giving "lead".
        QCOMPARE(teamRole(detail, 7), std::optional<QString>(QStringLiteral("lead")));
        // Sharing comes from the member edge (true, false), not from the lead's (false, true).
        QCOMPARE(teamSharingSettings(detail, 7), std::optional<TeamSharingSettings>(TeamSharingSettings{true, false}));

        const TeamDetail leadOnly = team(QJsonArray{edge(2, "Other", 1)}, lead(7, "lead", sharing(false, true)));
        // With no member edge for id 7, the lead's settings are used.
        QCOMPARE(teamSharingSettings(leadOnly, 7), std::optional<TeamSharingSettings>(TeamSharingSettings{false, true}));
        QCOMPARE(teamRole(leadOnly, 2), std::optional<QString>(QStringLiteral("member")));
        // An id found neither on an edge nor as the lead gives no role and no settings.
        QVERIFY(!teamRole(leadOnly, 404));
        QVERIFY(!teamSharingSettings(leadOnly, 404));
    }

    // Status compares case-insensitively with pending, and expiry must be strictly after now, so 0
    // and -1 seconds are closed.
    void openInvitation_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("expiresInSeconds");
        QTest::addColumn<bool>("isOpen");
        QTest::newRow("PENDING in a minute") << "PENDING" << qint64(60) << true;
        QTest::newRow("pending expiring now") << "pending" << qint64(0) << false;
        QTest::newRow("pending expired") << "pending" << qint64(-1) << false;
        QTest::newRow("accepted") << "accepted" << qint64(3600) << false;
    }
    void openInvitation()
    {
        QFETCH(QString, status);
        QFETCH(qint64, expiresInSeconds);
        QFETCH(bool, isOpen);
        QCOMPARE(invitation(status, kNow.addSecs(expiresInSeconds)).isOpen(kNow), isOpen);
    }

    // wantedTeamId prefers the router selection over the remembered team; chooseTeam takes the
    // wanted id if it is listed, otherwise the default team, otherwise the first. Ids 0 and 42
    // match no listed team here.
    void chooseTeam_data()
    {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<qint64>("defaultId");
        QTest::addColumn<std::optional<qint64>>("routerSelection");
        QTest::addColumn<qint64>("lastTeamId");
        QTest::addColumn<qint64>("chosen");
        const QList<qint64> ids{3, 5, 8};
        QTest::newRow("router over default") << ids << qint64(5) << std::optional<qint64>(8) << qint64(3) << qint64(8);
        QTest::newRow("remembered") << ids << qint64(5) << std::optional<qint64>() << qint64(3) << qint64(3);
        QTest::newRow("nothing wanted: default") << ids << qint64(5) << std::optional<qint64>() << qint64(0) << qint64(5);
        QTest::newRow("no default: first") << ids << qint64(0) << std::optional<qint64>() << qint64(0) << qint64(3);
        // An unlisted router selection still hides the remembered team.
        QTest::newRow("router id not listed") << ids << qint64(5) << std::optional<qint64>(42) << qint64(3) << qint64(5);
        QTest::newRow("remembered id gone") << ids << qint64(0) << std::optional<qint64>() << qint64(42) << qint64(3);
    }
    void chooseTeam()
    {
        QFETCH(QList<qint64>, ids);
        QFETCH(qint64, defaultId);
        QFETCH(std::optional<qint64>, routerSelection);
        QFETCH(qint64, lastTeamId);
        QFETCH(qint64, chosen);
        std::vector<TeamListItem> teams;
        // A defaultId of 0 marks no team as default because no listed id is 0.
        for (qint64 id : ids)
            teams.push_back(listed(id, id == defaultId));
        const auto team = TeamsStore::chooseTeam(teams, TeamFormRules::wantedTeamId(routerSelection, lastTeamId));
        QVERIFY(team);
        QCOMPARE(team->id, chosen);
        // An empty team list yields no choice whatever id is wanted.
        QVERIFY(!TeamsStore::chooseTeam({}, 3));
    }

    // Leading and trailing whitespace, a newline included, is removed before the check, while a
    // space inside rejects the address and a tab inside is accepted.
    void invitableEmail_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "ada@example.com" << true;
        QTest::newRow("padded, trailing newline") << "  ada@example.com\n" << true;
        QTest::newRow("doubled at sign") << "a@@b.co" << true;
        QTest::newRow("at sign at both ends") << "@a@b.co@" << true;
        QTest::newRow("blank inside") << "ada lovelace@example.com" << false;
        QTest::newRow("no at sign") << "ada.example.com" << false;
        QTest::newRow("only leading at sign") << "@example.com" << false;
        QTest::newRow("only trailing at sign") << "ada.l@" << false;
        QTest::newRow("full stop only before") << "ada.l@example" << false;
        QTest::newRow("two at signs apart") << "a@b@c.co" << false;
        QTest::newRow("tab inside is not tested") << "ada\tl@example.com" << true;
    }
    void invitableEmail()
    {
        QFETCH(QString, email);
        QFETCH(bool, accepted);
        QCOMPARE(TeamFormRules::isInvitableEmail(email), accepted);
    }

    // The baseline is quota on and tokens off; a difference in either flag counts as a change.
    void sharingChangeRule_data()
    {
        QTest::addColumn<bool>("quota");
        QTest::addColumn<bool>("tokens");
        QTest::addColumn<bool>("changed");
        QTest::newRow("as it started") << true << false << false;
        QTest::newRow("quota turned off") << false << false << true;
        QTest::newRow("tokens turned on") << true << true << true;
        QTest::newRow("both turned") << false << true << true;
    }
    void sharingChangeRule()
    {
        QFETCH(bool, quota);
        QFETCH(bool, tokens);
        QFETCH(bool, changed);
        QCOMPARE(TeamFormRules::sharingChanged(TeamSharingSettings{true, false}, quota, tokens), changed);
    }

    // Whitespace-only names are unusable, while padding around real text is accepted.
    void teamNameRule()
    {
        QVERIFY(!TeamFormRules::isUsableTeamName(QStringLiteral(" \n\t ")));
        QVERIFY(TeamFormRules::isUsableTeamName(QStringLiteral("  Acme ")));
    }
};

} // namespace TeamModelsTests

using TeamModelsTests::tst_TeamModels;

// Generates main() without a GUI application; the moc include follows because tst_TeamModels is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_TeamModels)
#include "tst_TeamModels.moc"
