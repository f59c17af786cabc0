/*
 * Tests how session answers decode into SessionDetailData, SessionEdgeData and
 * RecentSessionSummary, and the title, brand, project and number helpers built on them. JSON
 * literals are parsed, wrapped in the generated answer or edge types and decoded. Detail decoding
 * takes a current time because unparseable timestamps fall back to it. Data-driven tests pair
 * input columns with the expected title or brand, and single-field changes are applied to a
 * complete base session object. Project identifiers and the cost, token and duration texts are
 * checked as plain functions.
 */
#include "Stores/Sessions/ProjectIdentifier.h"
#include "Stores/Sessions/RecentSessionSummary.h"
#include "Stores/Sessions/SessionDetailData.h"
#include "Stores/Sessions/SessionEdgeData.h"
#include "Stores/Sessions/SessionTitles.h"

#include "API/Operations/FetchCodingAgentSessions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include "PseudoTranslator.h"

#include <QTest>

using SessionsEdge = OrvellaAPI::FetchCodingAgentSessionsQuery::Data::FetchUser::AiCodeOtel::SessionSearch::Edge;

namespace {

// Parses a JSON literal; text that does not parse yields an empty object.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A full session object of the detail answer; tests override single fields.
QJsonObject sessionObject()
{
    // Every field the detail decoder reads is present, with summary and host null, so each test
    // changes only what it checks.
    return json(R"({
        "id": "row", "sessionId": "s-1", "clientType": "claude_code", "isArchived": false,
        "duration": 286, "totalCost": 0.5, "totalInputTokens": 1, "totalOutputTokens": 2,
        "totalCacheReadTokens": 3, "totalCacheCreationTokens": 4, "totalTokens": 10.5,
        "totalReasoningTokens": 0, "modelsUsed": ["gpt-5"], "toolCalls": 1, "successfulToolCalls": 1,
        "failedToolCalls": 0, "linesAdded": 5, "linesRemoved": 1,
        "metricTotals": {"linesAdded": 5, "linesRemoved": 1, "commits": 0, "pullRequests": 0,
            "activeTimeSeconds": 1.5, "activeTimeUserSeconds": 1, "activeTimeCliSeconds": 0.5, "editDecisions": []},
        "pullRequests": [], "prompts": [],
        "startTime": "2026-12-13T16:04:12.318Z", "endTime": "2026-12-13T16:08:58Z",
        "summary": null,
        "metadata": {"pwd": "/Users/maya/src/app", "terminalType": "ghostty", "appVersion": null, "osType": null,
            "osVersion": null, "machineName": "maya.local", "entrypoint": null, "repository": null, "host": null}
    })");
}

// The time is passed through because timestamps that fail to parse are replaced by it.
SessionDetailData detailOf(const QJsonObject &object, const QDateTime &now = QDateTime::currentDateTimeUtc())
{
    return SessionDetailData::fromAnswer(SessionDetailData::Answer(object), now);
}

// promptId and model are always null; only id, text and timestamp vary between tests.
QJsonObject prompt(qint64 id, const char *timestamp, const char *text = "hello")
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("promptId"), QJsonValue::Null},
                       {QStringLiteral("prompt"), QString::fromUtf8(text)},
                       {QStringLiteral("timestamp"), QString::fromLatin1(timestamp)},
                       {QStringLiteral("model"), QJsonValue::Null}};
}

} // namespace

class tst_SessionData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void detailDecoding();
    void unparseableTimes();
    void promptOrder();
    void detailBrand_data();
    void detailBrand();
    void decisionsByLanguage();
    void detailTitle_data();
    void detailTitle();
    void edgeRows();
    void edgeTitle_data();
    void edgeTitle();
    void recentTitle_data();
    void recentTitle();
    void recentSummary();
    void recentProjectName_data();
    void recentProjectName();
    void projectIdentifierRoundTrip();
    void figures();
};

void tst_SessionData::detailDecoding()
{
    QJsonObject object = sessionObject();
    // filesEdited is null, and the skip reason is one the decoder does not know.
    object[QStringLiteral("summary")] = json(R"({"title": "T", "description": "D", "summary": "S",
        "filesEdited": null, "skipReason": "SOMETHING_NEW"})");
    QJsonObject metadata = object[QStringLiteral("metadata")].toObject();
    metadata[QStringLiteral("host")] = json(R"({"alias": "studio", "hostname": "studio.lan"})");
    // QJsonObject values are copies, so the edited metadata must be written back for the host to
    // reach the decoder.
    object[QStringLiteral("metadata")] = metadata;
    object[QStringLiteral("clientType")] = QStringLiteral("gemini_cli");

    const SessionDetailData detail = detailOf(object);
    QCOMPARE(detail.sessionId, QStringLiteral("s-1"));
    QCOMPARE(detail.summaryContent, QStringLiteral("S"));
    // A null filesEdited decodes as an empty list rather than failing.
    QVERIFY(detail.filesEdited.isEmpty());
    // An unknown skip reason is dropped, an unknown client type is kept as sent.
    QCOMPARE(detail.skipReason, std::nullopt);
    QCOMPARE(detail.clientType, QStringLiteral("gemini_cli"));
    // Host alias and hostname come from metadata.host, and the project path comes from
    // metadata.pwd.
    QCOMPARE(detail.hostAlias, QStringLiteral("studio"));
    QCOMPARE(detail.hostname, QStringLiteral("studio.lan"));
    QCOMPARE(detail.projectPath, QStringLiteral("/Users/maya/src/app"));
    QVERIFY(detail.metricTotals.has_value());
    QCOMPARE(detail.metricTotals->activeTimeSeconds, 1.5);
    // Fractional seconds are kept as milliseconds, and the end time without them parses as well.
    QCOMPARE(detail.startTime, QDateTime(QDate(2026, 12, 13), QTime(16, 4, 12, 318), Qt::UTC));
    QCOMPARE(detail.endTime, QDateTime(QDate(2026, 12, 13), QTime(16, 8, 58), Qt::UTC));

    // The base object has host and summary null, so both optional fields stay empty.
    const SessionDetailData withoutHost = detailOf(sessionObject());
    QCOMPARE(withoutHost.hostAlias, std::nullopt);
    QCOMPARE(withoutHost.summaryTitle, std::nullopt);
}

void tst_SessionData::unparseableTimes()
{
    // A fixed now makes the fallback value comparable.
    const QDateTime now(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC);
    QJsonObject object = sessionObject();
    // A space in place of the T separator does not parse, so the start time becomes now.
    object[QStringLiteral("startTime")] = QStringLiteral("2026-12-13 16:04:12Z");
    // A prompt timestamp that is no date also becomes now, and the prompt is kept.
    object[QStringLiteral("prompts")] = QJsonArray{prompt(1, "yesterday")};
    const SessionDetailData detail = detailOf(object, now);
    QCOMPARE(detail.startTime, now);
    QCOMPARE(detail.prompts.at(0).timestamp, now);

    // A recent session keeps no start instead.
    const auto recent = RecentSessionSummary::fromEdge(RecentSessionSummary::Edge(json(R"({
        "id": "1", "sessionId": "r", "clientType": "codex", "pwd": null, "terminalType": null,
        "startTime": "2026-12-13 16:04:12Z", "totalCost": 0, "totalTokens": 0, "modelsUsed": [], "summary": null})")));
    QCOMPARE(recent.startTime, std::nullopt);
}

void tst_SessionData::promptOrder()
{
    QJsonObject object = sessionObject();
    // The prompts arrive out of order, and two of them share a timestamp.
    object[QStringLiteral("prompts")] = QJsonArray{prompt(9, "2026-12-13T16:05:00Z"), prompt(7, "2026-12-13T16:04:30Z"),
                                                   prompt(3, "2026-12-13T16:04:30Z")};
    const SessionDetailData detail = detailOf(object);
    QList<qint64> ids;
    for (const PromptData &p : detail.prompts)
        ids << p.id;
    // They are sorted by timestamp, with equal timestamps ordered by id: 3 and 7 share the earlier
    // time, so 3 leads and 9 comes last.
    QCOMPARE(ids, (QList<qint64>{3, 7, 9}));
    // firstPrompt is the head of the sorted list, not the first one sent.
    QCOMPARE(detail.firstPrompt()->id, 3);
    // The base object has no prompts, so there is no first prompt.
    QCOMPARE(detailOf(sessionObject()).firstPrompt(), std::nullopt);
}

void tst_SessionData::detailBrand_data()
{
    QTest::addColumn<QString>("clientType");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<int>("brand"); // -1: none

    // A known client type decides the brand even when a model names another one.
    QTest::newRow("client type wins") << "codex" << QStringList{"claude-opus-4"} << int(AgentBrand::codex);
    // With an unknown client type the models are scanned in order: the first names no brand, so
    // the second decides.
    QTest::newRow("unknown type, first naming model") << "gemini" << QStringList{"llama", "o3-mini"} << int(AgentBrand::codex);
    // Neither the client type nor any model names a brand, so there is none.
    QTest::newRow("unknown type, no naming model") << "gemini" << QStringList{"llama"} << -1;
}

void tst_SessionData::detailBrand()
{
    QFETCH(QString, clientType);
    QFETCH(QStringList, models);
    QFETCH(int, brand);
    QJsonObject object = sessionObject();
    object[QStringLiteral("clientType")] = clientType;
    object[QStringLiteral("modelsUsed")] = QJsonArray::fromStringList(models);
    const auto detected = detailOf(object).agentBrand();
    // An absent brand maps to -1 so it can be compared with the column.
    QCOMPARE(detected.has_value() ? int(*detected) : -1, brand);
}

void tst_SessionData::decisionsByLanguage()
{
    SessionMetricTotalsData totals;
    // Decision text is trimmed and compared without case, so the padded upper-case accept counts
    // with the Swift accepts and reject lands in the second count; approved_once also counts as
    // accepted, and C's four other decisions split into two in the second count and three in the
    // third.
    totals.editDecisions = {
        {"Edit", "reject", "Swift", 2},     {"Edit", "  ACCEPT ", "Swift", 3}, {"Edit", "accept", "Go", 9},
        {"Edit", "denied by hook", "C", 1}, {"Edit", "timeout", "C", 1},       {"Edit", "", "C", 2},
        {"Edit", "maybe", "C", 1},          {"Edit", "approved_once", "", 4},
    };
    using L = SessionMetricTotalsData::LanguageDecisions;
    // 9 first, then the two 5s by name; the empty language is grouped as "—".
    const std::vector<L> expected{{"Go", 9, 0, 0}, {"C", 0, 2, 3}, {"Swift", 3, 2, 0}, {"—", 4, 0, 0}};
    QCOMPARE(totals.decisionsByLanguage(), expected);
}

void tst_SessionData::detailTitle_data()
{
    QTest::addColumn<QJsonValue>("summaryTitle");
    QTest::addColumn<QString>("promptText");
    QTest::addColumn<QString>("clientType");
    QTest::addColumn<QString>("title");

    const QString longLine(150, QLatin1Char('x'));
    // A non-empty summary title is used exactly, surrounding spaces included.
    QTest::newRow("summary title as stored") << QJsonValue(" Fix it ") << "p" << "codex" << " Fix it ";
    // An empty summary title falls back to the first prompt: leading blank lines are skipped and
    // the first non-blank line is trimmed.
    QTest::newRow("first prompt line") << QJsonValue("") << "\n  \t first line \nsecond" << "codex" << "first line";
    // A null title falls back the same way; the 150-character line is cut to 99 characters plus an
    // ellipsis, 100 in all.
    QTest::newRow("long first line") << QJsonValue(QJsonValue::Null) << longLine << "codex"
                                     << QString(99, QLatin1Char('x')) + QStringLiteral("…");
    // A prompt of only whitespace gives an empty title rather than the brand fallback.
    QTest::newRow("blank prompt does not fall through") << QJsonValue("") << " \n\t" << "codex" << "";
    // With no prompt at all, the brand's name forms the title.
    QTest::newRow("brand") << QJsonValue("") << "" << "codex" << "Codex session";
    // Without a brand, the generic title is used.
    QTest::newRow("no brand") << QJsonValue("") << "" << "gemini" << "Coding Agent Session";
}

void tst_SessionData::detailTitle()
{
    QFETCH(QJsonValue, summaryTitle);
    QFETCH(QString, promptText);
    QFETCH(QString, clientType);
    QFETCH(QString, title);
    QJsonObject object = sessionObject();
    // The models are emptied so the brand can come only from the client type.
    object[QStringLiteral("modelsUsed")] = QJsonArray{};
    object[QStringLiteral("clientType")] = clientType;
    object[QStringLiteral("summary")] = QJsonObject{{QStringLiteral("title"), summaryTitle},
                                                    {QStringLiteral("description"), QJsonValue::Null},
                                                    {QStringLiteral("summary"), QJsonValue::Null},
                                                    {QStringLiteral("filesEdited"), QJsonArray{}},
                                                    {QStringLiteral("skipReason"), QJsonValue::Null}};
    // An empty prompt column leaves the base object's empty prompts list, which is what separates
    // the brand rows from the blank-prompt row.
    if (!promptText.isEmpty()) {
        QJsonObject only = prompt(1, "2026-12-13T16:05:00Z");
        only[QStringLiteral("prompt")] = promptText;
        object[QStringLiteral("prompts")] = QJsonArray{only};
    }
    QCOMPARE(detailOf(object).displayTitle(), title);
}

void tst_SessionData::edgeRows()
{
    // The end time is before the start, the path is empty and the machine name carries a lowercase
    // .local suffix.
    const SessionEdgeData row = SessionEdgeData::fromEdge(SessionsEdge(json(R"({
        "id": "e1", "sessionId": "s1", "clientType": "codex", "machineName": "studio.local", "pwd": "",
        "terminalType": null, "startTime": "2026-12-13T16:08:00Z", "endTime": "2026-12-13T16:04:00Z",
        "eventCount": 3, "metricCount": 4, "totalCost": 0.004, "totalTokens": 12.5,
        "summary": {"title": null, "description": "Did things"}})")));
    QCOMPARE(row.summaryDescription, QStringLiteral("Did things"));
    QCOMPARE(row.durationSeconds(), 0); // ends before it starts
    QCOMPARE(row.projectId(), std::nullopt); // empty path
    // The lowercase .local suffix is removed for display.
    QCOMPARE(row.machineDisplayName(), QStringLiteral("studio"));
    // An empty path gives no project name either.
    QCOMPARE(row.projectName(), std::nullopt);

    // The copy keeps the decoded fields, and only the path and the machine name change.
    SessionEdgeData named = row;
    named.projectPath = QStringLiteral("/Users/someone/src/app");
    // The project name is the last path component.
    QCOMPARE(named.projectName(), QStringLiteral("app"));
    // The identifier uses the machine name as sent, .local included, not the display name.
    QCOMPARE(named.projectId(), projectIdentifier(QStringLiteral("studio.local"), QStringLiteral("/Users/someone/src/app")));
    named.machineName = QStringLiteral("studio.LOCAL");
    // The upper-case suffix is not removed, so this match is case-sensitive, unlike
    // normalizedHostName.
    QCOMPARE(named.machineDisplayName(), QStringLiteral("studio.LOCAL"));
    named.machineName = QString();
    // An empty machine name gives no display name.
    QCOMPARE(named.machineDisplayName(), std::nullopt);
}

void tst_SessionData::edgeTitle_data()
{
    QTest::addColumn<QString>("summaryTitle");
    QTest::addColumn<QString>("clientType");
    QTest::addColumn<QString>("terminalType"); // null: none
    QTest::addColumn<QString>("title");

    // A summary title comes before everything else.
    QTest::newRow("summary") << "Fix it" << "codex" << "iterm2" << "Fix it";
    // With no title, a known client type gives the brand's title.
    QTest::newRow("brand") << "" << "claude_code" << "iterm2" << "Claude Code session";
    // With no brand, a known terminal type is shown by its display name rather than the raw value.
    QTest::newRow("terminal") << "" << "gemini" << "iterm2" << "iTerm";
    // With neither a brand nor a terminal, the generic word is used.
    QTest::newRow("no terminal") << "" << "gemini" << QString() << "Terminal";
}

void tst_SessionData::edgeTitle()
{
    QFETCH(QString, summaryTitle);
    QFETCH(QString, clientType);
    QFETCH(QString, terminalType);
    QFETCH(QString, title);
    SessionEdgeData row;
    row.summaryTitle = summaryTitle;
    row.clientType = clientType;
    // A null column leaves terminalType unset instead of setting an empty string.
    if (!terminalType.isNull())
        row.terminalType = terminalType;
    QCOMPARE(row.displayTitle(), title);
}

void tst_SessionData::recentTitle_data()
{
    QTest::addColumn<QString>("summaryTitle");
    QTest::addColumn<int>("agent"); // -1: none
    QTest::addColumn<QString>("terminalType");
    QTest::addColumn<QString>("title");

    const QString sixty(60, QLatin1Char('a'));
    // Sixty characters is the limit and is kept whole.
    QTest::newRow("60 characters stay") << sixty << -1 << "" << sixty;
    // One more and the title is cut to 59 characters plus an ellipsis, still 60 in all.
    QTest::newRow("61 characters are cut") << sixty + QLatin1Char('b') << -1 << ""
                                           << QString(59, QLatin1Char('a')) + QStringLiteral("…");
    // A line feed becomes a space and both ends are trimmed.
    QTest::newRow("line feed") << "  one\ntwo " << -1 << "" << "one two";
    // A title of one space counts as none, and a brand wins over the terminal type.
    QTest::newRow("codex") << " " << int(AgentBrand::codex) << "vscode" << "Codex session";
    QTest::newRow("claude") << "" << int(AgentBrand::claude) << "" << "Claude Code session";
    // The terminal type unknown, in this mixed case, counts as no terminal.
    QTest::newRow("unknown terminal") << "" << -1 << "UnKnown" << "Session";
    // Any other terminal type is used as written, followed by session.
    QTest::newRow("terminal") << "" << -1 << "vscode" << "vscode session";
    QTest::newRow("nothing") << "" << -1 << "" << "Session";
}

void tst_SessionData::recentTitle()
{
    QFETCH(QString, summaryTitle);
    QFETCH(int, agent);
    QFETCH(QString, terminalType);
    QFETCH(QString, title);
    // -1 in the column stands for no brand.
    const std::optional<AgentBrand> brand = agent < 0 ? std::nullopt : std::optional(AgentBrand(agent));
    QCOMPARE(RecentSessionSummary::titleFor(summaryTitle, brand, terminalType), title);
}

void tst_SessionData::recentSummary()
{
    const auto recent = RecentSessionSummary::fromEdge(RecentSessionSummary::Edge(json(R"({
        "id": "1", "sessionId": "r", "clientType": "gemini", "pwd": "/Users/maya/src/app/", "terminalType": "zed",
        "startTime": "2026-12-13T16:04:12Z", "totalCost": 1.25, "totalTokens": 1234.9,
        "modelsUsed": ["llama", "gpt-5"], "summary": null})")));
    // An unknown client type is not matched against brand names; the models decide.
    QCOMPARE(recent.agent, AgentBrand::codex);
    QCOMPARE(recent.displayTitle(), QStringLiteral("Codex session"));
    // The fallback is worded when shown, so a list loaded before a change of language follows it.
    PseudoTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QVERIFY(PseudoTranslator::isWrapped(recent.displayTitle()));
    QCoreApplication::removeTranslator(&translator);
    // The token count is truncated, so 1234.9 gives 1234.
    QCOMPARE(recent.tokens, 1234);
    // The trailing slash of pwd is ignored when the last directory is taken.
    QCOMPARE(recent.projectName, QStringLiteral("app"));
    // The start time parses to whole seconds in UTC.
    QCOMPARE(recent.startTime, QDateTime(QDate(2026, 12, 13), QTime(16, 4, 12), Qt::UTC));
}

void tst_SessionData::recentProjectName_data()
{
    QTest::addColumn<QString>("pwd"); // null: none
    QTest::addColumn<QString>("name"); // null: none

    QTest::newRow("last directory") << "/Users/x/app" << "app";
    QTest::newRow("trailing slash") << "/Users/x/app/" << "app";
    // The root path has no last directory, so there is no name.
    QTest::newRow("root") << "/" << QString();
    // An absent pwd also gives no name.
    QTest::newRow("absent") << QString() << QString();
}

void tst_SessionData::recentProjectName()
{
    QFETCH(QString, pwd);
    QFETCH(QString, name);
    const auto result = RecentSessionSummary::projectNameFor(pwd.isNull() ? std::nullopt : std::optional(pwd));
    QCOMPARE(result.value_or(QString()), name);
    // Checks that no name is a real nullopt, not an empty string.
    QCOMPARE(result.has_value(), !name.isNull());
}

void tst_SessionData::projectIdentifierRoundTrip()
{
    // The path holds non-ASCII letters and a colon.
    const QString id = projectIdentifier(QStringLiteral("maya-mbp.local"), QStringLiteral("/Users/maya/src/ünï:x"));
    // The identifier is standard padded base64 of the UTF-8 bytes of the host, a colon and the
    // path.
    QCOMPARE(id, QString::fromLatin1(QByteArray("maya-mbp.local:/Users/maya/src/ünï:x").toBase64()));
    // Decoding splits at the first colon, so the colon inside the path survives.
    QCOMPARE(decodeProjectIdentifier(id),
             (ProjectLocation{QStringLiteral("maya-mbp.local"), QStringLiteral("/Users/maya/src/ünï:x")}));
    // Strict: no padding, bad characters, bytes that are no UTF-8, or no host all fail.
    QCOMPARE(decodeProjectIdentifier(id.chopped(1)), std::nullopt);
    QCOMPARE(decodeProjectIdentifier(QStringLiteral("!!!!")), std::nullopt);
    QCOMPARE(decodeProjectIdentifier(QString::fromLatin1(QByteArray("\xff\xfe:/x").toBase64())), std::nullopt);
    QCOMPARE(decodeProjectIdentifier(QString::fromLatin1(QByteArray(":/x").toBase64())), std::nullopt);
}

void tst_SessionData::figures()
{
    // Zero cost is shown with two decimals.
    QCOMPARE(SessionTitles::costText(0), QStringLiteral("$0.00"));
    // Any cost under a cent is shown as below one cent rather than rounded to zero.
    QCOMPARE(SessionTitles::costText(0.004), QStringLiteral("<$0.01"));
    // Thousands take a K with one decimal, so 1499.5 gives 1.5K.
    QCOMPARE(SessionTitles::tokensText(1499.5), QStringLiteral("1.5K"));
    // Past 2^63 the count is held at the largest instead of wrapping to "-9223372T".
    QCOMPARE(SessionTitles::tokensText(1e19), QStringLiteral("9223372T"));
    // Whole minutes are shown in minutes, so 120 seconds gives 2m.
    QCOMPARE(SessionTitles::durationText(120), QStringLiteral("2m"));
}

QTEST_GUILESS_MAIN(tst_SessionData)
#include "tst_SessionData.moc"
