/*
 * Tests the value types built from command service answers. CommandListItem::fromEdge decodes one
 * list edge, optionally sharing texts through SharedTexts and origins through CommandOriginPool.
 * CommandLocation parses IP info and coordinates, CommandDetailValues derives display values from
 * a CommandDetail, and formatCommandDuration renders run times. Helpers start from one fixed JSON
 * edge or detail and change a single key, so each test varies only the field under test.
 * Data-driven rows cover edge cases such as clamped negative run times, coordinate ranges, blank
 * strings that become absent values, and very large durations.
 */
#include "Core/SharedTexts.h"
#include "Stores/Commands/CommandDetail.h"
#include "Stores/Commands/CommandOriginPool.h"
#include "Stores/Commands/CommandRecords.h"
#include "OptionalMetaTypes.h"

#include <QJsonDocument>
#include <QTest>

#include <optional>

// Registering the optional type lets it serve as a QTest data column in parseCoordinate_data.
Q_DECLARE_METATYPE(std::optional<Coordinate>)

namespace CommandRecordsTests {

namespace {

// Every list test starts from this edge: time and endTime differ by 120 ms, the multiplexer is
// empty, and the session id has a fractional part.
QJsonObject edgeJson()
{
    return QJsonDocument::fromJson(R"({
        "__typename": "Command", "id": 918442, "shell": "zsh", "sessionId": 1765697289757.4,
        "command": "git log --oneline -20", "mainCommand": "git", "originalCommand": "glo",
        "host": {"__typename": "Host", "id": 301, "hostname": "maya-mbp.local", "alias": "MacBook Pro"},
        "username": "maya", "time": 1700000000000.0, "endTime": 1700000000120.0, "result": 127,
        "os": "darwin", "osVersion": "26.1", "country": "DE", "terminal": "ghostty", "multiplexer": ""
    })").object();
}

// insert replaces an existing key, so each call changes exactly one field of the base edge.
CommandListItem itemWith(const QString &key, const QJsonValue &value)
{
    QJsonObject edge = edgeJson();
    edge.insert(key, value);
    // This form of fromEdge takes no SharedTexts or pool, so each item gets texts and an origin of
    // its own.
    return CommandListItem::fromEdge(CommandListItem::Edge(edge));
}

CommandDetail detailWith(const QJsonObject &fields)
{
    // The base detail has an empty alias, a lower-case engine name and an endTime before its time,
    // which are the cases detailValues checks for its plain values.
    QJsonObject command{{"originalCommand", "ls"},  {"command", "ls"},
                        {"host", QJsonObject{{"hostname", "devbox-01"}, {"alias", ""}}},
                        {"cliEngine", "file"}, {"time", 1000.0}, {"endTime", 500.0}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        command.insert(it.key(), it.value());
    return CommandDetail(command);
}

} // namespace

class tst_CommandRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listItemFromEdge();
    void listItemsDecodedTogetherShareTheirTexts();
    void listItemsOfTwoPagesShareTheirOrigin_data();
    void listItemsOfTwoPagesShareTheirOrigin();
    void listItemsCompareTheirOriginsByValue();
    void listItemStaysSmall();
    void listItemShell_data();
    void listItemShell();
    void listItemOriginalCommand_data();
    void listItemOriginalCommand();
    void runTimeIsNeverNegative();
    void formatCommandDuration_data();
    void formatCommandDuration();
    void parseCoordinate_data();
    void parseCoordinate();
    void locationFromIpInfo();
    void placeSummary_data();
    void placeSummary();
    void detailValues();
};

void tst_CommandRecords::listItemFromEdge()
{
    const CommandListItem item = CommandListItem::fromEdge(CommandListItem::Edge(edgeJson()));
    QCOMPARE(item.id, 918442);
    QCOMPARE(item.command, QStringLiteral("git log --oneline -20"));
    QCOMPARE(item.originalCommand, QStringLiteral("glo"));
    QCOMPARE(item.program, QStringLiteral("git"));
    QCOMPARE(item.origin(), (CommandOrigin{"zsh", "Zsh", "maya-mbp.local", "MacBook Pro", "maya", "darwin", "26.1",
                                           "DE", "ghostty", ""}));
    QCOMPARE(item.hostLabel(), QStringLiteral("MacBook Pro"));
    QCOMPARE(item.startedAt, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
    // The gap between end and start comes straight from the two edge times: 1700000000120 −
    // 1700000000000 = 120 ms.
    QCOMPARE(item.endedAt.toMSecsSinceEpoch() - item.startedAt.toMSecsSinceEpoch(), 120);
    QCOMPARE(item.exitCode, 127);
    QCOMPARE(item.sessionId, 1765697289757.4);
}

void tst_CommandRecords::listItemsDecodedTogetherShareTheirTexts()
{
    // Without sharing, every text read from an answer is a copy of its own.
    SharedTexts texts;
    CommandOriginPool origins;
    const CommandListItem first = CommandListItem::fromEdge(CommandListItem::Edge(edgeJson()), texts, origins);
    QJsonObject otherJson = edgeJson();
    otherJson.insert(QStringLiteral("command"), QStringLiteral("git status"));
    const CommandListItem second = CommandListItem::fromEdge(CommandListItem::Edge(otherJson), texts, origins);
    // Both items were decoded through the same SharedTexts, so their equal program texts point at
    // the same characters, while the commands that differ stay separate.
    QCOMPARE(second.program.constData(), first.program.constData());
    QCOMPARE(second.command, QStringLiteral("git status"));
    QCOMPARE(first.command, QStringLiteral("git log --oneline -20"));
}

void tst_CommandRecords::listItemsOfTwoPagesShareTheirOrigin_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("shared");
    // The first row changes only the command, which is not part of the origin, so the origin
    // record is shared; every other row changes one origin field and must get a record of its own.
    QTest::newRow("same origin") << "command" << QJsonValue("git status") << true;
    QTest::newRow("shell") << "shell" << QJsonValue("bash") << false;
    QTest::newRow("hostname") << "host" << QJsonValue(QJsonObject{{"hostname", "ci-01"}, {"alias", "MacBook Pro"}}) << false;
    QTest::newRow("host alias") << "host" << QJsonValue(QJsonObject{{"hostname", "maya-mbp.local"}, {"alias", ""}}) << false;
    QTest::newRow("username") << "username" << QJsonValue("root") << false;
    QTest::newRow("os") << "os" << QJsonValue("linux") << false;
    QTest::newRow("os version") << "osVersion" << QJsonValue("26.2") << false;
    QTest::newRow("country") << "country" << QJsonValue("FR") << false;
    QTest::newRow("terminal") << "terminal" << QJsonValue("kitty") << false;
    QTest::newRow("multiplexer") << "multiplexer" << QJsonValue("tmux") << false;
}

// Each page is decoded with texts of its own; the list's origins outlive the pages.
void tst_CommandRecords::listItemsOfTwoPagesShareTheirOrigin()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, shared);
    CommandOriginPool origins;
    SharedTexts firstPage;
    const CommandListItem first = CommandListItem::fromEdge(CommandListItem::Edge(edgeJson()), firstPage, origins);
    QJsonObject otherJson = edgeJson();
    otherJson.insert(key, value);
    SharedTexts secondPage;
    const CommandListItem second = CommandListItem::fromEdge(CommandListItem::Edge(otherJson), secondPage, origins);
    // The pool hands out one record per distinct origin, so identity of the records and equality
    // of their values must agree in every row.
    QCOMPARE(&second.origin() == &first.origin(), shared);
    QCOMPARE(second.origin() == first.origin(), shared);
    // Decoding through the pool must give the same origin value as decoding without one.
    QCOMPARE(second.origin(), CommandListItem::fromEdge(CommandListItem::Edge(otherJson)).origin());
}

void tst_CommandRecords::listItemsCompareTheirOriginsByValue()
{
    const CommandListItem::Edge edge(edgeJson());
    const CommandListItem decoded = CommandListItem::fromEdge(edge);
    // Decoded with a pool of its own: an equal origin in another record.
    CommandListItem copy = CommandListItem::fromEdge(edge);
    // Two decodes without a shared pool give two origin records; the item comparison that follows
    // still succeeds because origins are compared by value.
    QVERIFY(&copy.origin() != &decoded.origin());
    QCOMPARE(copy, decoded);
    CommandOrigin elsewhere = decoded.origin();
    elsewhere.hostname = QStringLiteral("ci-01");
    // setOrigin replaces the origin as a whole; one differing hostname is then enough to make the
    // items unequal.
    copy.setOrigin(elsewhere);
    QVERIFY(!(copy == decoded));
    // A default-constructed item still has an origin to read, equal to a default CommandOrigin.
    QCOMPARE(CommandListItem().origin(), CommandOrigin());
}

void tst_CommandRecords::listItemStaysSmall()
{
    // A long history holds 100,000 rows at once, so each byte of a row counts a hundred thousand
    // times: the ten texts of where it ran are one pointer, beside three numbers, three texts and
    // two times (120 bytes on 64 bits, where ten texts alone took 240).
    QVERIFY2(sizeof(CommandListItem) <= 120, QByteArray::number(qulonglong(sizeof(CommandListItem))));
}

void tst_CommandRecords::listItemShell_data()
{
    QTest::addColumn<QString>("shell");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("displayName");
    QTest::newRow("bash") << "bash" << "bash" << "Bash";
    QTest::newRow("zsh") << "zsh" << "zsh" << "Zsh";
    QTest::newRow("fish") << "fish" << "fish" << "Fish";
    // Only the exact lower-case names bash, zsh and fish get a display name. Any other text,
    // including an upper-case variant, keeps its name and shows "Unknown".
    QTest::newRow("unlisted") << "nu" << "nu" << "Unknown";
    QTest::newRow("case counts") << "ZSH" << "ZSH" << "Unknown";
}

void tst_CommandRecords::listItemShell()
{
    QFETCH(QString, shell);
    const CommandListItem item = itemWith(QStringLiteral("shell"), shell);
    QTEST(item.origin().shellName, "name");
    QTEST(item.origin().shellDisplayName, "displayName");
}

void tst_CommandRecords::listItemOriginalCommand_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("kept");
    // The original command is kept only when it differs from the command; one equal to the command
    // is stored as empty.
    QTest::newRow("same as command") << "git log --oneline -20" << "";
    QTest::newRow("alias") << "glo" << "glo";
    QTest::newRow("empty") << "" << "";
}

void tst_CommandRecords::listItemOriginalCommand()
{
    QFETCH(QString, original);
    QTEST(itemWith(QStringLiteral("originalCommand"), original).originalCommand, "kept");
}

void tst_CommandRecords::runTimeIsNeverNegative()
{
    // An end 1000 ms before the start is clamped to 0 s; an end 2500 ms after it gives 2.5 s.
    QCOMPARE(itemWith(QStringLiteral("endTime"), 1699999999000.0).runTimeSeconds(), 0.0);
    QCOMPARE(itemWith(QStringLiteral("endTime"), 1700000002500.0).runTimeSeconds(), 2.5);
}

void tst_CommandRecords::formatCommandDuration_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    // Below one second the value is shown as whole milliseconds, so 0.9996 s rounds to 1000ms and
    // stays in that form.
    QTest::newRow("quarter second") << 0.25 << "250ms";
    QTest::newRow("rounds up to a second") << 0.9996 << "1000ms";
    QTest::newRow("negative") << -0.5 << "-500ms";
    QTest::newRow("zero") << 0.0 << "0ms";
    // From one second to under a minute one decimal is shown, so 59.96 rounds to "60.0s" rather
    // than becoming a minute.
    QTest::newRow("seconds") << 12.34 << "12.3s";
    QTest::newRow("rounds up to a minute") << 59.96 << "60.0s";
    QTest::newRow("one minute") << 60.0 << "1m 0s";
    // Minutes and hours truncate: 125.9 s is 2 m and 5.9 s, shown as "2m 5s", and 3725 s is 1 h
    // and 125 s, shown as "1h 2m" with the seconds dropped.
    QTest::newRow("truncated seconds") << 125.9 << "2m 5s";
    QTest::newRow("just below an hour") << 3599.9 << "59m 59s";
    QTest::newRow("one hour") << 3600.0 << "1h 0m";
    QTest::newRow("seconds dropped") << 3725.0 << "1h 2m";
    // Hours do not roll over into days: 90061 s is 25 h and 61 s, shown as "25h 1m".
    QTest::newRow("more than a day") << 90061.0 << "25h 1m";
    // A run time past 2^63 seconds was cast unchecked and shown as "-2562047788015215h -30m".
    QTest::newRow("beyond 64 bits") << 1e300 << "2562047788015215h 30m";
}

void tst_CommandRecords::formatCommandDuration()
{
    QFETCH(double, seconds);
    QTEST(::formatCommandDuration(seconds), "text");
}

void tst_CommandRecords::parseCoordinate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Coordinate>>("coordinate");
    const std::optional<Coordinate> paris = Coordinate{48.85, 2.35};
    const std::optional<Coordinate> none;
    QTest::newRow("plain") << "52.5244,13.4105" << std::optional<Coordinate>(Coordinate{52.5244, 13.4105});
    // Pieces are trimmed of spaces and tabs, and empty pieces between commas are skipped, but a
    // piece of only spaces counts as a value and fails to parse.
    QTest::newRow("spaces and tabs") << " 48.85 ,\t2.35 " << paris;
    QTest::newRow("extra commas") << ",48.85,,2.35," << paris;
    // Exactly two numbers are needed, so one or three numbers give no coordinate.
    QTest::newRow("one number") << "48.85" << none;
    QTest::newRow("three numbers") << "48.85,2.35,1" << none;
    QTest::newRow("blank piece between") << "48.85, ,2.35" << none;
    QTest::newRow("letters") << "north,east" << none;
    // Latitude must lie within −90..90 and longitude within −180..180, both bounds included, as
    // the edge row shows.
    QTest::newRow("latitude out of range") << "100,2.35" << none;
    QTest::newRow("longitude out of range") << "48.85,180.5" << none;
    QTest::newRow("edges of the range") << "-90,180" << std::optional<Coordinate>(Coordinate{-90, 180});
    QTest::newRow("trailing garbage") << "48.85x,2.35" << none;
    // The comma always separates values, so "48,85" reads as latitude 48 and longitude 85.
    QTest::newRow("decimal comma is a separator") << "48,85" << std::optional<Coordinate>(Coordinate{48, 85});
}

void tst_CommandRecords::parseCoordinate()
{
    QFETCH(QString, text);
    QFETCH(std::optional<Coordinate>, coordinate);
    QCOMPARE(CommandLocation::parseCoordinate(text), coordinate);
}

void tst_CommandRecords::locationFromIpInfo()
{
    const CommandLocation::IpInfo ipInfo(QJsonObject{{"ip", " 203.0.113.24"}, {"city", "   "},
                                                     {"region", "\tBerlin "}, {"country", QJsonValue::Null},
                                                     {"countryName", "Germany"}, {"org", ""},
                                                     {"timezone", "Europe/Berlin"}, {"loc", "52.5,13.4"}});
    const CommandLocation location = CommandLocation::fromIpInfo(ipInfo);
    // The ip is kept exactly as sent, with its leading space, while the other texts are trimmed.
    QCOMPARE(location.ip, QStringLiteral(" 203.0.113.24"));
    // Empty or whitespace-only texts, and a null country, become absent values rather than empty
    // strings.
    QCOMPARE(location.city, std::optional<QString>());
    QCOMPARE(location.region, std::optional<QString>(QStringLiteral("Berlin")));
    // The country code is absent, but countryName still feeds the summary below.
    QCOMPARE(location.countryCode, std::optional<QString>());
    QCOMPARE(location.organization, std::optional<QString>());
    QCOMPARE(location.timeZone, std::optional<QString>(QStringLiteral("Europe/Berlin")));
    QCOMPARE(location.coordinate, std::optional<Coordinate>(Coordinate{52.5, 13.4}));
    // A blank city leaves the summary starting with the region.
    QCOMPARE(location.placeSummary(), std::optional<QString>(QStringLiteral("Berlin, Germany")));
}

void tst_CommandRecords::placeSummary_data()
{
    QTest::addColumn<QJsonObject>("ipInfo");
    QTest::addColumn<std::optional<QString>>("summary");
    // The summary joins city, region and country with ", ", using the country name when present
    // and the code otherwise; with none of them it is absent.
    QTest::newRow("country code only") << QJsonObject{{"ip", "x"}, {"country", "FR"}}
                                       << std::optional<QString>(QStringLiteral("FR"));
    QTest::newRow("name wins over code") << QJsonObject{{"ip", "x"}, {"country", "FR"}, {"countryName", "France"}}
                                         << std::optional<QString>(QStringLiteral("France"));
    QTest::newRow("all three") << QJsonObject{{"ip", "x"}, {"city", "Porto"}, {"region", "Norte"}, {"country", "PT"}}
                               << std::optional<QString>(QStringLiteral("Porto, Norte, PT"));
    QTest::newRow("nothing") << QJsonObject{{"ip", "x"}, {"city", ""}} << std::optional<QString>();
}

void tst_CommandRecords::placeSummary()
{
    QFETCH(QJsonObject, ipInfo);
    QTEST(CommandLocation::fromIpInfo(CommandLocation::IpInfo(ipInfo)).placeSummary(), "summary");
}

void tst_CommandRecords::detailValues()
{
    using namespace CommandDetailValues;
    const CommandDetail plain = detailWith({});
    // The plain detail's original command equals its command, so it has no distinct original
    // command.
    QCOMPARE(distinctOriginalCommand(plain), std::optional<QString>());
    // An empty alias makes the host name fall back to the hostname.
    QCOMPARE(hostDisplayName(plain), QStringLiteral("devbox-01"));
    // The engine label is the engine name with its first letter upper-cased.
    QCOMPARE(cliEngineLabel(plain), QStringLiteral("File"));
    // The base endTime is 500 ms before the start, so the run time is clamped to 0.
    QCOMPARE(runTimeSeconds(plain), 0.0);
    QCOMPARE(knownShareLevel(plain), std::optional<ShareLevel>());

    const CommandDetail aliased = detailWith(
        {{"originalCommand", "l"}, {"host", QJsonObject{{"hostname", "h"}, {"alias", "Build"}}},
         {"cliEngine", "bolt"}, {"endTime", 3500.0},
         {"metadata", QJsonObject{{"shareLevel", "public"}}}});
    QCOMPARE(distinctOriginalCommand(aliased), std::optional<QString>(QStringLiteral("l")));
    QCOMPARE(hostDisplayName(aliased), QStringLiteral("Build"));
    QCOMPARE(cliEngineLabel(aliased), QStringLiteral("Bolt"));
    // With endTime 3500 and time 1000, the run time is 2500 ms, or 2.5 s.
    QCOMPARE(runTimeSeconds(aliased), 2.5);
    QCOMPARE(knownShareLevel(aliased), std::optional<ShareLevel>(ShareLevel::public_));

    // A level the schema does not list is not a known level.
    QCOMPARE(knownShareLevel(detailWith({{"metadata", QJsonObject{{"shareLevel", "team"}}}})), std::optional<ShareLevel>());
}

} // namespace CommandRecordsTests

using CommandRecordsTests::tst_CommandRecords;

QTEST_GUILESS_MAIN(tst_CommandRecords)
#include "tst_CommandRecords.moc"
