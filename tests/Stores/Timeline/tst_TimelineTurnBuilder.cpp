/*
 * Tests how TimelineTurnBuilder turns raw timeline events into turns: the tool-decision
 * classifier, chronological sorting, how a TurnGroup takes its prompt, grouping by prompt id,
 * joining tool calls by call id, and per-turn stats. Events are made with makeEvent at a number of
 * seconds after origin(). withPrompt attaches a prompt id, and the local helper part attaches a
 * call id. itemIds and turnIds flatten a result into id lists, so a whole grouping is checked with
 * one comparison.
 */
#include "TimelineTestEvents.h"

#include "Stores/Timeline/TimelineTurnBuilder.h"
#include "Stores/Timeline/ToolDecision.h"

#include <QTest>

#include <limits>

namespace TimelineTurnBuilderTests {

using namespace TimelineTestEvents;
using TimelineTurnBuilder::buildTimelineTurns;
using TimelineTurnBuilder::TurnGroup;

namespace {

QStringList itemIds(const TimelineTurn &turn)
{
    QStringList ids;
    for (const TimelineItem &item : turn.items)
        ids.append(item.id());
    return ids;
}

QStringList turnIds(const std::vector<TimelineTurn> &turns)
{
    QStringList ids;
    for (const TimelineTurn &turn : turns)
        ids.append(turn.id);
    return ids;
}

// A null callId leaves the extras untouched, while an empty but non-null one is set, so a test can
// tell an absent call id from an empty one.
TimelineEvent part(const QString &id, AgentEventKind kind, qint64 seconds, const QString &callId = QString())
{
    TimelineEvent e = makeEvent(id, kind, seconds);
    if (!callId.isNull())
        e.extras.edit().callId = callId;
    return e;
}

} // namespace

class tst_TimelineTurnBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // decision and source are given as text, with "-" for an absent value; code is the
    // classification as an integer.
    void classifyDecisions_data()
    {
        QTest::addColumn<QString>("decision"); // "-" for none
        QTest::addColumn<QString>("source");   // "-" for none
        QTest::addColumn<int>("code");
        // Surrounding whitespace in the decision is ignored, so this reads as allow.
        QTest::newRow("padded allow") << " allow\n" << "-" << 0;
        QTest::newRow("accept") << "accept" << "-" << 0;
        QTest::newRow("approved prefix in capitals") << "APPROVED_FOR_SESSION" << "-" << 0;
        // "rejected" gets the same code as an unknown word, not the code of deny.
        QTest::newRow("rejected is not reject") << "rejected" << "-" << 4;
        QTest::newRow("unknown word") << "perhaps" << "-" << 4;
        QTest::newRow("deny") << "deny" << "-" << 1;
        QTest::newRow("denied prefix") << "Denied by policy" << "config" << 1;
        // A deny whose source is USER_ABORT gets the code of an abort.
        QTest::newRow("deny by user abort") << "deny" << "USER_ABORT" << 2;
        // The source is not trimmed: with a leading space the same deny stays a plain deny.
        QTest::newRow("source is not trimmed") << "deny" << " user_abort" << 1;
        QTest::newRow("abort") << "Aborted" << "-" << 2;
        QTest::newRow("timed_out") << "timed_out" << "-" << 3;
        QTest::newRow("timeout") << "TIMEOUT" << "-" << 3;
        QTest::newRow("empty") << "" << "-" << 5;
        QTest::newRow("blank") << " \t\n" << "-" << 5;
        // An absent decision gets the same code as an empty or blank one, whatever the source.
        QTest::newRow("absent") << "-" << "user" << 5;
    }

    void classifyDecisions()
    {
        QFETCH(QString, decision);
        QFETCH(QString, source);
        QFETCH(int, code);
        // Maps "-" to std::nullopt, so the classifier sees absent values rather than the text.
        auto optional = [](const QString &text) { return text == QLatin1String("-") ? std::nullopt : std::optional(text); };
        QCOMPARE(int(classifyToolDecision(optional(decision), optional(source))), code);
    }

    // Each row gives event times, optional sequence numbers (-1 for none), and the input positions
    // in their expected sorted order.
    void chronologicalOrder_data()
    {
        QTest::addColumn<QList<qint64>>("seconds");
        QTest::addColumn<QList<qint64>>("sequences"); // -1 none
        QTest::addColumn<QList<int>>("order");        // input positions in sorted order
        // At equal times the event with a sequence sorts before the one without.
        QTest::newRow("sequence before none") << QList<qint64>{5, 5} << QList<qint64>{-1, 5} << QList<int>{1, 0};
        QTest::newRow("lower sequence first") << QList<qint64>{5, 5} << QList<qint64>{7, 3} << QList<int>{1, 0};
        QTest::newRow("input order breaks ties") << QList<qint64>{5, 5, 5} << QList<qint64>{-1, -1, -1} << QList<int>{0, 1, 2};
        QTest::newRow("equal sequences by input") << QList<qint64>{5, 5} << QList<qint64>{2, 2} << QList<int>{0, 1};
        // Time decides first: times 9, 1, 5 sort to positions 1, 2, 0 whatever their sequences.
        QTest::newRow("time first") << QList<qint64>{9, 1, 5} << QList<qint64>{1, 9, 5} << QList<int>{1, 2, 0};
        QTest::newRow("reversed") << QList<qint64>{3, 2, 1, 0} << QList<qint64>{-1, -1, -1, -1} << QList<int>{3, 2, 1, 0};
    }

    void chronologicalOrder()
    {
        QFETCH(QList<qint64>, seconds);
        QFETCH(QList<qint64>, sequences);
        QFETCH(QList<int>, order);
        std::vector<TimelineEvent> events;
        for (qsizetype i = 0; i < seconds.size(); ++i) {
            events.push_back(makeEvent(QStringLiteral("event-%1").arg(i), AgentEventKind::ApiRequest, seconds[i]));
            // A sequence is set only for non-negative values, leaving the others without one.
            if (sequences[i] >= 0)
                events.back().sequence = sequences[i];
        }
        std::vector<IndexedTimelineEvent> pairs;
        for (qsizetype i = 0; i < qsizetype(events.size()); ++i)
            pairs.emplace_back(i, &events[i]);
        sortEventsChronologically(pairs);
        QList<int> got;
        for (const auto &pair : pairs)
            got.append(int(pair.first));
        QCOMPARE(got, order);
    }

    void groupsKeepTheirFirstPrompts()
    {
        const TimelineEvent first = makeEvent(QStringLiteral("event-1"), AgentEventKind::UserPrompt);
        const TimelineEvent second = makeEvent(QStringLiteral("event-2"), AgentEventKind::UserPrompt);
        const TimelineEvent injected = makeEvent(QStringLiteral("event-3"), AgentEventKind::InjectedPrompt);
        const TimelineEvent injectedAgain = makeEvent(QStringLiteral("event-4"), AgentEventKind::InjectedPrompt);

        // Groups hold the positions of their events in the builder's input.
        TurnGroup twoPrompts;
        // The first user prompt becomes the group's prompt at position 0; a second one is kept as
        // an ordinary event at position 1.
        twoPrompts.add(first, 0);
        twoPrompts.add(second, 1);
        QCOMPARE(twoPrompts.prompt, 0u);
        QCOMPARE(twoPrompts.events, std::vector<std::uint32_t>{1});

        TurnGroup injectedThenPrompt;
        injectedThenPrompt.add(injected, 2);
        injectedThenPrompt.add(injectedAgain, 3);
        // While the group has no prompt, its first injected prompt, position 2, serves as the
        // system message.
        QCOMPARE(injectedThenPrompt.systemMessage(), 2u);
        // Once a user prompt joins, systemMessage() returns none and events holds both injected
        // positions, 2 and 3.
        injectedThenPrompt.add(first, 0);
        QCOMPARE(injectedThenPrompt.injected, 2u);
        QCOMPARE(injectedThenPrompt.prompt, 0u);
        QCOMPARE(injectedThenPrompt.events, (std::vector<std::uint32_t>{2, 3}));
        QCOMPARE(injectedThenPrompt.systemMessage(), TurnGroup::none);
    }

    void sevenEventExample()
    {
        const std::vector<TimelineEvent> events{
            part(QStringLiteral("event-1"), AgentEventKind::HookExecutionStart, 1),
            withPrompt(part(QStringLiteral("event-2"), AgentEventKind::UserPrompt, 2), QStringLiteral("P1")),
            withPrompt(part(QStringLiteral("event-3"), AgentEventKind::ToolDecision, 3, QStringLiteral("C1")), QStringLiteral("P1")),
            withPrompt(part(QStringLiteral("event-4"), AgentEventKind::ToolResult, 4, QStringLiteral("C1")), QStringLiteral("P1")),
            part(QStringLiteral("event-5"), AgentEventKind::ApiRequest, 5),
            part(QStringLiteral("event-6"), AgentEventKind::InjectedPrompt, 6),
            withPrompt(part(QStringLiteral("event-7"), AgentEventKind::UserPrompt, 7), QStringLiteral("P2")),
        };
        // Expected: the hook opens a setup turn, P1's decision and result join into one call,
        // event-5 with no prompt id joins P1, the injected event-6 opens its own turn, and P2
        // follows.
        const std::vector<TimelineTurn> turns = buildTimelineTurns(events);
        QCOMPARE(turnIds(turns), (QStringList{"setup", "turn-P1", "turn-event-6", "turn-P2"}));

        QCOMPARE(turns[0].number, 0);
        QVERIFY(turns[0].isSessionStart());
        QVERIFY(!turns[0].prompt && !turns[0].promptId);
        QCOMPARE(itemIds(turns[0]), QStringList{"event-1"});

        // Turns with a prompt are numbered from 1, while the setup turn and system-message turns
        // get 0.
        QCOMPARE(turns[1].number, 1);
        QCOMPARE(turns[1].promptId, std::optional(QStringLiteral("P1")));
        QCOMPARE(turns[1].prompt, std::optional(events[1]));
        QCOMPARE(itemIds(turns[1]), (QStringList{"call-event-3", "event-5"}));
        const ToolCall *call = turns[1].items[0].asToolCall();
        QVERIFY(call);
        QCOMPARE(call->callId, std::optional(QStringLiteral("C1")));
        QCOMPARE(call->decision, std::optional(events[2]));
        QCOMPARE(call->result, std::optional(events[3]));
        QVERIFY(!call->sandbox);
        QCOMPARE(turns[1].startedAt, origin().addSecs(2));
        // Turn P1 starts at its prompt, 2 s, and ends at event-5, 5 s, so its duration is 3 s.
        QCOMPARE(turns[1].endedAt, origin().addSecs(5));
        QCOMPARE(turns[1].stats.durationSeconds, 3);
        QCOMPARE(turns[1].stats.toolCalls, 1);

        QCOMPARE(turns[2].number, 0);
        // Turn event-6 holds only its system message, so it starts and ends at 6 s and lasts 0 s.
        QCOMPARE(turns[2].systemMessage, std::optional(events[5]));
        QVERIFY(turns[2].hasSystemMessage() && !turns[2].isSessionStart());
        QVERIFY(turns[2].items.empty());
        QCOMPARE(turns[2].startedAt, origin().addSecs(6));
        QCOMPARE(turns[2].endedAt, origin().addSecs(6));
        QCOMPARE(turns[2].stats.durationSeconds, 0);

        QCOMPARE(turns[3].number, 2);
        QCOMPARE(turns[3].prompt, std::optional(events[6]));
        QVERIFY(turns[3].items.empty());
    }

    void noEventsNoTurns()
    {
        // No events give no turns; events before any prompt all go into one setup turn.
        QVERIFY(buildTimelineTurns({}).empty());
        const std::vector<TimelineTurn> setupOnly = buildTimelineTurns(
            {part(QStringLiteral("event-1"), AgentEventKind::McpServerConnection, 0),
             part(QStringLiteral("event-2"), AgentEventKind::ApiRequest, 1)});
        QCOMPARE(turnIds(setupOnly), QStringList{"setup"});
        QCOMPARE(itemIds(setupOnly[0]), (QStringList{"event-1", "event-2"}));
    }

    void promptIdsDecideTheGroup()
    {
        // The result of P sorts before its prompt; a later event without a prompt id joins the
        // newest group, not the group of the event just before it.
        const std::vector<TimelineEvent> events{
            withPrompt(part(QStringLiteral("event-10"), AgentEventKind::ToolResult, 1), QStringLiteral("P")),
            withPrompt(part(QStringLiteral("event-11"), AgentEventKind::UserPrompt, 2), QStringLiteral("P")),
            withPrompt(part(QStringLiteral("event-12"), AgentEventKind::UserPrompt, 3), QStringLiteral("Q")),
            withPrompt(part(QStringLiteral("event-13"), AgentEventKind::ApiRequest, 4), QStringLiteral("P")),
            part(QStringLiteral("event-14"), AgentEventKind::ApiError, 5),
            withPrompt(part(QStringLiteral("event-15"), AgentEventKind::UserPrompt, 6), QStringLiteral("P")),
        };
        const std::vector<TimelineTurn> turns = buildTimelineTurns(events);
        // Turn P's prompt is event-11, not event-10, which only sorts first. event-14 has no
        // prompt id and joins Q, the newest group, where it counts as one error. event-15 is a
        // second P prompt and becomes an item of P.
        QCOMPARE(turnIds(turns), (QStringList{"turn-P", "turn-Q"}));
        QCOMPARE(turns[0].prompt->id(), QStringLiteral("event-11"));
        QCOMPARE(itemIds(turns[0]), (QStringList{"call-event-10", "event-13", "event-15"}));
        QCOMPARE(itemIds(turns[1]), QStringList{"event-14"});
        QCOMPARE(turns[1].stats.errors, 1);
    }

    void promptsWithoutIdsOpenTheirOwnTurns()
    {
        const std::vector<TimelineEvent> events{
            part(QStringLiteral("event-1"), AgentEventKind::UserPrompt, 1),
            part(QStringLiteral("event-2"), AgentEventKind::InjectedPrompt, 2),
            part(QStringLiteral("event-3"), AgentEventKind::ApiRequest, 3),
            part(QStringLiteral("event-4"), AgentEventKind::UserPrompt, 4),
            withPrompt(part(QStringLiteral("event-5"), AgentEventKind::UserPrompt, 5), QStringLiteral("")),
        };
        // Each prompt without an id opens a turn named after its event. An empty prompt id is
        // treated as none, so event-5 has no promptId.
        const std::vector<TimelineTurn> turns = buildTimelineTurns(events);
        QCOMPARE(turnIds(turns), (QStringList{"turn-event-1", "turn-event-2", "turn-event-4", "turn-event-5"}));
        // The injected turn is numbered 0 and the user prompts 1, 2 and 3 in order.
        QCOMPARE((QList<qint64>{turns[0].number, turns[1].number, turns[2].number, turns[3].number}),
                 (QList<qint64>{1, 0, 2, 3}));
        QCOMPARE(itemIds(turns[1]), QStringList{"event-3"});
        // event-3 joins event-2's turn, which then lasts from 2 s to 3 s.
        QCOMPARE(turns[1].stats.durationSeconds, 1);
        QVERIFY(!turns[3].promptId);
    }

    void injectedPromptBesideAUserPromptIsAnItem()
    {
        // An injected prompt with the same prompt id as a user prompt is an item of that turn, not
        // its system message; the repeated user prompt is a plain event item.
        const std::vector<TimelineTurn> turns = buildTimelineTurns({
            withPrompt(part(QStringLiteral("event-1"), AgentEventKind::UserPrompt, 1), QStringLiteral("P")),
            withPrompt(part(QStringLiteral("event-2"), AgentEventKind::InjectedPrompt, 2), QStringLiteral("P")),
            withPrompt(part(QStringLiteral("event-3"), AgentEventKind::UserPrompt, 3), QStringLiteral("P")),
        });
        QCOMPARE(turns.size(), std::size_t(1));
        QVERIFY(!turns[0].hasSystemMessage());
        QCOMPARE(itemIds(turns[0]), (QStringList{"event-2", "event-3"}));
        QVERIFY(turns[0].items[1].asEvent());
    }

    void toolCallsJoinByCallId()
    {
        const std::vector<TimelineEvent> events{
            part(QStringLiteral("event-0"), AgentEventKind::UserPrompt, 0),
            part(QStringLiteral("event-1"), AgentEventKind::ToolResult, 1, QStringLiteral("C")),
            part(QStringLiteral("event-2"), AgentEventKind::ToolResult, 2, QStringLiteral("C")),
            part(QStringLiteral("event-3"), AgentEventKind::ToolDecision, 3, QStringLiteral("C")),
            part(QStringLiteral("event-4"), AgentEventKind::ToolResult, 4),
            part(QStringLiteral("event-5"), AgentEventKind::SandboxOutcome, 5, QStringLiteral("")),
            part(QStringLiteral("event-6"), AgentEventKind::SandboxOutcome, 6, QStringLiteral("C")),
        };
        // Two results with call C each open a call. Decision event-3 and sandbox event-6 join the
        // later one, call-event-2. The result with no call id and the sandbox with an empty one
        // each open a call of their own, with no callId.
        const std::vector<TimelineTurn> turns = buildTimelineTurns(events);
        QCOMPARE(itemIds(turns[0]), (QStringList{"call-event-1", "call-event-2", "call-event-4", "call-event-5"}));
        const ToolCall *second = turns[0].items[1].asToolCall();
        QCOMPARE(second->decision->id(), QStringLiteral("event-3"));
        QCOMPARE(second->sandbox->id(), QStringLiteral("event-6"));
        QVERIFY(!turns[0].items[0].asToolCall()->decision);
        QCOMPARE(turns[0].items[2].asToolCall()->callId, std::nullopt);
        QCOMPARE(turns[0].items[3].asToolCall()->callId, std::nullopt);
        QCOMPARE(turns[0].stats.toolCalls, 4);
    }

    void statsCountErrorsTokensAndCost()
    {
        TimelineEvent denied = part(QStringLiteral("event-1"), AgentEventKind::ToolDecision, 1, QStringLiteral("A"));
        denied.extras.edit().decision = QStringLiteral("deny");
        TimelineEvent deniedResult = part(QStringLiteral("event-2"), AgentEventKind::ToolResult, 2, QStringLiteral("A"));
        deniedResult.success = false;
        TimelineEvent failed = part(QStringLiteral("event-3"), AgentEventKind::ToolResult, 3, QStringLiteral("B"));
        failed.success = false;
        TimelineEvent request = part(QStringLiteral("event-4"), AgentEventKind::ApiRequest, 4);
        request.inputTokens = 100;
        request.outputTokens = 20;
        request.cacheReadTokens = 1000;
        request.cacheCreationTokens = 5;
        request.extras.edit().reasoningTokens = 999;
        request.costUsd = 0.25;
        TimelineEvent completed = part(QStringLiteral("event-5"), AgentEventKind::SseEvent, 5);
        completed.extras.edit().eventKind = QStringLiteral("response.completed");
        completed.outputTokens = 7;
        completed.costUsd = 0.5;
        TimelineEvent delta = part(QStringLiteral("event-6"), AgentEventKind::SseEvent, 6);
        delta.extras.edit().eventKind = QStringLiteral("response.output_text.delta");
        delta.outputTokens = 1000;
        delta.costUsd = 9;
        const TimelineEvent refusal = part(QStringLiteral("event-7"), AgentEventKind::ApiRefusal, 7);

        const std::vector<TimelineTurn> turns = buildTimelineTurns(
            {part(QStringLiteral("event-0"), AgentEventKind::UserPrompt, 0), denied, deniedResult, failed, request,
             completed, delta, refusal});
        // 1132 tokens are 100+20+1000+5 from the request plus 7 from response.completed; the
        // request's 999 reasoning tokens and the delta's 1000 are not counted. The cost 0.75 is
        // 0.25+0.5, without the delta's 9.
        const TimelineTurnStats expected{7, 2, 2, 1132, 0.75};
        QCOMPARE(turns[0].stats, expected);
    }

    // 257 usage events of 2^53 tokens in each count (the most a checked answer lets through)
    // overflowed a plain 64-bit sum into a negative total.
    void tokenTotalSaturates()
    {
        // 257 events × 4 counts × 2^53 is 1028 × 2^53, above 2^63 = 1024 × 2^53, so a plain sum
        // would pass the qint64 limit.
        constexpr qint64 largest = qint64(1) << 53;
        std::vector<TimelineEvent> events{part(QStringLiteral("event-0"), AgentEventKind::UserPrompt, 0)};
        for (int i = 1; i <= 257; ++i) {
            TimelineEvent request = part(QStringLiteral("event-%1").arg(i), AgentEventKind::ApiRequest, i);
            request.inputTokens = largest;
            request.outputTokens = largest;
            request.cacheReadTokens = largest;
            request.cacheCreationTokens = largest;
            events.push_back(request);
        }
        const std::vector<TimelineTurn> turns = buildTimelineTurns(events);
        QCOMPARE(turns.size(), 1u);
        // The total is clamped to the largest qint64 instead of wrapping.
        QCOMPARE(turns[0].stats.tokens, std::numeric_limits<qint64>::max());
    }

    void itemsOfDifferentCasesNeverMatch()
    {
        const TimelineEvent e = part(QStringLiteral("event-1"), AgentEventKind::ToolResult, 1);
        ToolCall call;
        call.id = QStringLiteral("event-1");
        call.result = e;
        const TimelineItem asEvent = TimelineItem::event(e);
        const TimelineItem asCall = TimelineItem::toolCall(call);
        // An event item and a tool-call item can share an id yet still compare unequal, because
        // they are different kinds of item.
        QCOMPARE(asEvent.id(), asCall.id());
        QVERIFY(!(asEvent == asCall));
        QVERIFY(asCall == TimelineItem::toolCall(call));
    }
};

} // namespace TimelineTurnBuilderTests

using TimelineTurnBuilderTests::tst_TimelineTurnBuilder;

QTEST_GUILESS_MAIN(tst_TimelineTurnBuilder)
#include "tst_TimelineTurnBuilder.moc"
