/*
 * Checks the builders that turn a TimelineEvent into labelled detail rows: event rows, status
 * rows, token rows, identifier and configuration rows, and attribute rows driven by each kind's
 * catalogue entry. The append functions add to a caller's vector in a fixed order, so several can
 * be chained into one list. describe flattens each row into one string carrying its tone, label,
 * value and monospace flag, so a whole list is checked in order with one QCOMPARE. Builders that
 * take a locale get a fixed US English one so grouping and decimals stay the same on any machine.
 */
#include "TimelineTestEvents.h"

#include "Stores/Timeline/TimelineDetailRows.h"

#include <QTest>

namespace TimelineDetailRowsTests {

using namespace TimelineTestEvents;
using Tone = TimelineDetailRow::Tone;

namespace {

// A fixed locale keeps outputs such as "12,345" and "1.5s" independent of the machine running the
// tests.
const QLocale english(QLocale::English, QLocale::UnitedStates);

// "Label=value" per row, with "!" before a failure tone, "+" success, "?" warning, "~" muted,
// and "#" after a monospaced value.
QStringList describe(const std::vector<TimelineDetailRow> &rows)
{
    QStringList lines;
    for (const TimelineDetailRow &row : rows) {
        QString mark;
        switch (row.tone) {
        case Tone::Failure: mark = QStringLiteral("!"); break;
        case Tone::Success: mark = QStringLiteral("+"); break;
        case Tone::Warning: mark = QStringLiteral("?"); break;
        case Tone::Muted: mark = QStringLiteral("~"); break;
        case Tone::Normal: break;
        }
        // The tone mark goes before the label and "#" goes after the value, so e.g. a failed
        // monospaced row reads "!Label=value#".
        lines.append(mark + row.label + QLatin1Char('=') + row.value + (row.monospaced ? QStringLiteral("#") : QString()));
    }
    return lines;
}

// appendStatusDetailRows appends into a caller-owned vector. Starting from an empty one here means
// the result holds only the status rows.
std::vector<TimelineDetailRow> statusRows(const TimelineEvent &e)
{
    std::vector<TimelineDetailRow> rows;
    appendStatusDetailRows(e, english, rows);
    return rows;
}

} // namespace

class tst_TimelineDetailRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventRows()
    {
        // An Other event with no name gets no Event row. The model row shows a readable name
        // followed by the raw id in parentheses, an empty provider adds no row, and the tool and
        // event-kind values are marked monospaced.
        TimelineEvent other = makeEvent(QStringLiteral("event-1"), AgentEventKind::Other);
        other.eventName = QString();
        other.model = QStringLiteral("claude-sonnet-4-5");
        other.extras.edit().provider = QString(); // present but empty: no row
        other.extras.edit().toolName = QStringLiteral("Bash");
        other.extras.edit().eventKind = QStringLiteral("response.completed");
        std::vector<TimelineDetailRow> rows;
        appendEventDetailRows(other, rows);
        QCOMPARE(describe(rows), (QStringList{"Model=Claude Sonnet 4.5 (claude-sonnet-4-5)", "Tool=Bash#",
                                              "Event kind=response.completed#"}));

        // Once the event has a name, an Event row comes first. A model id with no readable name is
        // shown as it was sent.
        other.eventName = QStringLiteral("codex.custom");
        other.model = QStringLiteral("o3-mini");
        rows.clear();
        appendEventDetailRows(other, rows);
        QCOMPARE(describe(rows).first(2), (QStringList{"Event=codex.custom#", "Model=o3-mini"}));

        // A known kind built by makeEvent with nothing else set produces no event rows.
        TimelineEvent known = makeEvent(QStringLiteral("event-2"), AgentEventKind::ToolResult);
        rows.clear();
        appendEventDetailRows(known, rows);
        QVERIFY(rows.empty());
    }

    void statusRows_data()
    {
        // The sentinels -1 and "-" mean the field is left unset on the event, which differs from
        // setting it to zero or empty text.
        QTest::addColumn<int>("success");      // -1 absent
        QTest::addColumn<qint64>("statusCode"); // -1 absent
        QTest::addColumn<QString>("decision");  // "-" absent
        QTest::addColumn<QString>("source");    // "-" absent
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("failed") << 0 << qint64(-1) << "-" << "-" << QStringList{"!Status=Failed"};
        QTest::newRow("succeeded") << 1 << qint64(-1) << "-" << "-" << QStringList{"+Status=Succeeded"};
        // Status codes from 400 up take the failure tone and lower ones stay normal. Zero is still
        // shown, so the row depends on presence, not on the number being non-zero.
        QTest::newRow("399 is fine") << -1 << qint64(399) << "-" << "-" << QStringList{"Status code=399"};
        QTest::newRow("400 fails") << -1 << qint64(400) << "-" << "-" << QStringList{"!Status code=400"};
        QTest::newRow("529 fails") << -1 << qint64(529) << "-" << "-" << QStringList{"!Status code=529"};
        QTest::newRow("0 is shown") << -1 << qint64(0) << "-" << "-" << QStringList{"Status code=0"};
        // The decision text is matched after trimming and without regard to case, so " ALLOW "
        // reads as Approved with the success tone. The source gets its readable label from
        // decisionSourceLabel.
        QTest::newRow("padded allow") << -1 << qint64(-1) << " ALLOW " << "User_Permanent"
                                      << QStringList{"+Decision=Approved", "Decision source=Always allowed"};
        // A decision that is not recognised is shown as sent, with the warning tone.
        QTest::newRow("unknown decision") << -1 << qint64(-1) << "maybe" << "-" << QStringList{"?Decision=maybe"};
        // A decision of blanks alone adds no Decision row, but the source row is still added.
        QTest::newRow("blank decision keeps source") << -1 << qint64(-1) << "  " << "hook"
                                                     << QStringList{"Decision source=Hook"};
        QTest::newRow("source alone") << -1 << qint64(-1) << "-" << "policy_x" << QStringList{"Decision source=policy_x"};
        // This longer text reads as Denied, shown with the warning tone rather than the failure
        // tone.
        QTest::newRow("denied") << -1 << qint64(-1) << "denied by rule" << "config"
                                << QStringList{"?Decision=Denied", "Decision source=Settings rule"};
    }

    void statusRows()
    {
        QFETCH(int, success);
        QFETCH(qint64, statusCode);
        QFETCH(QString, decision);
        QFETCH(QString, source);
        QFETCH(QStringList, rows);
        TimelineEvent e = makeEvent(QStringLiteral("event-1"), AgentEventKind::ToolDecision);
        // A success value of 1 sets true and 0 sets false, while -1 leaves success absent.
        if (success >= 0)
            e.success = success == 1;
        if (statusCode >= 0)
            e.statusCode = statusCode;
        if (decision != QLatin1String("-"))
            e.extras.edit().decision = decision;
        if (source != QLatin1String("-"))
            e.extras.edit().source = source;
        // The helper is named in full because the slot statusRows hides the namespace function of
        // the same name inside the class.
        QCOMPARE(describe(TimelineDetailRowsTests::statusRows(e)), rows);
    }

    void statusRowsInOrder()
    {
        // The rows come in a fixed order: status, duration, status code, attempt. A duration of
        // 1500 ms is shown as "1.5s".
        TimelineEvent e = makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest);
        e.success = true;
        e.durationMs = 1500;
        e.statusCode = 200;
        e.extras.edit().attempt = 2;
        QCOMPARE(describe(TimelineDetailRowsTests::statusRows(e)),
                 (QStringList{"+Status=Succeeded", "Duration=1.5s", "Status code=200", "Attempt=2"}));
    }

    void decisionSourceLabels_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("label");
        // Known sources match without regard to case, and the reviewer source matches with or
        // without the underscore. An unknown source is returned unchanged, keeping its case.
        QTest::newRow("config") << "config" << "Settings rule";
        QTest::newRow("mixed case") << "User_Permanent" << "Always allowed";
        QTest::newRow("temporary") << "user_temporary" << "Allowed once";
        QTest::newRow("abort") << "USER_ABORT" << "Dismissed";
        QTest::newRow("reject") << "user_reject" << "Rejected by user";
        QTest::newRow("user") << "user" << "User";
        QTest::newRow("reviewer underscored") << "automated_reviewer" << "Automated reviewer";
        QTest::newRow("reviewer joined") << "AutomatedReviewer" << "Automated reviewer";
        QTest::newRow("unknown kept as sent") << "Policy_X" << "Policy_X";
    }

    void decisionSourceLabels()
    {
        QFETCH(QString, source);
        QFETCH(QString, label);
        QCOMPARE(decisionSourceLabel(source), label);
    }

    void tokenRows_data()
    {
        // The six list positions map to the event fields in this order, and -1 means that field is
        // left absent.
        QTest::addColumn<QList<qint64>>("counts"); // input, output, cacheRead, cacheWrite, reasoning, toolTokens; -1 absent
        QTest::addColumn<double>("cost");
        QTest::addColumn<QStringList>("rows");
        // With only output present, the total is 5 and Input is still listed as 0.
        QTest::newRow("output alone") << QList<qint64>{-1, 5, -1, -1, -1, -1} << 0.0
                                      << QStringList{"Tokens=5", "Input=0", "Output=5"};
        // Tokens = 1200 + 300 + 40000 + 5 = 41,505. Reasoning (120) and tool tokens (7) stay out
        // of the total. Reasoning is shown muted because it is already part of output, and a cost
        // below one dollar gets three decimals.
        QTest::newRow("everything") << QList<qint64>{1200, 300, 40000, 5, 120, 7} << 0.25
                                    << QStringList{"Tokens=41,505", "Input=1,200", "Cache Read=40,000",
                                                   "Cache Creation=5", "Output=300", "~Reasoning (in output)=120",
                                                   "Tool tokens=7", "Cost=$0.250"};
        // An input and output total of 0 drops every token-count row, including reasoning, while
        // tool tokens and cost are still listed. Here 1.5 is shown with two decimals.
        QTest::newRow("zero total keeps tool tokens and cost")
            << QList<qint64>{0, 0, -1, -1, 9, 3} << 1.5 << QStringList{"Tool tokens=3", "Cost=$1.50"};
        // Zero tool tokens and zero cost add no rows, so the whole list is empty.
        QTest::newRow("zero tool tokens and cost") << QList<qint64>{-1, -1, -1, -1, -1, 0} << 0.0 << QStringList{};
    }

    void tokenRows()
    {
        QFETCH(QList<qint64>, counts);
        QFETCH(double, cost);
        QFETCH(QStringList, rows);
        TimelineEvent e = makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest);
        // Negative entries map to std::nullopt, so -1 leaves the field absent.
        auto field = [&](int i) { return counts[i] < 0 ? std::nullopt : std::optional(counts[i]); };
        e.inputTokens = field(0);
        e.outputTokens = field(1);
        e.cacheReadTokens = field(2);
        e.cacheCreationTokens = field(3);
        e.extras.edit().reasoningTokens = field(4);
        e.extras.edit().toolTokens = field(5);
        e.costUsd = cost;
        std::vector<TimelineDetailRow> got;
        appendTokenDetailRows(e, got);
        QCOMPARE(describe(got), rows);
    }

    void identifierAndConfigurationRows()
    {
        // A prompt length of 0 is still listed, and the lengths and context window are grouped by
        // locale. The empty sandbox policy adds no row. MCP servers are joined with ", ".
        TimelineEvent e = makeEvent(QStringLiteral("event-1"), AgentEventKind::ConversationStarts);
        e.extras.edit().requestId = QStringLiteral("req_1");
        e.extras.edit().reasoningEffort = QStringLiteral("high");
        e.promptLength = 0;
        e.extras.edit().responseLength = 12345;
        e.extras.edit().approvalPolicy = QStringLiteral("on-request");
        e.extras.edit().sandboxPolicy = QString();
        e.extras.edit().mcpServers = QStringList{QStringLiteral("a"), QStringLiteral("b")};
        e.extras.edit().contextWindow = 200000;
        std::vector<TimelineDetailRow> rows;
        appendIdentifierDetailRows(e, rows);
        appendConfigurationDetailRows(e, rows);
        QCOMPARE(describe(rows), (QStringList{"Request ID=req_1#", "Effort=high", "Prompt length=0",
                                              "Response length=12,345", "Approval policy=on-request",
                                              "MCP servers=a, b", "Context window=200,000"}));
        // Once the server list is emptied, the MCP servers row is left out.
        e.extras.edit().mcpServers.clear();
        rows.clear();
        appendConfigurationDetailRows(e, rows);
        QCOMPARE(describe(rows), (QStringList{"Approval policy=on-request", "Context window=200,000"}));
    }

    void attributeRowsFollowTheCatalogue()
    {
        // Only keys the SandboxOutcome entry declares become rows, in the catalogue's order rather
        // than the JSON's. The text "1500" for a duration key is read as milliseconds and shown as
        // "1.5s", and a declared key set to null adds no row.
        const TimelineEvent e = withAttributes(makeEvent(QStringLiteral("event-1"), AgentEventKind::SandboxOutcome),
                                               R"({"escalated_duration_ms": "1500", "outcome": "allowed",
                                                   "initial_duration_ms": null, "Zeta": 1, "alpha": true,
                                                   "beta": "b", "gone": null})");
        QCOMPARE(describe(attributeDetailRows(e, english)),
                 (QStringList{"Outcome=allowed", "Escalated duration=1.5s"}));
        QStringList extra;
        // The remaining undeclared keys come out sorted by code unit, so the capitalised "Zeta"
        // sorts before "alpha".
        for (const TimelineAttributeEntry &entry : extraAttributeEntries(e))
            extra.append(entry.key);
        // Declared keys stay out even when null; undeclared nulls are dropped.
        QCOMPARE(extra, (QStringList{"Zeta", "alpha", "beta"}));
    }

    void attributeKeysAreWholeKeys()
    {
        // A nested object under "agent" does not satisfy the declared key "agent.type". Only a
        // flat key with the dot in its name matches. A false boolean is shown as "No".
        const TimelineEvent nested = withAttributes(makeEvent(QStringLiteral("event-1"), AgentEventKind::AgentResponse),
                                                    R"({"agent": {"type": "Explore"}})");
        QVERIFY(attributeDetailRows(nested, english).empty());
        const TimelineEvent flat = withAttributes(makeEvent(QStringLiteral("event-2"), AgentEventKind::AgentResponse),
                                                  R"({"agent.type": "Explore", "response_truncated": false})");
        QCOMPARE(describe(attributeDetailRows(flat, english)), (QStringList{"Agent=Explore", "Truncated=No"}));
    }
};

} // namespace TimelineDetailRowsTests

using TimelineDetailRowsTests::tst_TimelineDetailRows;

QTEST_GUILESS_MAIN(tst_TimelineDetailRows)
#include "tst_TimelineDetailRows.moc"
