/*
 * Checks TimelineRow and the TimelineCells functions that fill a row's columns. Local helpers
 * build turns, event rows and tool-call rows with makeEvent. Each slot then passes those rows to
 * lookup, copy text, titles, tones, times, status marks, and the token, cost, duration and model
 * cells. Many checks are Qt data-driven: a _data slot fills a table and the slot with the same
 * name fetches each row and compares. Text checks pin an English or German locale so digit
 * grouping and clock formats stay fixed.
 */
#include "TimelineTestEvents.h"

#include "Stores/Timeline/TimelineCells.h"
#include "Stores/Timeline/TimelineRow.h"

#include <QtTest>

// Registering these types lets the QTest data tables hold them as columns and lets QFETCH read
// them back.
Q_DECLARE_METATYPE(TimelineRow)
Q_DECLARE_METATYPE(TimelineEvent)
Q_DECLARE_METATYPE(ToolCall)

namespace TimelineRowTests {

using namespace TimelineTestEvents;
using TimelineCells::Tone;

namespace {

// Builds a numbered turn whose prompt event is stamped number * 60 seconds after origin(), so turn
// 3 starts 180 seconds in; startedAt copies that stamp.
TimelineTurn promptTurn(const QString &id, qint64 number, std::optional<QString> prompt, std::vector<TimelineItem> items = {})
{
    TimelineTurn turn;
    turn.id = id;
    turn.number = number;
    // The suffix keeps the prompt event's id different from the turn id, so a lookup by turn id
    // cannot land on the event.
    TimelineEvent event = makeEvent(id + QStringLiteral("-prompt"), AgentEventKind::UserPrompt, number * 60);
    event.prompt = std::move(prompt);
    turn.prompt = event;
    turn.items = std::move(items);
    turn.startedAt = event.timestamp;
    return turn;
}

// Builds an unnumbered turn that carries only an injected system message, stamped 5 seconds in;
// text may be nullopt to reach the not-recorded fallbacks.
TimelineTurn systemTurn(const QString &id, std::optional<QString> text)
{
    TimelineTurn turn;
    turn.id = id;
    TimelineEvent event = makeEvent(id + QStringLiteral("-system"), AgentEventKind::InjectedPrompt, 5);
    event.prompt = std::move(text);
    turn.systemMessage = event;
    turn.startedAt = event.timestamp;
    return turn;
}

// Wraps a single event as an item row under the fixed parent id turn-1.
TimelineRow eventRow(TimelineEvent event)
{
    return TimelineRow::item(TimelineItem::event(std::move(event)), QStringLiteral("turn-1"));
}

TimelineRow callRow(ToolCall call)
{
    return TimelineRow::item(TimelineItem::toolCall(std::move(call)), QStringLiteral("turn-1"));
}

TimelineRow turnRow(TimelineTurn turn)
{
    // The third field is true only when the turn has a prompt event, so the bare setup turn and a
    // turn whose prompt was reset get false.
    return TimelineRow::turn({turn, turn.items, turn.prompt.has_value()});
}

// Assembles a Bash tool call. A decision event is added only when decision is given, and a result
// event only when success or durationMs is given. A sandbox event is added only when neither
// exists, so every call built here has at least one event naming its tool. Example: call(nullopt,
// nullopt) yields only the sandbox event, and the status table expects that call to read No
// result.
ToolCall call(std::optional<QString> decision, std::optional<bool> success, std::optional<qint64> durationMs = {})
{
    ToolCall call;
    call.id = QStringLiteral("call-event-9");
    if (decision) {
        call.decision = makeEvent(QStringLiteral("event-8"), AgentEventKind::ToolDecision, 10);
        call.decision->extras.edit().decision = decision;
        call.decision->extras.edit().toolName = QStringLiteral("Bash");
    }
    if (success || durationMs) {
        call.result = makeEvent(QStringLiteral("event-9"), AgentEventKind::ToolResult, 12);
        call.result->success = success;
        call.result->durationMs = durationMs;
        call.result->extras.edit().toolName = QStringLiteral("Bash");
    }
    if (!call.decision && !call.result) {
        call.sandbox = makeEvent(QStringLiteral("event-7"), AgentEventKind::SandboxOutcome, 11);
        call.sandbox->extras.edit().toolName = QStringLiteral("Bash");
    }
    return call;
}

// Only the result event is renamed and given input; the decision event still names Bash.
ToolCall callWithInput(const QString &input)
{
    ToolCall result = call(QStringLiteral("accept"), true);
    result.result->extras.edit().toolName = QStringLiteral("apply_patch");
    result.result->extras.edit().toolInput = input;
    return result;
}

} // namespace

class TimelineRowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A table keeps one row per entry it has shown: a turn row's turn is held apart and shared
    // by its copies, so that no row takes a turn's size.
    void rowsStaySmallAndShareTheirTurn()
    {
        // The row may be at most 8 bytes larger than its Item alternative, so a turn cannot be
        // stored inline.
        QCOMPARE_LE(sizeof(TimelineRow), sizeof(TimelineRow::Item) + 8);
        const TimelineRow row = turnRow(promptTurn(QStringLiteral("turn-1"), 1, QStringLiteral("Fix it")));
        const TimelineRow copy = row;
        QVERIFY(row.asTurn());
        // Equal asTurn pointers show that the copy shares the turn rather than holding its own.
        QCOMPARE(copy.asTurn(), row.asTurn());
        QCOMPARE(copy.id(), QStringLiteral("turn-1"));
        QCOMPARE(copy.copyText(), QStringLiteral("Fix it"));
        QVERIFY(!copy.asItem());
    }

    // find matches either a turn id or the id of an item nested in a turn; an item row records its
    // owning turn in turnId. The HookExecutionStart event is found even though it is not a visible
    // kind.
    void findIgnoresFiltersAndTakesTheFirstMatch()
    {
        TimelineEvent hidden = makeEvent(QStringLiteral("event-2"), AgentEventKind::HookExecutionStart, 70);
        const std::vector<TimelineTurn> turns{
            promptTurn(QStringLiteral("turn-a"), 1, QStringLiteral("one"), {TimelineItem::event(hidden)}),
            promptTurn(QStringLiteral("turn-b"), 2, QStringLiteral("two"), {TimelineItem::toolCall(call({}, true))}),
        };

        const auto turn = TimelineRow::find(QStringLiteral("turn-a"), turns);
        QVERIFY(turn && turn->asTurn());
        // The found turn row carries the turn's own items and shows the prompt, because promptTurn
        // gave it one.
        QCOMPARE(turn->asTurn()->items.size(), std::size_t(1));
        QVERIFY(turn->asTurn()->showPrompt);

        const auto item = TimelineRow::find(QStringLiteral("event-2"), turns);
        QVERIFY(item && item->asEvent());
        QCOMPARE(item->asItem()->turnId, QStringLiteral("turn-a"));
        QCOMPARE(item->id(), QStringLiteral("event-2"));

        const auto toolCall = TimelineRow::find(QStringLiteral("call-event-9"), turns);
        QVERIFY(toolCall && toolCall->asToolCall());
        QCOMPARE(toolCall->asItem()->turnId, QStringLiteral("turn-b"));

        // An unknown id and an empty id both yield no row.
        QVERIFY(!TimelineRow::find(QStringLiteral("event-404"), turns));
        QVERIFY(!TimelineRow::find(QString(), turns));
    }

    // The rows trace copyText's fallback order. A turn copies its prompt or system message. An
    // event copies its prompt, else its response, else its error, else its summary. A tool call
    // copies its input, pretty-printed when it is JSON, else its display name.
    void copyText_data()
    {
        QTest::addColumn<TimelineRow>("row");
        QTest::addColumn<QString>("expected");

        TimelineTurn bare;
        bare.id = QStringLiteral("setup");
        // A turn with neither a prompt nor a system message copies as an empty string.
        QTest::newRow("turn without prompt or system message") << turnRow(bare) << QString();
        QTest::newRow("turn with prompt") << turnRow(promptTurn(QStringLiteral("turn-1"), 1, QStringLiteral("Fix <b>it</b>")))
                                          << QStringLiteral("Fix <b>it</b>");
        QTest::newRow("turn with absent prompt text") << turnRow(promptTurn(QStringLiteral("turn-1"), 1, std::nullopt)) << QString();
        QTest::newRow("system-message turn") << turnRow(systemTurn(QStringLiteral("turn-s"), QStringLiteral("<note>x</note>")))
                                             << QStringLiteral("<note>x</note>");

        // A prompt set to an empty string still wins, so the response and error on the same event
        // are never reached.
        TimelineEvent emptyPrompt = makeEvent(QStringLiteral("event-1"), AgentEventKind::UserPrompt);
        emptyPrompt.prompt = QString();
        emptyPrompt.extras.edit().response = QStringLiteral("response");
        emptyPrompt.extras.edit().error = QStringLiteral("error");
        QTest::newRow("empty prompt ends the search") << eventRow(emptyPrompt) << QString();

        TimelineEvent response = makeEvent(QStringLiteral("event-1"), AgentEventKind::AssistantResponse);
        response.extras.edit().response = QStringLiteral("done");
        response.extras.edit().error = QStringLiteral("error");
        QTest::newRow("response before error") << eventRow(response) << QStringLiteral("done");

        TimelineEvent error = makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiError);
        error.extras.edit().error = QStringLiteral("overloaded");
        QTest::newRow("error") << eventRow(error) << QStringLiteral("overloaded");

        TimelineEvent plain = makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest);
        plain.durationMs = 850;
        // The expected text comes from summary with the same English locale that copyText
        // receives, so this row does not hard-code summary wording.
        QTest::newRow("summary fallback") << eventRow(plain) << plain.summary(QLocale(QLocale::English));

        // A valid JSON object is re-emitted with its keys sorted and four-space indentation.
        QTest::newRow("JSON input indented") << callRow(callWithInput(QStringLiteral("{\"b\":1,\"a\":\"x/y\"}")))
                                             << QStringLiteral("{\n    \"a\": \"x/y\",\n    \"b\": 1\n}");
        // Input that is not JSON comes back unchanged, including leading and trailing whitespace.
        QTest::newRow("other input unchanged") << callRow(callWithInput(QStringLiteral("  ls -la \n")))
                                               << QStringLiteral("  ls -la \n");
        // With no tool input, the text falls back to the tool name carried by the call's events.
        QTest::newRow("no input: display name") << callRow(call(QStringLiteral("accept"), true)) << QStringLiteral("Bash");
    }

    void copyText()
    {
        QFETCH(TimelineRow, row);
        QFETCH(QString, expected);
        QCOMPARE(row.copyText(QLocale(QLocale::English)), expected);
    }

    // Row titles split three ways: the bare turn with id setup reads Setup, a system-message turn
    // reads System, and a prompted turn reads #number. Only the prompted turn gets the Info tone.
    void turnTitlesAndTones()
    {
        TimelineTurn setup;
        setup.id = QStringLiteral("setup");
        const TimelineTurn system = systemTurn(QStringLiteral("turn-s"), QStringLiteral("  <system-reminder>later"));
        const TimelineTurn third = promptTurn(QStringLiteral("turn-3"), 3, QStringLiteral("\n\nFirst line\nsecond"));

        QCOMPARE(timelineTurnRowTitle(setup), QStringLiteral("Setup"));
        QCOMPARE(timelineTurnRowTitle(system), QStringLiteral("System"));
        QCOMPARE(timelineTurnRowTitle(third), QStringLiteral("#3"));
        QCOMPARE(TimelineCells::eventTone(turnRow(setup)), Tone::Muted);
        QCOMPARE(TimelineCells::eventTone(turnRow(system)), Tone::Muted);
        QCOMPARE(TimelineCells::eventTone(turnRow(third)), Tone::Info);

        // turnTitle shows content instead: the leading tag of the trimmed system message, or the
        // first non-blank line of the prompt.
        QCOMPARE(TimelineCells::turnTitle(setup), QStringLiteral("Session start"));
        QCOMPARE(TimelineCells::turnTitle(system), QStringLiteral("<system-reminder>"));
        QCOMPARE(TimelineCells::turnTitle(third), QStringLiteral("First line"));
        // A whitespace-only prompt and an absent system-message text get different fallback
        // wording.
        QCOMPARE(TimelineCells::turnTitle(promptTurn(QStringLiteral("turn-4"), 4, QStringLiteral(" \n\t"))),
                 QStringLiteral("Prompt not recorded"));
        QCOMPARE(TimelineCells::turnTitle(systemTurn(QStringLiteral("turn-t"), std::nullopt)),
                 QStringLiteral("Prompt text not recorded"));
        // The singular is used only for 1; zero takes the plural.
        QCOMPARE(TimelineCells::eventCountText(1), QStringLiteral("1 event"));
        QCOMPARE(TimelineCells::eventCountText(0), QStringLiteral("0 events"));
        QCOMPARE(TimelineCells::errorCountText(3), QStringLiteral("3 errors"));
    }

    // Offsets read +Xh Ym from one hour up, so 62 * 60 = 3720 s gives +1h 2m, and +Xm Ys from one
    // minute up. Negative offsets clamp to +0s.
    void timeText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hours") << qint64(62 * 60) << QStringLiteral("+1h 2m");
        QTest::newRow("minutes") << qint64(125) << QStringLiteral("+2m 5s");
        QTest::newRow("at the start") << qint64(0) << QStringLiteral("+0s");
        QTest::newRow("before the start") << qint64(-30) << QStringLiteral("+0s");
    }

    void timeText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, expected);
        // The seconds column becomes the event's offset from origin(), so it is also the offset
        // the cell should print.
        const TimelineRow row = eventRow(makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest, seconds));
        QCOMPARE(TimelineCells::timeText(row, origin(), true), expected);
        // Without a session start the clock time shows even with offsets on.
        const QString clock = TimelineCells::timeText(row, std::nullopt, true, QLocale(QLocale::German));
        // Turning offsets off also shows clock time, so the two calls must agree.
        QCOMPARE(clock, TimelineCells::timeText(row, origin(), false, QLocale(QLocale::German)));
        // Two colons show an hours:minutes:seconds clock under the German locale.
        QCOMPARE(clock.count(QLatin1Char(':')), 2);
    }

    // rowTime prefers the prompt event's stamp over startedAt. Turn 1's prompt sits 60 seconds
    // after origin, so startedAt shows only once the prompt is reset.
    void turnTimeIsThePromptTime()
    {
        TimelineTurn turn = promptTurn(QStringLiteral("turn-1"), 1, QStringLiteral("hi"));
        turn.startedAt = origin();
        QCOMPARE(TimelineCells::rowTime(turnRow(turn)), origin().addSecs(60));
        turn.prompt.reset();
        QCOMPARE(TimelineCells::rowTime(turnRow(turn)), origin());
    }

    // The line joins an outcome and a detail with a middle dot. A deny decision fills both halves,
    // and an accepted 850 ms call shows its duration. An unrecognised decision reads Unknown
    // beside Failed. With no success flag, a duration alone gives Complete, and 1500 ms prints as
    // 1.5s.
    void statusLine_data()
    {
        QTest::addColumn<ToolCall>("toolCall");
        QTest::addColumn<QString>("expected");
        QTest::newRow("denied") << call(QStringLiteral("deny"), std::nullopt) << QStringLiteral("Denied · Denied");
        QTest::newRow("succeeded") << call(QStringLiteral("accept"), true, 850) << QStringLiteral("Succeeded · 850ms");
        QTest::newRow("unknown decision") << call(QStringLiteral("perhaps"), false) << QStringLiteral("Failed · Unknown");
        QTest::newRow("nothing") << call(std::nullopt, std::nullopt) << QStringLiteral("No result");
        QTest::newRow("no success flag") << call(std::nullopt, std::nullopt, 1500) << QStringLiteral("Complete · 1.5s");
    }

    void statusLine()
    {
        QFETCH(ToolCall, toolCall);
        QFETCH(QString, expected);
        // A tool-call status line has no tint and no tooltip.
        const TimelineCells::SummaryText summary = TimelineCells::itemSummary(callRow(toolCall));
        QCOMPARE(summary.text, expected);
        QVERIFY(!summary.tinted);
        QVERIFY(summary.toolTip.isEmpty());
    }

    // For apply_patch input, the summary lists the paths from the Update File and Add File
    // headers, comma-separated, even with CRLF line ends. It is monospaced, and its tooltip
    // repeats the list.
    void toolCallSummaries()
    {
        const auto patch = TimelineCells::itemSummary(callRow(callWithInput(
            QStringLiteral("*** Begin Patch\r\n*** Update File: a/one.txt\r\n@@\r\n*** Add File: b/two.txt\r\n+x\r\n"))));
        QCOMPARE(patch.text, QStringLiteral("a/one.txt, b/two.txt"));
        QVERIFY(patch.monospaced);
        QCOMPARE(patch.toolTip, patch.text);

        TimelineEvent failure = makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiError);
        failure.extras.edit().error = QStringLiteral("overloaded");
        // An ApiError event with error text takes the Failure tone in both its summary and its row
        // tone, and it is drawn indented.
        QCOMPARE(TimelineCells::itemSummary(eventRow(failure)).tone, Tone::Failure);
        QCOMPARE(TimelineCells::eventTone(eventRow(failure)), Tone::Failure);
        QVERIFY(TimelineCells::isIndented(eventRow(failure)));
        QCOMPARE(TimelineCells::eventText(callRow(call(QStringLiteral("accept"), true))), QStringLiteral("Bash"));
    }

    // An empty symbol column means status must return nothing for that row.
    void status_data()
    {
        QTest::addColumn<TimelineRow>("row");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("text");

        TimelineEvent e = makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest);
        TimelineEvent throttled = e;
        throttled.success = true;
        throttled.statusCode = 429;
        // A 429 status code outweighs success = true, and an error consisting of a single space
        // still counts as a failure.
        QTest::newRow("success with 429") << eventRow(throttled) << QStringLiteral("xmark") << QStringLiteral("Failed");
        TimelineEvent blankError = e;
        blankError.extras.edit().error = QStringLiteral(" ");
        QTest::newRow("blank error") << eventRow(blankError) << QStringLiteral("xmark") << QStringLiteral("Failed");
        TimelineEvent ok = e;
        ok.success = true;
        QTest::newRow("success") << eventRow(ok) << QStringLiteral("checkmark") << QStringLiteral("Succeeded");
        TimelineEvent quiet = e;
        quiet.statusCode = 200;
        // A 200 status code with no success flag and no error gives no status.
        QTest::newRow("nothing") << eventRow(quiet) << QString() << QString();

        TimelineTurn errors = promptTurn(QStringLiteral("turn-1"), 1, QStringLiteral("x"));
        errors.stats.errors = 2;
        QTest::newRow("turn with errors") << turnRow(errors) << QStringLiteral("xmark") << QStringLiteral("Errors");
        errors.stats.errors = 0;
        QTest::newRow("turn without errors") << turnRow(errors) << QString() << QString();

        // A reject decision shows Denied even though the result event reports success.
        ToolCall denied = call(QStringLiteral("reject"), true);
        QTest::newRow("denied call") << callRow(denied) << QStringLiteral("hand.raised.fill") << QStringLiteral("Denied");
        QTest::newRow("approved, no result") << callRow(call(QStringLiteral("accept"), std::nullopt))
                                             << QStringLiteral("circle.dashed") << QStringLiteral("No result");
        QTest::newRow("complete") << callRow(call(std::nullopt, std::nullopt, 10)) << QStringLiteral("circle.fill")
                                  << QStringLiteral("Complete");
    }

    void status()
    {
        QFETCH(TimelineRow, row);
        QFETCH(QString, symbol);
        QFETCH(QString, text);
        const auto status = TimelineCells::status(row);
        // Whether a status exists must match whether the row expects a symbol.
        QCOMPARE(status.has_value(), !symbol.isEmpty());
        if (status) {
            QCOMPARE(status->symbol, symbol);
            QCOMPARE(status->text, text);
        }
    }

    // Tokens sum input, output, cache read and cache creation: 3000 + 1000 + 400 + 100 = 4500.
    // Reasoning tokens are left out. The short form reads 4.5K and the tooltip groups the digits
    // as 4,500.
    void numbers()
    {
        TimelineEvent usage = makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest);
        usage.inputTokens = 3000;
        usage.outputTokens = 1000;
        usage.cacheReadTokens = 400;
        usage.cacheCreationTokens = 100;
        usage.extras.edit().reasoningTokens = 9000;
        usage.costUsd = 0.0042;
        QCOMPARE(TimelineCells::tokensText(eventRow(usage)), std::optional(QStringLiteral("4.5K")));
        QCOMPARE(TimelineCells::tokensToolTip(eventRow(usage), QLocale(QLocale::English)), std::optional(QStringLiteral("4,500")));
        // 0.0042 keeps four decimals here, while 0.25 below shows three.
        QCOMPARE(TimelineCells::costText(eventRow(usage)), std::optional(QStringLiteral("$0.0042")));

        TimelineEvent free = usage;
        free.costUsd = 0;
        // A zero cost and a NaN cost both hide the cell.
        QVERIFY(!TimelineCells::costText(eventRow(free)));
        free.costUsd = std::nan("");
        QVERIFY(!TimelineCells::costText(eventRow(free)));

        TimelineEvent reasoningOnly = makeEvent(QStringLiteral("event-2"), AgentEventKind::ApiRequest);
        reasoningOnly.extras.edit().reasoningTokens = 50;
        reasoningOnly.costUsd = 0.25;
        // Reasoning tokens alone produce no token cell, yet the cost still shows.
        QVERIFY(!TimelineCells::tokensText(eventRow(reasoningOnly)));
        QCOMPARE(TimelineCells::costText(eventRow(reasoningOnly)), std::optional(QStringLiteral("$0.250")));

        // Stream events show numbers only for the response.completed kind; a delta event with the
        // same counts shows neither tokens nor cost.
        TimelineEvent stream = usage;
        stream.kind = AgentEventKind::SseEvent;
        stream.extras.edit().eventKind = QStringLiteral("response.delta");
        QVERIFY(!TimelineCells::tokensText(eventRow(stream)));
        QVERIFY(!TimelineCells::costText(eventRow(stream)));
        stream.extras.edit().eventKind = QStringLiteral("response.completed");
        QCOMPARE(TimelineCells::tokens(eventRow(stream)), std::optional<qint64>(4500));

        TimelineTurn idle = promptTurn(QStringLiteral("turn-1"), 1, QStringLiteral("x"));
        // A turn with empty stats shows no tokens and no cost, but its duration reads 0s; 3725
        // seconds becomes 1h 2m.
        QVERIFY(!TimelineCells::tokensText(turnRow(idle)));
        QVERIFY(!TimelineCells::costText(turnRow(idle)));
        QCOMPARE(TimelineCells::durationText(turnRow(idle)), std::optional(QStringLiteral("0s")));
        idle.stats.durationSeconds = 3725;
        QCOMPARE(TimelineCells::durationText(turnRow(idle)), std::optional(QStringLiteral("1h 2m")));
        TimelineTurn setup;
        setup.id = QStringLiteral("setup");
        // The setup turn and a call without a result have no duration; 75000 ms reads 1m, with the
        // seconds dropped past a minute.
        QVERIFY(!TimelineCells::durationText(turnRow(setup)));
        QVERIFY(!TimelineCells::durationText(callRow(call(QStringLiteral("accept"), std::nullopt))));
        QCOMPARE(TimelineCells::durationText(callRow(call(QStringLiteral("accept"), true, 75000))), std::optional(QStringLiteral("1m")));
    }

    // Only a prompt turn yields a model cell. Its text is the display name of the trimmed id, and
    // its tooltip keeps the raw padded id. A system turn's model and a tool call both give
    // nothing.
    void modelCell()
    {
        TimelineTurn turn = promptTurn(QStringLiteral("turn-1"), 1, QStringLiteral("x"));
        turn.prompt->model = QStringLiteral(" claude-opus-4-5-20251101 ");
        const auto model = TimelineCells::modelText(turnRow(turn));
        QVERIFY(model);
        QCOMPARE(model->text, QStringLiteral("Claude Opus 4.5"));
        QCOMPARE(model->toolTip, QStringLiteral(" claude-opus-4-5-20251101 "));

        TimelineTurn system = systemTurn(QStringLiteral("turn-s"), QStringLiteral("x"));
        system.systemMessage->model = QStringLiteral("gpt-5");
        QVERIFY(!TimelineCells::modelText(turnRow(system)));
        QVERIFY(!TimelineCells::modelText(callRow(call(QStringLiteral("accept"), true))));
    }
};

} // namespace TimelineRowTests

using TimelineRowTests::TimelineRowTest;

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TimelineRowTest)
#include "tst_TimelineRow.moc"
