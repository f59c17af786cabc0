/*
 * Table-driven tests for the InspectorTexts functions, which turn timeline turns, events and tool
 * calls into inspector titles, symbols, capsules and label/value rows. The helpers build a turn
 * with an optional prompt and system message, plus Bash decision and result events that share the
 * call id call_1. Property rows are flattened to "label=value" strings so that a whole list
 * compares in one QCOMPARE. Every formatter runs with a fixed US English locale, which keeps
 * number grouping and time formats stable.
 */
#include "Screens/TimelineInspector/InspectorTexts.h"

#include "Stores/Timeline/TimelineTurn.h"
#include "Stores/Timeline/ToolCall.h"

#include "Stores/Timeline/TimelineTestEvents.h"

#include <QtTest>

// These declarations let the optional, vector and timeline types travel through QTest data columns
// and QFETCH.
Q_DECLARE_METATYPE(std::optional<InspectorTexts::Capsule>)
Q_DECLARE_METATYPE(InspectorTexts::Capsule)
Q_DECLARE_METATYPE(std::vector<InspectorTexts::Property>)
Q_DECLARE_METATYPE(TimelineTurn)
Q_DECLARE_METATYPE(TimelineEvent)
Q_DECLARE_METATYPE(ToolCall)

namespace InspectorTextsTests {

using namespace InspectorTexts;
using namespace TimelineTestEvents;

namespace {

// A fixed locale keeps expectations such as "1,234,567" and "3:04:09 PM" independent of the
// machine running the test.
const QLocale kUS(QLocale::English, QLocale::UnitedStates);

// The turn starts at origin + 10 s, its prompt at + 20 s and its system message at + 5 s;
// turnHeaders relies on these offsets to tell which time turnDate picks.
TimelineTurn makeTurn(qint64 number, bool prompt, bool systemMessage)
{
    TimelineTurn turn;
    turn.id = QStringLiteral("turn-%1").arg(number);
    turn.number = number;
    turn.startedAt = origin().addSecs(10);
    if (prompt) {
        turn.prompt = makeEvent(QStringLiteral("event-p"), AgentEventKind::UserPrompt, 20);
        turn.prompt->prompt = QStringLiteral("Fix the build");
    }
    if (systemMessage) {
        turn.systemMessage = makeEvent(QStringLiteral("event-s"), AgentEventKind::UserPrompt, 5);
        turn.systemMessage->prompt = QStringLiteral("<system-reminder>");
    }
    return turn;
}

// A Bash tool result at + 30 s on call_1; success stays optional so tests can cover a result with
// no success flag.
TimelineEvent result(std::optional<bool> success)
{
    TimelineEvent e = makeEvent(QStringLiteral("event-r"), AgentEventKind::ToolResult, 30);
    e.extras.edit().toolName = QStringLiteral("Bash");
    e.extras.edit().callId = QStringLiteral("call_1");
    e.success = success;
    return e;
}

// The decision sits at + 29 s, just before the result, on the same call id; source becomes the
// "Decided By" row where one applies.
TimelineEvent decision(const QString &text, std::optional<QString> source = std::nullopt)
{
    TimelineEvent e = makeEvent(QStringLiteral("event-d"), AgentEventKind::ToolDecision, 29);
    e.extras.edit().toolName = QStringLiteral("Bash");
    e.extras.edit().callId = QStringLiteral("call_1");
    e.extras.edit().decision = text;
    e.extras.edit().source = std::move(source);
    return e;
}

// Keeps row order, so comparisons also check the order in which the rows are produced.
QStringList labels(const std::vector<Property> &rows)
{
    QStringList out;
    for (const Property &row : rows)
        out << row.label + QLatin1Char('=') + row.value;
    return out;
}

} // namespace

class tst_InspectorTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Positive offsets show at most two units: 125 s reads "+2m 5s", and 3725 s reads "+1h 2m"
    // with the 5 s dropped.
    void offsets_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a second before the start") << qint64(-1000) << "-0s";
        QTest::newRow("an hour before the start") << qint64(-3600000) << "-0s";
        QTest::newRow("half a second before") << qint64(-500) << "+0s";
        QTest::newRow("at the start") << qint64(0) << "+0s";
        QTest::newRow("3 s") << qint64(3000) << "+3s";
        QTest::newRow("125 s") << qint64(125000) << "+2m 5s";
        QTest::newRow("3725 s") << qint64(3725000) << "+1h 2m";
    }
    void offsets()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, expected);
        QCOMPARE(offsetText(origin().addMSecs(milliseconds), origin()), expected);
    }

    void timeOfDayHasSecondsButNoDate()
    {
        const QDateTime date(QDate(2026, 3, 2), QTime(15, 4, 9), QTimeZone::systemTimeZone());
        const QString time = timeOfDayText(date, kUS);
        // Index 7 is the character between "3:04:09" and "PM". Swapping it into the expectation
        // accepts whichever space the locale data uses there.
        QCOMPARE(time, QStringLiteral("3:04:09\u202FPM").replace(QChar(0x202F), time.at(7)));
        QVERIFY(!time.contains(QLatin1StringView("2026")));
        QVERIFY(fullDateText(date, kUS).contains(QLatin1StringView("2026")));
        QVERIFY(fullDateText(date, kUS).contains(QLatin1StringView("Mar")));
    }

    // A turn numbered 0 with no prompt is the session start, and one with a system message is a
    // system message. Any other number reads "Prompt #N" with no group separator, prompt or not.
    // The date is the prompt's time (+ 20 s) when there is a prompt; otherwise it is the turn
    // start (+ 10 s), never the system message's + 5 s.
    void turnHeaders_data()
    {
        QTest::addColumn<TimelineTurn>("turn");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("tone");
        QTest::addColumn<QDateTime>("date");
        QTest::newRow("session start") << makeTurn(0, false, false) << "Session Start" << "gearshape"
                                       << int(Tone::Muted) << origin().addSecs(10);
        QTest::newRow("system message numbered 0") << makeTurn(0, false, true) << "System Message" << "text.bubble"
                                                   << int(Tone::Muted) << origin().addSecs(10);
        QTest::newRow("prompt 7") << makeTurn(7, true, false) << "Prompt #7" << "text.bubble.fill" << int(Tone::Info)
                                  << origin().addSecs(20);
        QTest::newRow("prompt 1204, no separator") << makeTurn(1204, true, false) << "Prompt #1204"
                                                   << "text.bubble.fill" << int(Tone::Info) << origin().addSecs(20);
        QTest::newRow("turn 4 without prompt") << makeTurn(4, false, false) << "Prompt #4" << "text.bubble.fill"
                                               << int(Tone::Info) << origin().addSecs(10);
    }
    void turnHeaders()
    {
        QFETCH(QString, title);
        QFETCH(QString, symbol);
        QFETCH(int, tone);
        QFETCH(QDateTime, date);
        QFETCH(TimelineTurn, turn);
        QCOMPARE(turnTitle(turn), title);
        QCOMPARE(turnSymbol(turn), (Symbol{symbol, Tone(tone)}));
        QCOMPARE(turnDate(turn), date);
    }

    // Zero errors gives no capsule; otherwise the count is shown with "error" singular for 1 and
    // plural above.
    void turnErrorCapsule_data()
    {
        QTest::addColumn<qint64>("errors");
        QTest::addColumn<std::optional<Capsule>>("expected");
        QTest::newRow("none") << qint64(0) << std::optional<Capsule>();
        QTest::newRow("one") << qint64(1) << std::optional(Capsule{QStringLiteral("1 error"), Tone::Failure});
        QTest::newRow("three") << qint64(3) << std::optional(Capsule{QStringLiteral("3 errors"), Tone::Failure});
    }
    void turnErrorCapsule()
    {
        QFETCH(qint64, errors);
        QFETCH(std::optional<Capsule>, expected);
        TimelineTurn turn = makeTurn(2, true, false);
        turn.stats.errors = errors;
        QCOMPARE(turnCapsule(turn), expected);
    }

    // An empty prompt counts as no prompt, but a message of only spaces is still returned.
    void turnSectionsNeedText()
    {
        TimelineTurn turn = makeTurn(3, true, true);
        QCOMPARE(turnPromptText(turn), std::optional<QString>(QStringLiteral("Fix the build")));
        QCOMPARE(turnMessageText(turn), std::optional<QString>(QStringLiteral("<system-reminder>")));
        turn.prompt->prompt = QString();
        turn.systemMessage->prompt = QStringLiteral("  ");
        QCOMPARE(turnPromptText(turn), std::nullopt);
        QCOMPARE(turnMessageText(turn), std::optional<QString>(QStringLiteral("  "))); // spaces count
    }

    // The cost gets more decimals as it gets smaller: 0 is "$0.0000", 0.5 is "$0.500" and 12.3 is
    // "$12.30". Durations drop seconds once there are minutes, so 3599 s reads "59m" and 3660 s
    // reads "1h 1m".
    void turnTotals_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("costText");
        QTest::addColumn<QString>("durationText");
        QTest::newRow("nothing") << 0.0 << qint64(0) << "$0.0000" << "0s";
        QTest::newRow("half a dollar, 59 s") << 0.5 << qint64(59) << "$0.500" << "59s";
        QTest::newRow("12.3, a minute") << 12.3 << qint64(60) << "$12.30" << "1m";
        QTest::newRow("3599 s") << 0.004 << qint64(3599) << "$0.0040" << "59m";
        QTest::newRow("an hour") << 1.0 << qint64(3600) << "$1.00" << "1h";
        QTest::newRow("an hour and a minute") << 1.0 << qint64(3660) << "$1.00" << "1h 1m";
    }
    void turnTotals()
    {
        // QFETCH looks columns up by name, so fetching them in a different order than they were
        // added is fine.
        QFETCH(qint64, duration);
        QFETCH(double, cost);
        QFETCH(QString, costText);
        QFETCH(QString, durationText);
        TimelineTurn turn = makeTurn(2, true, false);
        // The raw model id is shown as "Claude Opus 4.5" in the Model row.
        turn.prompt->model = QStringLiteral("claude-opus-4-5-20251101");
        turn.items = {TimelineItem::event(makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest)),
                      TimelineItem::event(makeEvent(QStringLiteral("event-2"), AgentEventKind::ApiRequest)),
                      TimelineItem::toolCall(ToolCall{QStringLiteral("call-x"), std::nullopt, std::nullopt,
                                                      std::nullopt, result(true)})};
        // The token count 1234567 is checked as "1,234,567" under the US locale.
        turn.stats = {duration, 1, 0, 1234567, cost};
        const std::vector<Property> rows = InspectorTexts::turnTotals(turn, kUS);
        QCOMPARE(labels(rows), (QStringList{"Model=Claude Opus 4.5", "Events=3", "Tool Calls=1", "Errors=0",
                                            "Tokens=1,234,567", "Cost=" + costText,
                                            "Duration=" + durationText}));
        // Only the first row, Model, is checked for monospacing here.
        QVERIFY(rows.front().monospaced);
        for (const Property &row : rows)
            QCOMPARE(row.copyText, std::optional(row.value)); // copies what is shown, not the raw model id
    }

    // A turn without a prompt yields six rows with no Model row, and a prompt with an empty model
    // also leaves Model out, so Events comes first.
    void turnTotalsWithoutModel()
    {
        TimelineTurn turn = makeTurn(0, false, false);
        QCOMPARE(InspectorTexts::turnTotals(turn, kUS).size(), size_t(6));
        turn = makeTurn(5, true, false);
        turn.prompt->model = QString();
        QCOMPARE(InspectorTexts::turnTotals(turn, kUS).front().label, QStringLiteral("Events"));
    }

    // A status code of 500 overrides a success flag and gives "Failed", and a failure flag wins
    // over status 200. An empty error string does not count as an error, but any error text alone
    // fails. A status of 399 with nothing else yields no capsule.
    void eventCapsules_data()
    {
        QTest::addColumn<std::optional<bool>>("success");
        QTest::addColumn<std::optional<QString>>("error");
        QTest::addColumn<std::optional<qint64>>("status");
        QTest::addColumn<std::optional<Capsule>>("expected");
        const std::optional<Capsule> failed = Capsule{QStringLiteral("Failed"), Tone::Failure};
        const std::optional<Capsule> succeeded = Capsule{QStringLiteral("Succeeded"), Tone::Success};
        QTest::newRow("nothing") << std::optional<bool>() << std::optional<QString>() << std::optional<qint64>()
                                 << std::optional<Capsule>();
        QTest::newRow("success with 500") << std::optional(true) << std::optional<QString>()
                                          << std::optional<qint64>(500) << failed;
        QTest::newRow("success with an empty error") << std::optional(true) << std::optional(QString())
                                                     << std::optional<qint64>() << succeeded;
        QTest::newRow("failure with 200") << std::optional(false) << std::optional<QString>()
                                          << std::optional<qint64>(200) << failed;
        QTest::newRow("399 alone") << std::optional<bool>() << std::optional<QString>() << std::optional<qint64>(399)
                                   << std::optional<Capsule>();
        QTest::newRow("an error text alone") << std::optional<bool>() << std::optional(QStringLiteral("boom"))
                                             << std::optional<qint64>() << failed;
    }
    void eventCapsules()
    {
        QFETCH(std::optional<bool>, success);
        QFETCH(std::optional<QString>, error);
        QFETCH(std::optional<qint64>, status);
        QFETCH(std::optional<Capsule>, expected);
        TimelineEvent e = makeEvent(QStringLiteral("event-a"), AgentEventKind::ApiRequest);
        e.success = success;
        e.extras.edit().error = error;
        e.statusCode = status;
        QCOMPARE(eventCapsule(e), expected);
    }

    // The Status row shows only the success flag. The 500 is shown and toned as a failure in its
    // own row, while the capsule still reads Failed.
    void statusRowFollowsSuccessAlone()
    {
        TimelineEvent e = makeEvent(QStringLiteral("event-a"), AgentEventKind::ApiRequest);
        e.success = true;
        e.statusCode = 500;
        const auto rows = eventDetailRows(e, kUS);
        // Returns a default-constructed row when no row has the label, so a missing row fails the
        // comparisons instead of crashing.
        auto row = [&rows](const QString &label) {
            for (const TimelineDetailRow &r : rows)
                if (r.label == label)
                    return r;
            return TimelineDetailRow{};
        };
        QCOMPARE(row(QStringLiteral("Status")).value, QStringLiteral("Succeeded"));
        QCOMPARE(row(QStringLiteral("Status")).tone, TimelineDetailRow::Tone::Success);
        QCOMPARE(row(QStringLiteral("Status code")).value, QStringLiteral("500"));
        QCOMPARE(row(QStringLiteral("Status code")).tone, TimelineDetailRow::Tone::Failure);
        QCOMPARE(eventCapsule(e)->title, QStringLiteral("Failed"));
    }

    void eventSymbolsAndWords()
    {
        const TimelineEvent api = makeEvent(QStringLiteral("event-a"), AgentEventKind::ApiRequest);
        QCOMPARE(eventSymbol(api).tone, Tone::Violet);
        QCOMPARE(categoryWord(TimelineCategory::Api), QStringLiteral("API"));
        const TimelineEvent prompt = makeEvent(QStringLiteral("event-p"), AgentEventKind::UserPrompt);
        QCOMPARE(eventSymbol(prompt).tone, Tone::Info);
    }

    // Rows come sorted by raw attribute name and the null attribute is dropped. True reads "Yes",
    // and wait_ms 1500 reads "1.5s".
    void moreDetailsSortedByRawName()
    {
        const TimelineEvent e = withAttributes(makeEvent(QStringLiteral("event-a"), AgentEventKind::ApiRequest),
                                               R"({"retries": 2, "mcp_server": "docs", "cache_hit": true,
                                                   "ignored": null, "wait_ms": 1500})");
        const auto rows = moreDetailRows(e, kUS);
        QStringList shown;
        for (const TimelineDetailRow &row : rows) {
            QVERIFY(row.monospaced);
            shown << row.label + QLatin1Char('=') + row.value;
        }
        QCOMPARE(shown, (QStringList{"cache_hit=Yes", "mcp_server=docs", "retries=2", "wait_ms=1.5s"}));
    }

    // Text that parses as a JSON object is re-indented with four spaces and sorted keys, without
    // escaping "/". Anything else, including an unbalanced brace or blanks, comes back unchanged.
    void codeTexts_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("json object") << R"({"b": 1, "a": "x/y"})"
                                     << "{\n    \"a\": \"x/y\",\n    \"b\": 1\n}";
        QTest::newRow("plain text") << "ls -la" << "ls -la";
        QTest::newRow("a brace that does not parse") << "{not json" << "{not json";
        QTest::newRow("spaces") << "   " << "   ";
    }
    void codeTexts()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // Both sides are trimmed, so a trailing newline from the JSON formatting does not matter.
        QCOMPARE(codeText(input).trimmed(), expected.trimmed());
    }

    // ToolCall's third field is the decision, the fourth the sandbox outcome and the fifth the
    // result. "deny" gives a Denied capsule with a failure-toned Decision row. "reject" by
    // user_abort gives Aborted plus "Decided By=Dismissed". A failed result after approval gives
    // Failed, and "maybe" reads Unknown with a muted tone. A result with no success flag gives
    // "Complete". The decision_source attribute on the result can add "Decided By=Hook", but the
    // string "null" adds no row.
    void toolCalls_data()
    {
        QTest::addColumn<ToolCall>("call");
        QTest::addColumn<Capsule>("capsule");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("tones");

        TimelineEvent succeeded = result(true);
        succeeded.durationMs = 850;
        QTest::newRow("success in 850 ms")
            << ToolCall{"call-1", "call_1", std::nullopt, std::nullopt, succeeded}
            << Capsule{"Succeeded", Tone::Success} << QStringList{"Duration=850ms"} << QList<int>{int(Tone::Primary)};
        QTest::newRow("denied without result")
            << ToolCall{"call-1", "call_1", decision("deny"), std::nullopt, std::nullopt}
            << Capsule{"Denied", Tone::Warning} << QStringList{"Decision=Denied"} << QList<int>{int(Tone::Failure)};
        QTest::newRow("reject by user abort")
            << ToolCall{"call-1", "call_1", decision("reject", QStringLiteral("user_abort")), std::nullopt, std::nullopt}
            << Capsule{"Aborted", Tone::Warning} << QStringList{"Decision=Aborted", "Decided By=Dismissed"}
            << QList<int>{int(Tone::Warning), int(Tone::Primary)};
        QTest::newRow("approved, then failed")
            << ToolCall{"call-1", "call_1", decision("approved"), std::nullopt, result(false)}
            << Capsule{"Failed", Tone::Failure} << QStringList{"Decision=Approved"} << QList<int>{int(Tone::Primary)};
        QTest::newRow("unknown decision")
            << ToolCall{"call-1", "call_1", decision("maybe"), std::nullopt, result(true)}
            << Capsule{"Succeeded", Tone::Success} << QStringList{"Decision=Unknown"} << QList<int>{int(Tone::Muted)};
        QTest::newRow("result without a success flag")
            << ToolCall{"call-1", "call_1", std::nullopt, std::nullopt, result(std::nullopt)}
            << Capsule{"Complete", Tone::Muted} << QStringList{} << QList<int>{};
        QTest::newRow("decided by a hook")
            << ToolCall{"call-1", "call_1", decision("accept"), std::nullopt,
                        withAttributes(result(true), R"({"decision_source": "hook"})")}
            << Capsule{"Succeeded", Tone::Success} << QStringList{"Decision=Approved", "Decided By=Hook"}
            << QList<int>{int(Tone::Primary), int(Tone::Primary)};
        QTest::newRow("a null decision source")
            << ToolCall{"call-1", "call_1", std::nullopt, std::nullopt,
                        withAttributes(result(true), R"({"decision_source": "null"})")}
            << Capsule{"Succeeded", Tone::Success} << QStringList{} << QList<int>{};
    }
    void toolCalls()
    {
        QFETCH(Capsule, capsule);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, tones);
        QFETCH(ToolCall, call);
        QCOMPARE(toolCallCapsule(call.outcome()), capsule);
        const std::vector<Property> statusRows = toolCallStatusRows(call, kUS);
        QCOMPARE(labels(statusRows), rows);
        QList<int> shownTones;
        for (const Property &row : statusRows)
            shownTones << int(row.tone);
        QCOMPARE(shownTones, tones);
        for (const Property &row : statusRows)
            QCOMPARE(row.copyText.has_value(), row.label != QLatin1StringView("Decision"));
        // The symbol's tone is Success in every data row, including the denied, aborted and failed
        // calls.
        QCOMPARE(toolCallSymbol(call).tone, Tone::Success);
    }

    // A call that has only a sandbox outcome gets a "No result" capsule and a single Sandbox row
    // that shows the event's own summary.
    void sandboxOnly()
    {
        TimelineEvent sandbox = makeEvent(QStringLiteral("event-s"), AgentEventKind::SandboxOutcome, 28);
        sandbox.extras.edit().callId = QStringLiteral("call_1");
        const ToolCall call{"call-1", "call_1", std::nullopt, sandbox, std::nullopt};
        QCOMPARE(toolCallCapsule(call.outcome()), (Capsule{"No result", Tone::Muted}));
        const auto rows = toolCallStatusRows(call, kUS);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows.front().label, QStringLiteral("Sandbox"));
        QCOMPARE(rows.front().value, sandbox.summary(kUS));
    }
};

} // namespace InspectorTextsTests

using InspectorTextsTests::tst_InspectorTexts;

// The GUI-less main is enough here, since these tests only format text and never show a widget.
QTEST_GUILESS_MAIN(tst_InspectorTexts)
#include "tst_InspectorTexts.moc"
