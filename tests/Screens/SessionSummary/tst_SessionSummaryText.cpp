/*
 * Table-driven checks of the pure helpers that turn a session detail into the summary's text,
 * layout decisions, bar widths and file names. Each case starts from session(), which sets only
 * the id, fills just the fields the row needs and compares the helper's output with the row.
 * Helpers that may have no answer are compared through value_or(QString()), so an empty expected
 * string in a row means no value. No widget is created, so the test runs without a GUI.
 */
#include "Screens/SessionSummary/SessionSummaryText.h"

#include <QTest>

namespace SessionSummaryTextTests {

using namespace SessionSummaryText;

namespace {

// Only the id is set, so every other field starts at its default in each case.
SessionDetailData session()
{
    SessionDetailData data;
    data.sessionId = QStringLiteral("s-1");
    return data;
}

// Parses the time as ISO 8601 and leaves the prompt's last two fields empty.
PromptData prompt(qint64 id, const QString &text, const QString &time)
{
    return PromptData{id, text, QDateTime::fromString(time, Qt::ISODate), std::nullopt, std::nullopt};
}

} // namespace

class tst_SessionSummaryText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void breakpoints_data();
    void breakpoints();
    void headlineFigures_data();
    void headlineFigures();
    void agentLabels_data();
    void agentLabels();
    void changedLinesPreferMetricTotals();
    void osValue_data();
    void osValue();
    void repositoryLink_data();
    void repositoryLink();
    void activeTime_data();
    void activeTime();
    void tokenSegmentWidths_data();
    void tokenSegmentWidths();
    void longPrompts_data();
    void longPrompts();
    void visibleFiles();
    void onThisMachine_data();
    void onThisMachine();
    void shareCardTitle_data();
    void shareCardTitle();
    void shareCardTiles_data();
    void shareCardTiles();
    void startedAtFollowsTheZone();
    void fileNames();
};

void tst_SessionSummaryText::breakpoints_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("twoColumns");
    QTest::addColumn<bool>("wideHeader");
    // A width of 0 stands for a page not yet measured and gives the narrow layouts. Two columns
    // start at exactly 880 and the wide header at exactly 960; both bounds are inclusive.
    QTest::newRow("unmeasured") << 0.0 << false << false;
    QTest::newRow("879.9") << 879.9 << false << false;
    QTest::newRow("880") << 880.0 << true << false;
    QTest::newRow("959.9") << 959.9 << true << false;
    QTest::newRow("960") << 960.0 << true << true;
}

void tst_SessionSummaryText::breakpoints()
{
    QFETCH(double, width);
    QFETCH(bool, twoColumns);
    QFETCH(bool, wideHeader);
    QCOMPARE(isTwoColumnSummary(width), twoColumns);
    QCOMPARE(isWideHeader(width), wideHeader);
}

void tst_SessionSummaryText::headlineFigures_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<QString>("costText");
    QTest::addColumn<double>("tokens");
    QTest::addColumn<qint64>("rounded");
    // Any cost above zero but below a cent shows as less than a cent, while zero shows as $0.00.
    // Tokens round half away from zero (1234.5 becomes 1235 and -2.5 becomes -3). Values beyond
    // qint64 clamp to its maximum, and NaN gives 0.
    QTest::newRow("zero") << 0.0 << "$0.00" << 999.0 << qint64(999);
    QTest::newRow("below a cent") << 0.004 << "<$0.01" << 1234.5 << qint64(1235);
    QTest::newRow("one cent") << 0.01 << "$0.01" << 1499.5 << qint64(1500);
    QTest::newRow("dollars") << 12.5 << "$12.50" << -2.5 << qint64(-3);
    QTest::newRow("huge tokens clamp") << 1.0 << "$1.00" << 1e30 << std::numeric_limits<qint64>::max();
    QTest::newRow("nan tokens") << 1.0 << "$1.00" << std::nan("") << qint64(0);
}

void tst_SessionSummaryText::headlineFigures()
{
    QFETCH(double, cost);
    QFETCH(QString, costText);
    QFETCH(double, tokens);
    QFETCH(qint64, rounded);
    QCOMPARE(headlineCost(cost), costText);
    QCOMPARE(roundedTokens(tokens), rounded);
}

void tst_SessionSummaryText::agentLabels_data()
{
    QTest::addColumn<QString>("clientType");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("capsule"); // empty: none
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("shareAgent");
    // A known client type gives a brand name plus the version. With no client type, the first
    // model that names a brand decides, so the unknown model is skipped. An unknown client leaves
    // only the version: it is prefixed with v in the capsule and share text but stays bare in the
    // client value.
    QTest::newRow("codex with version") << "codex" << QStringList{} << "0.46.0" << "Codex 0.46.0" << "Codex 0.46.0"
                                        << "Codex v0.46.0";
    QTest::newRow("claude code") << "claude_code" << QStringList{} << "2.0.14" << "Claude Code 2.0.14"
                                 << "Claude Code 2.0.14" << "Claude Code v2.0.14";
    QTest::newRow("brand from first naming model")
        << "" << QStringList{"mystery", "claude-sonnet-4-5", "gpt-5"} << "" << "Claude Code" << "Claude Code"
        << "Claude Code";
    QTest::newRow("unknown client, version only") << "vim" << QStringList{"llama"} << "1.2.0" << "v1.2.0" << "1.2.0"
                                                  << "v1.2.0";
    QTest::newRow("nothing") << "vim" << QStringList{} << "" << "" << "" << "";
}

void tst_SessionSummaryText::agentLabels()
{
    QFETCH(QString, clientType);
    QFETCH(QStringList, models);
    QFETCH(QString, version);
    QFETCH(QString, capsule);
    QFETCH(QString, client);
    QFETCH(QString, shareAgent);
    SessionDetailData data = session();
    // An empty client type leaves the field at its default instead of storing an empty string.
    if (!clientType.isEmpty())
        data.clientType = clientType;
    data.modelsUsed = models;
    data.appVersion = version; // an empty version counts as absent
    QCOMPARE(agentCapsuleLabel(data).value_or(QString()), capsule);
    QCOMPARE(clientValue(data).value_or(QString()), client);
    QCOMPARE(shareAgentText(data).value_or(QString()), shareAgent);
}

void tst_SessionSummaryText::changedLinesPreferMetricTotals()
{
    SessionDetailData data = session();
    data.linesAdded = 120;
    data.linesRemoved = 45;
    // Without metric totals, the added and removed line fields are used. Once metric totals are
    // present, even default-constructed ones, they take precedence and give 0 and 0.
    QCOMPARE(changedLines(data), (std::pair<qint64, qint64>{120, 45}));
    data.metricTotals = SessionMetricTotalsData{};
    QCOMPARE(changedLines(data), (std::pair<qint64, qint64>{0, 0}));
}

void tst_SessionSummaryText::osValue_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    // Type and version join with a space, either one alone stands by itself, and neither gives no
    // value.
    QTest::newRow("type only") << "macOS" << "" << "macOS";
    QTest::newRow("version only") << "" << "15.1" << "15.1";
    QTest::newRow("both") << "Linux" << "6.1" << "Linux 6.1";
    QTest::newRow("neither") << "" << "" << "";
}

void tst_SessionSummaryText::osValue()
{
    QFETCH(QString, type);
    QFETCH(QString, version);
    QFETCH(QString, expected);
    SessionDetailData data = session();
    data.osType = type;
    data.osVersion = version;
    QCOMPARE(SessionSummaryText::osValue(data).value_or(QString()), expected);
}

void tst_SessionSummaryText::repositoryLink_data()
{
    QTest::addColumn<QString>("repository");
    QTest::addColumn<QString>("link"); // empty: plain text
    // Only URLs with http or https, and bare host/path forms (which gain https), become links.
    // scp-style remotes, owner/name pairs and text with a space stay plain text.
    QTest::newRow("https") << "https://git.example.com/o/r" << "https://git.example.com/o/r";
    QTest::newRow("http kept") << "http://git.example.com/o/r" << "http://git.example.com/o/r";
    QTest::newRow("host and path") << "github.com/orvella/cli" << "https://github.com/orvella/cli";
    QTest::newRow("user at host") << "git@github.com:orvella/cli.git" << "";
    QTest::newRow("owner/name") << "orvella/cli" << "";
    QTest::newRow("blank") << "my repo.example/x" << "";
}

void tst_SessionSummaryText::repositoryLink()
{
    QFETCH(QString, repository);
    QFETCH(QString, link);
    const auto url = repositoryURL(repository);
    if (link.isEmpty()) {
        // If a link is made where none was expected, the failure message shows it.
        QVERIFY2(!url, qPrintable(url ? url->toString() : QString()));
        return;
    }
    QVERIFY(url);
    QCOMPARE(url->toString(), link);
}

void tst_SessionSummaryText::activeTime_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("user");
    QTest::addColumn<double>("agent");
    QTest::addColumn<QString>("expected");
    // Durations drop fractional seconds and show at most two units: 3725 s is 1h 2m, 7199 s is 1h
    // 59m, and 59.9 s is 59s. Counts past the largest qint64 second count hold at it:
    // 9223372036854775807 s is 2562047788015215h 30m once the leftover seconds are dropped.
    QTest::newRow("example") << 3725.0 << 125.0 << 3600.0 << "1h 2m (you 2m, agent 1h)";
    QTest::newRow("fractions cut") << 59.9 << 0.9 << 59.0 << "59s (you 0s, agent 59s)";
    QTest::newRow("no shares") << 720.0 << 0.0 << 0.0 << "12m (you 0s, agent 0s)";
    QTest::newRow("just under two hours") << 7199.0 << 3660.0 << 60.0 << "1h 59m (you 1h 1m, agent 1m)";
    QTest::newRow("beyond 64 bits held at the largest")
        << 1e300 << 0.0 << 9.3e18 << "2562047788015215h 30m (you 0s, agent 2562047788015215h 30m)";
}

void tst_SessionSummaryText::activeTime()
{
    QFETCH(double, total);
    QFETCH(double, user);
    QFETCH(double, agent);
    QFETCH(QString, expected);
    QCOMPARE(activeTimeText(total, user, agent), expected);
}

void tst_SessionSummaryText::tokenSegmentWidths_data()
{
    QTest::addColumn<QList<qint64>>("counts"); // input, cache read, cache write, output
    QTest::addColumn<double>("bar");
    QTest::addColumn<QList<double>>("widths");
    // Adjacent shown segments are separated by a 2-point gap, and the rest of the bar is split by
    // share. Four equal counts on 206 leave 200, so 50 each; counts of 3 and 1 on 102 leave 100,
    // so 75 and 25. Zero counts get neither width nor gap. The tiny share here is raised to 2
    // without taking width back from the large one, so the widths and gap together run past 302.
    QTest::newRow("all zero") << QList<qint64>{0, 0, 0, 0} << 300.0 << QList<double>{};
    QTest::newRow("output only") << QList<qint64>{0, 0, 0, 500} << 300.0 << QList<double>{300};
    QTest::newRow("a total of one") << QList<qint64>{0, 0, 1, 0} << 300.0 << QList<double>{300};
    QTest::newRow("tiny segment raised, no give-back")
        << QList<qint64>{1000000, 10, 0, 0} << 302.0 << QList<double>{300.0 * 1000000 / 1000010, 2};
    QTest::newRow("four segments, three gaps") << QList<qint64>{1, 1, 1, 1} << 206.0 << QList<double>{50, 50, 50, 50};
    QTest::newRow("zero leaves no gap") << QList<qint64>{3, 0, 1, 0} << 102.0 << QList<double>{75, 25};
}

void tst_SessionSummaryText::tokenSegmentWidths()
{
    QFETCH(QList<qint64>, counts);
    QFETCH(double, bar);
    QFETCH(QList<double>, widths);
    SessionDetailData data = session();
    data.totalInputTokens = counts[0];
    data.totalCacheReadTokens = counts[1];
    data.totalCacheCreationTokens = counts[2];
    data.totalOutputTokens = counts[3];
    data.totalReasoningTokens = 1000; // no segment of its own
    const auto segments = tokenSegments(data);
    // All four segments come back, zero counts included, with cache read second; only the widths
    // drop the zeros.
    QCOMPARE(segments.size(), std::size_t(4));
    QCOMPARE(segments[1].id, QStringLiteral("cacheRead"));
    const auto computed = SessionSummaryText::tokenSegmentWidths(segments, bar);
    QCOMPARE(QList<double>(computed.begin(), computed.end()), widths);
}

void tst_SessionSummaryText::longPrompts_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("isLong");
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one grapheme, 8 units
    // Length counts graphemes, not UTF-16 units, and a prompt past 280 is long. Four or more
    // pieces between line feeds also make it long, and a trailing line feed adds an empty piece.
    // CR LF pairs do not count at all, so four of them still leave the prompt short.
    QTest::newRow("280 characters") << QString(280, QLatin1Char('a')) << false;
    QTest::newRow("281 characters") << QString(281, QLatin1Char('a')) << true;
    QTest::newRow("280 graphemes of many units") << family.repeated(280) << false;
    QTest::newRow("281 graphemes of many units") << family.repeated(281) << true;
    QTest::newRow("two line feeds") << "a\nb\nc" << false;
    QTest::newRow("three line feeds") << "a\nb\nc\nd" << true;
    QTest::newRow("trailing line feed makes a fourth piece") << "a\nb\nc\n" << true;
    QTest::newRow("CR LF never splits") << "a\r\nb\r\nc\r\nd\r\ne" << false;
}

void tst_SessionSummaryText::longPrompts()
{
    QFETCH(QString, prompt);
    QFETCH(bool, isLong);
    QCOMPARE(isLongPrompt(prompt), isLong);
}

void tst_SessionSummaryText::visibleFiles()
{
    // At most five files show unless the list is expanded; expanded shows them all.
    const QStringList five{"a", "b", "c", "d", "e"};
    QCOMPARE(SessionSummaryText::visibleFiles(five, false), five);
    const QStringList six = five + QStringList{"f"};
    QCOMPARE(SessionSummaryText::visibleFiles(six, false), five);
    QCOMPARE(SessionSummaryText::visibleFiles(six, true), six);
}

void tst_SessionSummaryText::onThisMachine_data()
{
    QTest::addColumn<QString>("machineName"); // "-": absent
    QTest::addColumn<QString>("hostname");
    QTest::addColumn<bool>("expected");
    // The set holds an already normalised name. The machine name matches after normalising;
    // failing that, the host name is tried, and Labs-Mac-mini.local matches, so case and the
    // .local suffix are dropped. A machine name that normalises to nothing, as .local does, falls
    // through to the host name.
    QTest::newRow("machine name matches") << "Lab’s Mac mini" << "-" << true;
    QTest::newRow("other machine, host name matches") << "elsewhere" << "Labs-Mac-mini.local" << true;
    QTest::newRow("empty after normalising falls through") << ".local" << "labs-mac-mini" << true;
    QTest::newRow("other machine") << "elsewhere" << "build-01" << false;
    QTest::newRow("no names") << "-" << "-" << false;
}

void tst_SessionSummaryText::onThisMachine()
{
    QFETCH(QString, machineName);
    QFETCH(QString, hostname);
    QFETCH(bool, expected);
    SessionDetailData data = session();
    // A dash in the row leaves the optional field unset rather than empty.
    if (machineName != QLatin1String("-"))
        data.machineName = machineName;
    if (hostname != QLatin1String("-"))
        data.hostname = hostname;
    QCOMPARE(isOnThisMachine(data, QSet<QString>{QStringLiteral("labs-mac-mini")}), expected);
}

void tst_SessionSummaryText::shareCardTitle_data()
{
    QTest::addColumn<QString>("summaryTitle");
    QTest::addColumn<QList<PromptData>>("prompts");
    QTest::addColumn<QString>("expected");
    // The prompts are listed newest first, so the earliest-prompt row shows that order comes from
    // time, not position.
    const QList<PromptData> ordered{prompt(1, "b", "2025-03-01T10:02:00Z"), prompt(2, "a", "2025-03-01T10:01:00Z")};
    QTest::newRow("summary title wins") << "Fix the build" << ordered << "Fix the build";
    QTest::newRow("earliest prompt") << "" << ordered << "a";
    QTest::newRow("equal times: first listed")
        << "" << QList<PromptData>{prompt(1, "first", "2025-03-01T10:00:00Z"), prompt(2, "second", "2025-03-01T10:00:00Z")}
        << "first";
    // Titles keep the first 80 characters, line breaks included: the line and its line feed take
    // 5, leaving 75 x.
    QTest::newRow("first 80 characters, line breaks kept")
        << "" << QList<PromptData>{prompt(1, "line\n" + QString(195, QLatin1Char('x')), "2025-03-01T10:00:00Z")}
        << "line\n" + QString(75, QLatin1Char('x'));
    // With no summary title and no prompts, a fixed title is used.
    QTest::newRow("fallback") << "" << QList<PromptData>{} << "Coding Agent Session";
}

void tst_SessionSummaryText::shareCardTitle()
{
    QFETCH(QString, summaryTitle);
    QFETCH(QList<PromptData>, prompts);
    QFETCH(QString, expected);
    SessionDetailData data = session();
    data.summaryTitle = summaryTitle;
    data.prompts.assign(prompts.begin(), prompts.end());
    QCOMPARE(SessionSummaryText::shareCardTitle(data), expected);
}

void tst_SessionSummaryText::shareCardTiles_data()
{
    QTest::addColumn<QString>("projectPath");
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QStringList>("values"); // project, terminal, location ("" for none)
    // The project is the last path component, ignoring a trailing slash, while a path of only
    // slashes stays as it is. Terminal type and OS join with a bullet, and either one alone
    // stands. The location prefers the host alias over the host name.
    QTest::newRow("trailing slash") << "/Users/dev/src/app/" << "iTerm2" << "" << "" << "build-01"
                                    << QStringList{"app", "iTerm2", "build-01"};
    QTest::newRow("only slashes") << "/" << "" << "macOS" << "studio" << "build-01"
                                  << QStringList{"/", "macOS", "studio"};
    QTest::newRow("both terminal parts") << "" << "ghostty" << "Linux" << "" << ""
                                         << QStringList{"", "ghostty \u2022 Linux", ""};
}

void tst_SessionSummaryText::shareCardTiles()
{
    QFETCH(QString, projectPath);
    QFETCH(QString, terminal);
    QFETCH(QString, os);
    QFETCH(QString, alias);
    QFETCH(QString, host);
    QFETCH(QStringList, values);
    SessionDetailData data = session();
    data.projectPath = projectPath;
    data.terminalType = terminal;
    data.osType = os;
    data.hostAlias = alias;
    data.hostname = host;
    QCOMPARE(shareProjectName(data).value_or(QString()), values[0]);
    QCOMPARE(shareTerminalText(data).value_or(QString()), values[1]);
    QCOMPARE(shareLocationText(data).value_or(QString()), values[2]);
}

void tst_SessionSummaryText::startedAtFollowsTheZone()
{
    const QDateTime start(QDate(2026, 3, 4), QTime(21, 5), Qt::UTC);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Tokyo is nine hours ahead of UTC, so 9:05 PM UTC shows as 6:05 AM on the following day.
    QCOMPARE(shareStartedAtText(start, QTimeZone::utc(), english), QStringLiteral("Mar 4, 2026 \u00B7 9:05 PM"));
    QCOMPARE(shareStartedAtText(start, QTimeZone("Asia/Tokyo"), english), QStringLiteral("Mar 5, 2026 \u00B7 6:05 AM"));
}

void tst_SessionSummaryText::fileNames()
{
    // 23:30 on 1 March 2025, five hours behind UTC, is already 2 March in UTC.
    const QDateTime start(QDate(2025, 3, 1), QTime(23, 30), QTimeZone(-5 * 3600));
    // The saved-image name uses the UTC date. The share name uses whole Unix seconds, dropping the
    // 999 milliseconds.
    QCOMPARE(savedImageFileName(start), QStringLiteral("Orvella-Session-2025-03-02.png"));
    QCOMPARE(shareFileName(QDateTime::fromMSecsSinceEpoch(1700000000999, Qt::UTC)),
             QStringLiteral("orvella-session-1700000000.png"));
}

} // namespace SessionSummaryTextTests

using SessionSummaryTextTests::tst_SessionSummaryText;

QTEST_GUILESS_MAIN(tst_SessionSummaryText)
#include "tst_SessionSummaryText.moc"
