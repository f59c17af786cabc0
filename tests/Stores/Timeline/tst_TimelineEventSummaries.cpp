/*
 * Checks the one-line summary that TimelineEvent::summary builds for each agent event kind, always
 * with the same English locale, so decimal points and unit suffixes stay fixed. Each slot makes an
 * event, sets the typed fields or JSON attributes (through withAttributes) that its kind reads,
 * and compares the text. Data-driven slots pair a _data table with a body that turns sentinel
 * values ("-" or -1) into absent fields. The expected strings pin down which source wins when
 * several are present, the " · " separator between parts, and the fallback first to the generic
 * attribute summary and then to the event name. prettyPrintedJSONText is checked on its own at the
 * end.
 */
#include "TimelineTestEvents.h"

#include "Stores/Timeline/AgentEventSpec.h"
#include "Stores/Timeline/TimelineEventSummaries.h"

#include <QTest>

namespace TimelineEventSummariesTests {

using namespace TimelineTestEvents;

namespace {

// Passed to every summary call, so "1.5s", "49.1K" and "$0.085" do not depend on the machine's
// locale.
const QLocale english(QLocale::English, QLocale::UnitedStates);

TimelineEvent make(AgentEventKind kind)
{
    // Every event here gets the id "event-1"; the tests differ only in kind and in the fields they
    // set afterwards.
    return makeEvent(QStringLiteral("event-1"), kind);
}

} // namespace

class tst_TimelineEventSummaries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prompts()
    {
        // The preview skips leading blank lines and trims the first line with text: "\n  Fix the
        // crash \nand add a test" gives "Fix the crash".
        TimelineEvent prompt = make(AgentEventKind::UserPrompt);
        prompt.prompt = QStringLiteral("\n  Fix the crash \nand add a test");
        QCOMPARE(prompt.summary(english), QStringLiteral("Fix the crash"));

        // With no prompt text, the command_name attribute is shown with a leading slash.
        prompt.prompt.reset();
        prompt = withAttributes(prompt, R"({"command_name": "review"})");
        QCOMPARE(prompt.summary(english), QStringLiteral("/review"));

        // Clearing the attributes removes the command, so the recorded length comes next.
        prompt.extras.edit().attributes.clear();
        prompt.promptLength = 42;
        QCOMPARE(prompt.summary(english), QStringLiteral("42 characters"));

        // With no text, command or length, a fixed placeholder is shown; the order of preference
        // is text, command, length, placeholder.
        prompt.promptLength.reset();
        QCOMPARE(prompt.summary(english), QStringLiteral("Prompt text not recorded"));

        // A prompt of blank lines previews as nothing, so the generic summary takes over: no
        // declared attribute and no duration leave the event's name.
        prompt.prompt = QStringLiteral("  \n \t ");
        // The length of 6 is ignored here: a prompt that is present but blank does not fall back
        // to the length row.
        prompt.promptLength = 6;
        QCOMPARE(prompt.summary(english), QStringLiteral("user_prompt"));
    }

    // A length past 32 bits once showed as "0 characters" (4294967296) and a negative one as
    // "%n characters".
    void promptLengthsStayWithinRange_data()
    {
        // Lengths are clamped into the int range before formatting: 2^32 gives 2147483647 and -1
        // gives 0.
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("summary");
        QTest::newRow("ordinary") << qint64(42) << QStringLiteral("42 characters");
        QTest::newRow("2^32") << qint64(4294967296) << QStringLiteral("2147483647 characters");
        QTest::newRow("negative") << qint64(-1) << QStringLiteral("0 characters");
    }
    // Only promptLength is set, so the length row is the one that speaks.
    void promptLengthsStayWithinRange()
    {
        QFETCH(qint64, length);
        QFETCH(QString, summary);
        TimelineEvent prompt = make(AgentEventKind::UserPrompt);
        prompt.promptLength = length;
        QCOMPARE(prompt.summary(english), summary);
    }

    void injectedPrompts()
    {
        TimelineEvent injected = make(AgentEventKind::InjectedPrompt);
        injected.prompt = QStringLiteral("\n<system-reminder>Remember the plan</system-reminder>");
        QCOMPARE(injected.summary(english), QStringLiteral("<system-reminder>"));
        injected.prompt = QStringLiteral("Continue from where you left off");
        QCOMPARE(injected.summary(english), QStringLiteral("Continue from where you left off"));
    }

    void toolResults_data()
    {
        // Sentinels keep each optional field unset rather than set to an empty or zero value.
        QTest::addColumn<QString>("toolName"); // "-" for absent
        QTest::addColumn<QString>("eventName");
        QTest::addColumn<qint64>("durationMs"); // -1 absent
        QTest::addColumn<int>("success");       // -1 absent
        QTest::addColumn<QString>("summary");
        // 1500 ms formats as seconds with one decimal, and a false success adds "Failed" at the
        // end.
        QTest::newRow("failed bash") << "Bash" << "claude_code.tool_result" << qint64(1500) << 0
                                     << QStringLiteral("Bash \u00B7 1.5s \u00B7 Failed");
        // A true success adds nothing, and 12 ms stays in milliseconds because it is under a
        // second.
        QTest::newRow("succeeded") << "Read" << "x" << qint64(12) << 1 << QStringLiteral("Read \u00B7 12ms");
        // With neither a tool name nor an event name, the summary falls back to "tool_result".
        QTest::newRow("no tool, no name") << "-" << "" << qint64(-1) << -1 << "tool_result";
        // The event name takes the tool name's place, and the failure is still appended.
        QTest::newRow("no tool, a name") << "-" << "codex.tool_result" << qint64(-1) << 0
                                         << QStringLiteral("codex.tool_result \u00B7 Failed");
    }

    void toolResults()
    {
        QFETCH(QString, toolName);
        QFETCH(QString, eventName);
        QFETCH(qint64, durationMs);
        QFETCH(int, success);
        QFETCH(QString, summary);
        TimelineEvent result = make(AgentEventKind::ToolResult);
        // The body maps each sentinel back to an unset field before building the summary.
        if (toolName != QLatin1String("-"))
            result.extras.edit().toolName = toolName;
        result.eventName = eventName;
        if (durationMs >= 0)
            result.durationMs = durationMs;
        if (success >= 0)
            result.success = success == 1;
        QCOMPARE(result.summary(english), summary);
    }

    void toolDecisions_data()
    {
        QTest::addColumn<QString>("decision"); // "-" for absent
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("summary");
        // The decision is trimmed and matched without regard to case, so " ALLOW " reads as
        // Approved.
        QTest::newRow("approved") << " ALLOW " << "config" << QStringLiteral("Edit \u00B7 Approved");
        // The source overrides the decision text: user_abort turns "deny" into Aborted, and
        // user_reject turns "reject" into Denied.
        QTest::newRow("aborted by user") << "deny" << "user_abort" << QStringLiteral("Edit \u00B7 Aborted");
        QTest::newRow("denied") << "reject" << "user_reject" << QStringLiteral("Edit \u00B7 Denied");
        QTest::newRow("timed out") << "timeout" << "" << QStringLiteral("Edit \u00B7 Timed out");
        // An unrecognized decision is shown as it stands.
        QTest::newRow("unknown text") << "Maybe" << "" << QStringLiteral("Edit \u00B7 Maybe");
        // A decision of only whitespace is treated as absent, so just the tool name remains.
        QTest::newRow("blank: no trailing separator") << "  " << "" << "Edit";
        QTest::newRow("absent") << "-" << "" << "Edit";
    }

    void toolDecisions()
    {
        QFETCH(QString, decision);
        QFETCH(QString, source);
        QFETCH(QString, summary);
        TimelineEvent e = make(AgentEventKind::ToolDecision);
        e.extras.edit().toolName = QStringLiteral("Edit");
        if (decision != QLatin1String("-"))
            e.extras.edit().decision = decision;
        // An empty source column means the source is left unset.
        if (!source.isEmpty())
            e.extras.edit().source = source;
        QCOMPARE(e.summary(english), summary);
    }

    void apiRequests()
    {
        TimelineEvent request = make(AgentEventKind::ApiRequest);
        // The model id is turned into a display name: "claude-sonnet-4-5" becomes "Claude Sonnet
        // 4.5".
        request.model = QStringLiteral("claude-sonnet-4-5");
        request.inputTokens = 4970;
        request.outputTokens = 2217;
        request.cacheReadTokens = 34976;
        request.cacheCreationTokens = 6974;
        // The total is 4970 + 2217 + 34976 + 6974 = 49137, shown as "49.1K"; adding these
        // reasoning tokens would give 149.1K instead.
        request.extras.edit().reasoningTokens = 100000; // never counted
        // 0.0848 shows as "$0.085", with three decimals for an amount under a dollar; 4596 ms
        // shows as "4.6s".
        request.costUsd = 0.0848;
        request.durationMs = 4596;
        QCOMPARE(request.summary(english),
                 QStringLiteral("Claude Sonnet 4.5 \u00B7 49.1K tokens \u00B7 $0.085 \u00B7 4.6s"));

        TimelineEvent bare = make(AgentEventKind::ApiRequest);
        // A zero cost, no model and no tokens leave nothing to show, so the sub-kind stands in.
        bare.costUsd = 0;
        bare.eventName = QStringLiteral("codex.api_request");
        bare.extras.edit().eventKind = QStringLiteral("response.created");
        QCOMPARE(bare.summary(english), QStringLiteral("response.created"));
        bare.extras.edit().eventKind.reset();
        // Without a sub-kind, the event name is used.
        QCOMPARE(bare.summary(english), QStringLiteral("codex.api_request"));
        // An empty sub-kind says nothing, so the generic summary speaks: no rows, no duration.
        bare.extras.edit().eventKind = QString();
        QCOMPARE(bare.summary(english), QStringLiteral("codex.api_request"));

        TimelineEvent stream = make(AgentEventKind::SseEvent);
        stream.extras.edit().slug = QStringLiteral("gpt-5-codex");
        // A stream event shows its slug as a display name: "gpt-5-codex" becomes "GPT-5 Codex".
        QCOMPARE(stream.summary(english), QStringLiteral("GPT-5 Codex"));
    }

    void webSocketEvents()
    {
        // The slug wins over the model, since "ignored" never appears; the parts follow in the
        // order slug, sub-kind, duration, HTTP status, failure.
        TimelineEvent e = make(AgentEventKind::WebsocketEvent);
        e.extras.edit().slug = QStringLiteral("gpt-5-codex");
        e.model = QStringLiteral("ignored");
        e.extras.edit().eventKind = QStringLiteral("response.completed");
        e.durationMs = 250;
        e.statusCode = 101;
        e.success = false;
        QCOMPARE(e.summary(english),
                 QStringLiteral("GPT-5 Codex \u00B7 response.completed \u00B7 250ms \u00B7 HTTP 101 \u00B7 Failed"));
    }

    void turnTimesAndCosts()
    {
        TimelineEvent ttft = make(AgentEventKind::TurnTtft);
        ttft.durationMs = 820;
        // A time-to-first-token event reads its duration.
        QCOMPARE(ttft.summary(english), QStringLiteral("First token after 820ms"));
        // Without a duration: no rows, so the first of tool name, model and name.
        ttft.durationMs.reset();
        ttft.model = QStringLiteral("gpt-5");
        // The model "gpt-5" shows as "GPT-5".
        QCOMPARE(ttft.summary(english), QStringLiteral("GPT-5"));

        // The estimated_usd attribute, given as the string "0.5", wins over costUsd; it shows as
        // "$0.500".
        TimelineEvent cost = withAttributes(make(AgentEventKind::TurnCost), R"({"usage.estimated_usd": "0.5"})");
        cost.costUsd = 3;
        QCOMPARE(cost.summary(english), QStringLiteral("$0.500"));
        // Once the attributes are gone, costUsd of 3 shows as "$3.00", with two decimals at a
        // dollar or more.
        cost.extras.edit().attributes.clear();
        QCOMPARE(cost.summary(english), QStringLiteral("$3.00"));
    }

    void compaction()
    {
        TimelineEvent e = withAttributes(make(AgentEventKind::Compaction),
                                         R"({"trigger": "auto", "pre_tokens": 180000, "post_tokens": "42000",
                                             "duration_ms": 5300, "success": "false"})");
        // Attribute values are read whether they are numbers or strings ("42000", "false"); 180000
        // shows as "180.0K", keeping the zero decimal, and duration_ms 5300 shows as "5.3s".
        QCOMPARE(e.summary(english), QStringLiteral("auto \u00B7 180.0K \u2192 42.0K \u00B7 5.3s \u00B7 Failed"));
        // Without post_tokens the token arrow is dropped entirely, although pre_tokens is present;
        // the duration here comes from the event field.
        e = withAttributes(make(AgentEventKind::Compaction), R"({"trigger": "manual", "pre_tokens": 180000})");
        e.durationMs = 200;
        QCOMPARE(e.summary(english), QStringLiteral("manual \u00B7 200ms"));
    }

    void errors()
    {
        TimelineEvent error = make(AgentEventKind::ApiError);
        // An error with no status code and no message gets a fixed text.
        QCOMPARE(error.summary(english), QStringLiteral("Request failed"));
        error.statusCode = 529;
        error.extras.edit().error = QStringLiteral("Overloaded\nretry later");
        // Only the first line of the error message follows the status code.
        QCOMPARE(error.summary(english), QStringLiteral("HTTP 529 \u00B7 Overloaded"));

        // A total_attempts of "x" does not parse; the summary shows the attempt field's 10.
        TimelineEvent retries = withAttributes(make(AgentEventKind::ApiRetriesExhausted), R"({"total_attempts": "x"})");
        retries.extras.edit().attempt = 10;
        QCOMPARE(retries.summary(english), QStringLiteral("10 attempts"));

        TimelineEvent refusal = make(AgentEventKind::ApiRefusal);
        refusal.model = QStringLiteral("claude-opus-4-5");
        // A refusal shows only the model's display name.
        QCOMPARE(refusal.summary(english), QStringLiteral("Claude Opus 4.5"));
    }

    void subagentsHooksAndModes()
    {
        // 23456 tokens shows as "23.5K", and 61000 ms shows as "1m", with the extra second left
        // off.
        TimelineEvent agent = withAttributes(make(AgentEventKind::SubagentCompleted),
                                             R"({"agent_type": "Explore", "total_tool_uses": 12,
                                                 "total_tokens": 23456, "duration_ms": 61000})");
        QCOMPARE(agent.summary(english),
                 QStringLiteral("Explore \u00B7 12 tool uses \u00B7 23.5K tokens \u00B7 1m"));

        TimelineEvent hook = withAttributes(make(AgentEventKind::HookExecutionComplete),
                                            R"({"hook_event": "PreToolUse", "num_hooks": 3, "num_success": 2,
                                                "total_duration_ms": 40})");
        hook.durationMs = 99999; // the event's own duration is not shown
        // "2/3" is num_success over num_hooks, and the time shown is total_duration_ms.
        QCOMPARE(hook.summary(english), QStringLiteral("PreToolUse \u00B7 2/3 \u00B7 40ms"));

        TimelineEvent mode = withAttributes(make(AgentEventKind::PermissionModeChanged),
                                            R"({"from_mode": "default", "to_mode": "plan"})");
        // The from and to modes are joined by an arrow.
        QCOMPARE(mode.summary(english), QStringLiteral("default \u2192 plan"));
    }

    void genericSummaryTakesTheFirstThreeRowsWithText()
    {
        // "Hooks" is the third row; the fourth row of another kind would not be reached.
        TimelineEvent hook = withAttributes(make(AgentEventKind::HookExecutionStart),
                                            R"({"hook_event": "Stop", "num_hooks": 2, "hook_name": null})");
        hook.durationMs = 1500;
        // The null hook_name adds no text, and the event's 1500 ms is appended after the rows as
        // "1.5s".
        QCOMPARE(hook.summary(english), QStringLiteral("Stop \u00B7 2 \u00B7 1.5s"));

        TimelineEvent mcp = withAttributes(make(AgentEventKind::McpServerConnection),
                                           R"({"server_name": "github", "error_code": "E1"})");
        // The error_code is not part of the text.
        QCOMPARE(mcp.summary(english), QStringLiteral("github"));
        // summary for this kind gives exactly what summarizeFromAttributes gives with the kind's
        // spec.
        QCOMPARE(summarizeFromAttributes(mcp, agentEventSpec(AgentEventKind::McpServerConnection)),
                 QStringLiteral("github"));
    }

    void otherEventsShowTheirFirstTwoKeys()
    {
        // An unspecified kind shows the event name and then two key=value pairs in sorted key
        // order; "c" is left out.
        TimelineEvent other = withAttributes(make(AgentEventKind::Other), R"({"c": true, "b": 2, "a": "text"})");
        other.eventName = QStringLiteral("codex.custom");
        QCOMPARE(other.summary(english), QStringLiteral("codex.custom \u00B7 a=text \u00B7 b=2"));
        // With "a" null, only "b=2" shows, and c's true does not take the freed place.
        other = withAttributes(other, R"({"c": true, "b": 2, "a": null})");
        QCOMPARE(other.summary(english), QStringLiteral("codex.custom \u00B7 b=2"));
        // Keys sort by code point, so "B" comes before "b".
        other = withAttributes(other, R"({"b": 1, "B": 2})");
        QCOMPARE(other.summary(english), QStringLiteral("codex.custom \u00B7 B=2 \u00B7 b=1"));
    }

    void prettyPrintedJSON()
    {
        // Whitespace around the text is accepted; the output sorts keys, leaves "/" unescaped and
        // spans several lines.
        const std::optional<QString> object = prettyPrintedJSONText(QStringLiteral("  {\"b\": 1, \"a\": \"x/y\"}  "));
        QVERIFY(object);
        QVERIFY(object->indexOf(QStringLiteral("\"a\"")) < object->indexOf(QStringLiteral("\"b\"")));
        QVERIFY(object->contains(QStringLiteral("\"x/y\"")));
        QVERIFY(object->contains(QLatin1Char('\n')));
        // A top-level array is accepted as well.
        QVERIFY(prettyPrintedJSONText(QStringLiteral("[1,2]")));
        // A bare number, truncated JSON and plain words all give nullopt.
        QCOMPARE(prettyPrintedJSONText(QStringLiteral("42")), std::nullopt);
        QCOMPARE(prettyPrintedJSONText(QStringLiteral("{\"a\": ")), std::nullopt);
        QCOMPARE(prettyPrintedJSONText(QStringLiteral("plain words")), std::nullopt);
    }
};

} // namespace TimelineEventSummariesTests

using TimelineEventSummariesTests::tst_TimelineEventSummaries;

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(tst_TimelineEventSummaries)
#include "tst_TimelineEventSummaries.moc"
