/*
 * Checks how ToolCall groups the decision, sandbox-outcome and result events of one tool
 * invocation, and how its accessors choose among them. The helpers build a decision event at two
 * seconds and a result event at three seconds past origin(), then attach the result to a call
 * whose id comes from the result's id. Each data-driven slot pairs a _data table with a method
 * that builds a new call for every row. The free functions toolCallOutcomeLabel and toolSymbolName
 * are checked the same way.
 */
#include "TimelineTestEvents.h"

#include "Stores/Timeline/ToolCall.h"

#include <QTest>

namespace ToolCallTests {

using namespace TimelineTestEvents;

namespace {

// A fixed locale keeps the detailRows formatting the same on every machine, such as true shown as
// "Yes" and a timeout_ms of 1500 shown as "1.5s".
const QLocale english(QLocale::English, QLocale::UnitedStates);

// The id is a parameter so slotIsEmpty can be handed a second, distinct event of the result kind.
TimelineEvent resultEvent(const QString &id = QStringLiteral("event-3"))
{
    return makeEvent(id, AgentEventKind::ToolResult, 3);
}

// At two seconds, the decision is earlier than the result's three seconds.
TimelineEvent decisionEvent(const QString &id = QStringLiteral("event-2"))
{
    return makeEvent(id, AgentEventKind::ToolDecision, 2);
}

// The call id is "call-" plus the result id, for example "call-event-3". The event is moved in, so
// callers hand over their own copy.
ToolCall callWithResult(TimelineEvent result)
{
    ToolCall call;
    call.id = QStringLiteral("call-") + result.id();
    call.result = std::move(result);
    return call;
}

// Replaces the event's whole parameter map with the decoded JSON object, so the tests can place
// parameters on a decision instead of a result.
TimelineEvent withParameters(TimelineEvent e, const char *json)
{
    e.extras.edit().toolParameters = decodeTimelineAttributes(QString::fromUtf8(json));
    return e;
}

TimelineEvent withInput(TimelineEvent e, const QString &input)
{
    e.extras.edit().toolInput = input;
    return e;
}

} // namespace

class tst_ToolCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The asserts trace the order of name sources. An extras tool name on the result beats one on
    // the sandbox, which beats the result's eventName. Once eventName is cleared, the name becomes
    // "tool_result", and a call holding only a decision gives "tool".
    void toolNames()
    {
        ToolCall decisionOnly;
        decisionOnly.decision = decisionEvent();
        QCOMPARE(decisionOnly.toolName(), QStringLiteral("tool"));

        TimelineEvent result = resultEvent();
        result.eventName = QString();
        QCOMPARE(callWithResult(result).toolName(), QStringLiteral("tool_result"));
        result.eventName = QStringLiteral("codex.exec");
        QCOMPARE(callWithResult(result).toolName(), QStringLiteral("codex.exec"));

        ToolCall layered = callWithResult(resultEvent());
        layered.sandbox = makeEvent(QStringLiteral("event-4"), AgentEventKind::SandboxOutcome);
        layered.sandbox->extras.edit().toolName = QStringLiteral("shell");
        QCOMPARE(layered.toolName(), QStringLiteral("shell"));
        layered.result->extras.edit().toolName = QString(); // present, though empty, wins
        QCOMPARE(layered.toolName(), QString());
    }

    // These rows trace how displayName joins a server and a tool with " › ". The mcp_server_name
    // and mcp_tool_name parameters win. An empty server parameter falls through to splitting an
    // "mcp__server__tool" name at its first two separators, so "mcp__a__b__c" keeps "b__c" whole.
    // A name with only two pieces is shown unchanged, and an mcp_server attribute prefixes a plain
    // name.
    void displayNames_data()
    {
        QTest::addColumn<QString>("toolName");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("display");
        QTest::newRow("mcp parameters win") << "Bash" << R"({"mcp_server_name": "github", "mcp_tool_name": "create_issue"})"
                                            << "{}" << QStringLiteral("github \u203A create_issue");
        QTest::newRow("empty server falls through") << "mcp__linear__list" << R"({"mcp_server_name": ""})" << "{}"
                                                    << QStringLiteral("linear \u203A list");
        // A numeric server value is turned into its text, so 7 becomes "7".
        QTest::newRow("numeric server") << "x" << R"({"mcp_server_name": 7})" << "{}" << QStringLiteral("7 \u203A x");
        // A present but empty tool parameter is used as is and does not fall back to the tool
        // name, which leaves "s › ".
        QTest::newRow("empty tool parameter kept") << "x" << R"({"mcp_server_name": "s", "mcp_tool_name": ""})" << "{}"
                                                   << QStringLiteral("s \u203A ");
        QTest::newRow("split name") << "mcp__github__create_issue" << "{}" << "{}" << QStringLiteral("github \u203A create_issue");
        QTest::newRow("deep split name") << "mcp__a__b__c" << "{}" << "{}" << QStringLiteral("a \u203A b__c");
        QTest::newRow("two pieces stay") << "mcp__server" << "{}" << "{}" << "mcp__server";
        QTest::newRow("server attribute") << "search" << "{}" << R"({"mcp_server": "docs"})" << QStringLiteral("docs \u203A search");
        QTest::newRow("plain") << "Read" << "{}" << "{}" << "Read";
    }

    void displayNames()
    {
        QFETCH(QString, toolName);
        QFETCH(QString, parameters);
        QFETCH(QString, attributes);
        QFETCH(QString, display);
        // Attributes go on the event itself and parameters on its extras. Both are decoded from
        // each row's JSON text.
        TimelineEvent result = withAttributes(resultEvent(), attributes.toUtf8().constData());
        result.extras.edit().toolName = toolName;
        result.extras.edit().toolParameters = decodeTimelineAttributes(parameters);
        QCOMPARE(callWithResult(result).displayName(), display);
    }

    // The result's parameter map is left empty, so the decision's parameters feed the summary, the
    // detail rows and the MCP server prefix.
    void decisionParametersStandInForAnEmptyResultMap()
    {
        ToolCall call = callWithResult(resultEvent());
        call.result->extras.edit().toolName = QStringLiteral("Bash");
        call.decision = withParameters(decisionEvent(), R"({"bash_command": "make test", "timeout": 30})");
        QCOMPARE(call.inputSummary(), std::optional(QStringLiteral("make test")));
        QCOMPARE(call.detailRows(english).size(), std::size_t(2)); // bash_command and timeout
        call.decision->extras.edit().toolParameters = decodeTimelineAttributes(QStringLiteral(R"({"mcp_server_name": "gh"})"));
        // Here the tool name "Bash" comes from the result, while the server comes from the
        // decision's parameters.
        QCOMPARE(call.displayName(), QStringLiteral("gh \u203A Bash"));
    }

    // The rows trace the summary rules. A bash_command parameter gives its first non-blank line,
    // trimmed, and non-string parameters are passed over. Input that is not JSON gives the file
    // named in a patch header, or else the trimmed text. JSON input gives a patch file under
    // "input", or a "command" list joined from its scalar items, or else the first non-empty
    // string value.
    void inputSummaries_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("input"); // "-" for none
        QTest::addColumn<QString>("summary"); // "-" for none
        // At 130 characters this is past the limit: the expected summary is 119 x's plus an
        // ellipsis, 120 characters in all.
        const QString longLine = QString(130, QLatin1Char('x'));
        QTest::newRow("bash parameter, first non-blank line") << QStringLiteral(R"({"bash_command": "\n  cd src\nmake"})")
                                                              << "-" << "cd src";
        QTest::newRow("long parameter cut")
            << QStringLiteral(R"({"bash_command": "%1"})").arg(longLine) << "-" << QString(119, QLatin1Char('x')) + QChar(0x2026);
        QTest::newRow("array parameter passed over") << R"({"file_path": ["a"], "skill_name": "pdf"})" << "-" << "pdf";
        QTest::newRow("no input") << "{}" << "-" << "-";
        QTest::newRow("not json: patch") << "{}" << "*** Begin Patch\n*** Update File: a.txt\n*** End Patch" << "a.txt";
        QTest::newRow("not json: plain line") << "{}" << "  just words  " << "just words";
        QTest::newRow("inner patch") << "{}" << R"({"input": "*** Begin Patch\n*** Add File: b.txt\n"})" << "b.txt";
        QTest::newRow("list under another key") << "{}" << R"({"paths": ["a", "b"]})" << "-";
        QTest::newRow("command list") << "{}" << R"({"command": ["ls", "-la", 3, {"x": 1}]})" << "ls -la 3";
        QTest::newRow("empty first key skipped") << "{}" << R"({"command": "", "path": "/tmp"})" << "/tmp";
        QTest::newRow("object skipped") << "{}" << R"({"cmd": {"a": 1}, "query": "rust async"})" << "rust async";
    }

    void inputSummaries()
    {
        QFETCH(QString, parameters);
        QFETCH(QString, input);
        QFETCH(QString, summary);
        TimelineEvent result = resultEvent();
        result.extras.edit().toolParameters = decodeTimelineAttributes(parameters);
        // The row value "-" leaves toolInput unset, which is not the same as setting it to an
        // empty string.
        if (input != QLatin1String("-"))
            result.extras.edit().toolInput = input;
        const std::optional<QString> got = callWithResult(result).inputSummary();
        QCOMPARE(got, summary == QLatin1String("-") ? std::nullopt : std::optional(summary));
    }

    // An input that is present on the result but empty does not hide the decision's input, while a
    // non-empty one takes precedence over it.
    void inputPrefersTheResult()
    {
        ToolCall call = callWithResult(withInput(resultEvent(), QString()));
        call.decision = withInput(decisionEvent(), QStringLiteral("from decision"));
        QCOMPARE(call.input(), std::optional(QStringLiteral("from decision")));
        call.result->extras.edit().toolInput = QStringLiteral("from result");
        QCOMPARE(call.input(), std::optional(QStringLiteral("from result")));
    }

    // A call with no events reports midnight UTC on year 1, day 1. The full call reports the
    // decision's two-second time, not the sandbox's nine or the result's three. events() lists
    // decision, sandbox and result in that order, even though the sandbox is the latest.
    void timestampsAndEvents()
    {
        ToolCall empty;
        QCOMPARE(empty.timestamp(), QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
        ToolCall sandboxOnly;
        sandboxOnly.sandbox = makeEvent(QStringLiteral("event-9"), AgentEventKind::SandboxOutcome, 9);
        QCOMPARE(sandboxOnly.timestamp(), origin().addSecs(9));
        ToolCall full = callWithResult(resultEvent());
        full.decision = decisionEvent();
        full.sandbox = sandboxOnly.sandbox;
        QCOMPARE(full.timestamp(), origin().addSecs(2));
        QStringList ids;
        for (const TimelineEvent *e : full.events())
            ids.append(e->id());
        QCOMPARE(ids, (QStringList{"event-2", "event-9", "event-3"}));
    }

    // decisionSource falls back to the result's decision_source attribute when the decision's
    // source is empty or missing. A non-empty source on the decision wins.
    void decisionSource()
    {
        ToolCall call = callWithResult(withAttributes(resultEvent(), R"({"decision_source": "config"})"));
        QCOMPARE(call.decisionSource(), std::optional(QStringLiteral("config")));
        call.decision = decisionEvent();
        call.decision->extras.edit().source = QString();
        QCOMPARE(call.decisionSource(), std::optional(QStringLiteral("config")));
        call.decision->extras.edit().source = QStringLiteral("user_temporary");
        QCOMPARE(call.decisionSource(), std::optional(QStringLiteral("user_temporary")));
    }

    // The outcome codes map to labels: 0 Succeeded, 1 Failed, 2 Denied, 3 Aborted, 4 Timed out, 5
    // Complete, 6 No result. A "reject" decision gives Denied even when the result succeeded. A
    // user_abort source turns a deny into Aborted. A decision string the code does not match, with
    // a result that has no success flag, gives Complete.
    void outcomes_data()
    {
        QTest::addColumn<QString>("decision"); // "-" no decision event
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("result");       // -2 no result, -1 no success flag, 0 false, 1 true
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("label");
        QTest::newRow("deny by abort") << "deny" << "user_abort" << 0 << 3 << "Aborted";
        QTest::newRow("allow but failed") << "allow" << "" << 0 << 1 << "Failed";
        QTest::newRow("nothing") << "-" << "" << -2 << 6 << "No result";
        QTest::newRow("denied") << "reject" << "" << 1 << 2 << "Denied";
        QTest::newRow("timed out") << "timedout" << "" << -2 << 4 << "Timed out";
        QTest::newRow("succeeded") << "-" << "" << 1 << 0 << "Succeeded";
        QTest::newRow("complete") << "whatever" << "" << -1 << 5 << "Complete";
    }

    void outcomes()
    {
        QFETCH(QString, decision);
        QFETCH(QString, source);
        QFETCH(int, result);
        QFETCH(int, outcome);
        QFETCH(QString, label);
        ToolCall call;
        if (decision != QLatin1String("-")) {
            call.decision = decisionEvent();
            call.decision->extras.edit().decision = decision;
            if (!source.isEmpty())
                call.decision->extras.edit().source = source;
        }
        // The result flag is set only for 0 or 1, so a row with -1 leaves success unset on a
        // result that is present.
        if (result > -2) {
            call.result = resultEvent();
            if (result >= 0)
                call.result->success = result == 1;
        }
        QCOMPARE(int(call.outcome()), outcome);
        QCOMPARE(toolCallOutcomeLabel(call.outcome()), label);
        // isFailed holds only for code 1.
        QCOMPARE(call.isFailed(), outcome == 1);
    }

    // toolCallOutcomeLabel takes a plain int. Here 7 and -1 both give "No result", as the code 6
    // does.
    void outcomeLabelsOutsideTheCodes()
    {
        QCOMPARE(toolCallOutcomeLabel(5), QStringLiteral("Complete"));
        QCOMPARE(toolCallOutcomeLabel(7), QStringLiteral("No result"));
        QCOMPARE(toolCallOutcomeLabel(-1), QStringLiteral("No result"));
    }

    // Matching ignores case, as "MCP__X" and "BASH" show. Plain names must match whole: "reader"
    // misses "read" and gets the same default symbol as an empty name.
    void symbols_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("mcp any case") << "MCP__X" << "server.rack";
        QTest::newRow("read") << "Read" << "doc.text";
        QTest::newRow("bash") << "BASH" << "terminal.fill";
        QTest::newRow("patch") << "apply_patch" << "pencil";
        QTest::newRow("search") << "web_search" << "globe";
        QTest::newRow("plan") << "update_plan" << "checklist";
        QTest::newRow("empty") << "" << "wrench.and.screwdriver.fill";
        QTest::newRow("near miss") << "reader" << "wrench.and.screwdriver.fill";
    }

    void symbols()
    {
        QFETCH(QString, tool);
        QFETCH(QString, symbol);
        QCOMPARE(toolSymbolName(tool), symbol);
    }

    // The expected rows are Tool and Call ID first, then the remaining parameters with "A" before
    // "b". The mcp_server_name and mcp_tool_name keys produce no row. Null is shown as "null" and
    // true as "Yes". Every row is monospaced and of Normal tone.
    void detailRows()
    {
        TimelineEvent result = withParameters(resultEvent(), R"({"mcp_server_name": "github", "mcp_tool_name": "create_issue",
                                                                  "b": "two", "A": null, "timeout_ms": 1500, "flag": true})");
        result.extras.edit().toolName = QStringLiteral("mcp__github__create_issue");
        result.extras.edit().language = QString(); // present but empty: no row, no fallback
        result.extras.edit().callId = QStringLiteral("toolu_1");
        ToolCall call = callWithResult(result);
        call.callId = QStringLiteral("toolu_1");
        call.decision = decisionEvent();
        call.decision->extras.edit().language = QStringLiteral("swift");
        QStringList rows;
        for (const TimelineDetailRow &row : call.detailRows(english)) {
            QVERIFY(row.tone == TimelineDetailRow::Tone::Normal);
            rows.append(row.label + QLatin1Char('=') + row.value + (row.monospaced ? QStringLiteral("#") : QString()));
        }
        QCOMPARE(rows, (QStringList{"Tool=mcp__github__create_issue#", "Call ID=toolu_1#", "A=null#", "b=two#",
                                    "flag=Yes#", "timeout_ms=1.5s#"}));

        // Resetting the optional, unlike setting it to an empty string, lets the decision's
        // language through.
        call.result->extras.edit().language.reset();
        bool languageShown = false;
        for (const TimelineDetailRow &row : call.detailRows(english))
            languageShown = languageShown || (row.label == QLatin1String("Language") && row.value == QLatin1String("swift"));
        QVERIFY(languageShown);
    }

    // Only the result slot is filled, and both ToolResult and ExecCommand events find it occupied.
    // A decision or a sandbox outcome finds its slot empty.
    void slotsByKind()
    {
        ToolCall call = callWithResult(resultEvent());
        QVERIFY(!call.slotIsEmpty(resultEvent(QStringLiteral("event-8"))));
        QVERIFY(!call.slotIsEmpty(makeEvent(QStringLiteral("event-8"), AgentEventKind::ExecCommand)));
        QVERIFY(call.slotIsEmpty(decisionEvent()));
        QVERIFY(call.slotIsEmpty(makeEvent(QStringLiteral("event-8"), AgentEventKind::SandboxOutcome)));
    }
};

} // namespace ToolCallTests

using ToolCallTests::tst_ToolCall;

QTEST_GUILESS_MAIN(tst_ToolCall)
#include "tst_ToolCall.moc"
