/*
 * Checks how makeTimelineEvent decodes one answer object from the service into a TimelineEvent,
 * and how the event is stored. Common fields sit inline. Rarer fields go into a copy-on-write
 * extras block that is allocated only when a value is present, and the id and client type use that
 * block only when their text is not in a canonical or known form. Also checked are copy and
 * equality semantics, events shared out of one page block, and search text that depends on the
 * locale. For TimelineAttributeValue, the checks cover all-or-nothing decoding, compact sorted
 * JSON text, display text, the numeric and bool readers, and equality.
 */
#include "TimelineTestEvents.h"

#include "Stores/Timeline/SharedTimelineEvent.h"
#include "Stores/Timeline/TimelineAttributeValue.h"
#include "Stores/Timeline/TimelineEventDecoding.h"
#include "Stores/Timeline/TimelineSearchTexts.h"
#include "Core/SearchFolding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <limits>

namespace TimelineEventTests {

using namespace TimelineTestEvents;
using Value = TimelineAttributeValue;

namespace {

// One event object of the timeline answer with its six required fields.
QJsonObject answerObject(qint64 id, const QString &eventType, const QString &timestamp)
{
    // eventId is derived as "e-<id>", and eventName is a fixed client prefix followed by the event
    // type. Callers may insert keys afterwards to override any of these.
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("eventId"), QStringLiteral("e-%1").arg(id)},
        {QStringLiteral("eventType"), eventType},
        {QStringLiteral("eventName"), QStringLiteral("claude_code.") + eventType},
        {QStringLiteral("clientType"), QStringLiteral("claude_code")},
        {QStringLiteral("timestamp"), timestamp},
    };
}

Value parsed(const char *json)
{
    // The fragment is wrapped as the value of key "v" in an object, because
    // decodeTimelineAttributes decodes only whole JSON objects.
    return decodeTimelineAttributes(QStringLiteral("{\"v\":%1}").arg(QString::fromUtf8(json))).at(QStringLiteral("v"));
}

} // namespace

class tst_TimelineEvent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesAnAnswerObject()
    {
        // now is the fallback timestamp used when the answer's timestamp cannot be parsed.
        const QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC);
        QJsonObject object = answerObject(42, QStringLiteral("tool_result"), QStringLiteral("2025-01-02T03:04:05.678Z"));
        object.insert(QStringLiteral("success"), false);
        object.insert(QStringLiteral("prompt"), QString());
        object.insert(QStringLiteral("model"), QJsonValue::Null);
        object.insert(QStringLiteral("toolParameters"), QStringLiteral("{\"bash_command\":\"ls\"}"));
        object.insert(QStringLiteral("attributes"), QStringLiteral("[1,2]"));
        object.insert(QStringLiteral("mcpServers"), QJsonArray{QStringLiteral("github")});
        // Inserting again replaces the generated eventId with the service's own text.
        object.insert(QStringLiteral("eventId"), QStringLiteral("5E1F0C2A-0000-4000-8000-00000000002A"));

        const TimelineEvent event = makeTimelineEvent(TimelineEventAnswer(object), now);
        // id() is built from the numeric "id" as "event-42", while eventId keeps the text the
        // service sent.
        QCOMPARE(event.id(), QStringLiteral("event-42"));
        QCOMPARE(event.eventId.toString(), QStringLiteral("5E1F0C2A-0000-4000-8000-00000000002A"));
        TimelineEvent canonical;
        canonical.setId(QStringLiteral("event-42"));
        QVERIFY(event.hasSameId(canonical));
        QCOMPARE(event.kind, AgentEventKind::ToolResult);
        QCOMPARE(event.timestamp, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5, 678), Qt::UTC));
        QCOMPARE(event.clientType(), QStringLiteral("claude_code"));
        // A JSON false decodes to a present false, not to an absent value.
        QCOMPARE(event.success, std::optional(false));
        // An empty text stays apart from an absent one.
        QCOMPARE(event.prompt, std::optional(QString()));
        // A JSON null decodes to an absent field.
        QCOMPARE(event.model, std::nullopt);
        // toolParameters arrives as a string holding JSON, which is parsed into an attribute map.
        QCOMPARE(event.extras->toolParameters.at(QStringLiteral("bash_command")), Value::string(QStringLiteral("ls")));
        // An attributes text that is a JSON array rather than an object decodes to an empty map.
        QVERIFY(event.extras->attributes.empty());
        QCOMPARE(event.extras->mcpServers, QStringList{QStringLiteral("github")});
    }

    void decodingFallsBackForUnknownData()
    {
        const QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC);
        QJsonObject object = answerObject(7, QStringLiteral("brand_new_event"), QStringLiteral("yesterday"));
        object.insert(QStringLiteral("clientType"), QStringLiteral("gemini_cli"));
        const TimelineEvent event = makeTimelineEvent(TimelineEventAnswer(object), now);
        // An unknown event type falls back to Other, and the label then shows the event name.
        QCOMPARE(event.kind, AgentEventKind::Other);
        QCOMPARE(event.label(), QStringLiteral("claude_code.brand_new_event"));
        // An unparseable timestamp takes the now passed in.
        QCOMPARE(event.timestamp, now);
        QCOMPARE(event.clientType(), QStringLiteral("gemini_cli"));
        QVERIFY(event.extras->mcpServers.isEmpty());

        const TimelineEvent plain = makeTimelineEvent(
            TimelineEventAnswer(answerObject(8, QStringLiteral("user_prompt"), QStringLiteral("2025-01-02T03:04:05Z"))), now);
        // A timestamp without fractional seconds parses too.
        QCOMPARE(plain.timestamp, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC));
        QCOMPARE(plain.eventId.toString(), QStringLiteral("e-8"));
    }

    // The fields beyond a prompt's and an API request's live apart, allocated only for an event
    // that has one; an empty text still differs from an absent one.
    void decodingAllocatesExtrasOnlyWhenPresent_data()
    {
        QTest::addColumn<QString>("eventType");
        QTest::addColumn<QString>("fields"); // JSON members added to the answer object
        QTest::addColumn<bool>("allocated");
        // The API request's common fields all sit inline, so none of them allocates extras.
        QTest::newRow("api request") << "api_request"
                                     << R"({"model": "m", "inputTokens": 5, "outputTokens": 2, "cacheReadTokens": 1,)"
                                        R"( "cacheCreationTokens": 0, "costUsd": 0.1, "durationMs": 9,)"
                                        R"( "statusCode": 200, "promptId": "p", "sequence": 3})"
                                     << false;
        QTest::newRow("prompt") << "user_prompt" << R"({"prompt": "hi", "promptLength": 2})" << false;
        // The tool decision's call id, decision and source live in extras, so this row allocates.
        QTest::newRow("tool decision")
            << "tool_decision"
            << R"({"toolName": "Bash", "callId": "c", "decision": "accept", "source": "config", "success": true})"
            << true;
        // Null values for the rare fields count as absent and allocate nothing.
        QTest::newRow("null rare fields")
            << "tool_result" << R"({"error": null, "toolParameters": null, "mcpServers": null, "attributes": null})"
            << false;
        // An empty server list and empty "{}" maps also allocate nothing. An empty error string
        // does allocate, because present-but-empty must stay apart from absent.
        QTest::newRow("empty server list") << "conversation_starts" << R"({"mcpServers": []})" << false;
        QTest::newRow("empty parameters") << "tool_result" << R"({"toolParameters": "{}", "attributes": "{}"})" << false;
        QTest::newRow("empty error") << "tool_result" << R"({"error": ""})" << true;
        QTest::newRow("stream kind") << "sse_event" << R"({"eventKind": "response.completed"})" << true;
        QTest::newRow("parameters") << "tool_result" << "{\"toolParameters\": \"{\\\"a\\\": 1}\"}" << true;
        QTest::newRow("context window") << "conversation_starts" << R"({"contextWindow": 200000})" << true;
    }

    void decodingAllocatesExtrasOnlyWhenPresent()
    {
        QFETCH(QString, eventType);
        QFETCH(QString, fields);
        QFETCH(bool, allocated);
        QJsonObject object = answerObject(9, eventType, QStringLiteral("2025-01-02T03:04:05Z"));
        const QJsonObject extra = QJsonDocument::fromJson(fields.toUtf8()).object();
        QVERIFY(!extra.isEmpty());
        for (auto it = extra.begin(); it != extra.end(); ++it)
            object.insert(it.key(), it.value());
        const TimelineEvent event = makeTimelineEvent(TimelineEventAnswer(object), QDateTime::currentDateTimeUtc());
        QCOMPARE(event.extras.isAllocated(), allocated);
        // Reading through extras-> works even when nothing is allocated. The test relies on that
        // access giving an error of std::nullopt in that case.
        if (extra.contains(QStringLiteral("error")) && extra.value(QStringLiteral("error")).isString())
            QCOMPARE(event.extras->error, std::optional(QString()));
        else
            QCOMPARE(event.extras->error, std::nullopt);
        if (extra.contains(QStringLiteral("model")))
            QCOMPARE(event.model, std::optional(QStringLiteral("m")));
    }

    // Numbers take the space of the number: zero, negatives and the extremes read back as sent,
    // null as absent, in the common fields and in the extras alike.
    void decodesNumbersAsSent_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("present");
        QTest::addColumn<qint64>("value");
        QTest::newRow("zero") << "0" << true << qint64(0);
        QTest::newRow("negative") << "-5" << true << qint64(-5);
        QTest::newRow("largest") << "9223372036854775807" << true << std::numeric_limits<qint64>::max();
        // One above the minimum is the smallest value that can be held, since the minimum itself
        // marks absence.
        QTest::newRow("smallest held") << "-9223372036854775807" << true << std::numeric_limits<qint64>::min() + 1;
        QTest::newRow("null") << "null" << false << qint64(0);
    }

    void decodesNumbersAsSent()
    {
        QFETCH(QString, json);
        QFETCH(bool, present);
        QFETCH(qint64, value);
        const std::optional<qint64> expected = present ? std::optional(value) : std::nullopt;
        // The same number goes into two inline fields (sequence, statusCode) and one extras field
        // (attempt), so the inline and extras storage are checked together.
        const QString fields = QStringLiteral(R"({"sequence": %1, "statusCode": %1, "attempt": %1})").arg(json);
        QJsonObject object = answerObject(9, QStringLiteral("api_error"), QStringLiteral("2025-01-02T03:04:05Z"));
        const QJsonObject extra = QJsonDocument::fromJson(fields.toUtf8()).object();
        for (auto it = extra.begin(); it != extra.end(); ++it)
            object.insert(it.key(), it.value());
        const TimelineEvent event = makeTimelineEvent(TimelineEventAnswer(object), QDateTime::currentDateTimeUtc());
        QCOMPARE(std::optional<qint64>(event.sequence), expected);
        QCOMPARE(std::optional<qint64>(event.statusCode), expected);
        QCOMPARE(std::optional<qint64>(event.extras->attempt), expected);
        // Extras are allocated exactly when attempt is present, so a null attempt leaves them
        // unallocated.
        QCOMPARE(event.extras.isAllocated(), present);
    }

    // The smallest 64-bit integer marks an absent number: sent as a value, it fails the decoding
    // instead of reading as absent.
    void decodingRefusesTheAbsenceMarker()
    {
        QJsonObject object = answerObject(9, QStringLiteral("api_request"), QStringLiteral("2025-01-02T03:04:05Z"));
        // durationMs is an inline field, so the marker check applies outside the extras too.
        object.insert(QStringLiteral("durationMs"), std::numeric_limits<qint64>::min());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 makeTimelineEvent(TimelineEventAnswer(object), QDateTime::currentDateTimeUtc()));
    }

    // A long session keeps tens of thousands of events: the fields every event has hold their
    // values in their own size (texts 24 bytes, numbers 8; the id as the service's number) and
    // the rest live in the extras, so that one event (with the shared pointer's 16 bytes) stays
    // within a 256-byte allocation.
    void eventStaysCompact()
    {
        // 224 bytes plus the shared pointer's 16 gives 240, which keeps one event under the
        // 256-byte allocation described above.
        QCOMPARE_LE(sizeof(TimelineEvent), std::size_t(224));
    }

    void idReadsBackAsSet_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("needsExtras"); // held as text: not "event-" and a canonical number
        // The canonical form is "event-" followed by ASCII digits with no sign and no leading
        // zero, whose value fits in qint64. "event-0" counts as canonical, and the empty id needs
        // no extras either.
        QTest::newRow("zero") << "event-0" << false;
        QTest::newRow("number") << "event-42" << false;
        QTest::newRow("largest") << "event-9223372036854775807" << false;
        QTest::newRow("leading zero") << "event-007" << true;
        QTest::newRow("negative") << "event--1" << true;
        QTest::newRow("plus sign") << "event-+1" << true;
        QTest::newRow("no number") << "event-" << true;
        // One past qint64's maximum, a twenty-digit number and a non-ASCII digit are all kept as
        // text in extras.
        QTest::newRow("past the largest") << "event-9223372036854775808" << true;
        QTest::newRow("twenty digits") << "event-10000000000000000000" << true;
        QTest::newRow("other digits") << QStringView(u"event-\u0661").toString() << true;
        QTest::newRow("trailing text") << "event-12a" << true;
        QTest::newRow("other prefix") << "prompt-1" << true;
        QTest::newRow("none") << "" << false;
    }

    // Every text reads back unchanged; only the canonical form takes no extras. An event whose
    // id had another form and is set again equals one set so at once, whatever form each had.
    void idReadsBackAsSet()
    {
        QFETCH(QString, id);
        QFETCH(bool, needsExtras);
        TimelineEvent event;
        event.setId(id);
        QCOMPARE(event.id(), id);
        // prefixedId puts the given prefix in front of the full id text.
        QCOMPARE(event.prefixedId(QLatin1StringView("call-")), QStringLiteral("call-") + id);
        QCOMPARE(event.extras.isAllocated(), needsExtras);
        QVERIFY(event.hasId(id));
        QVERIFY(!event.hasId(id + QLatin1Char('0')));
        QVERIFY(!event.hasId(QStringLiteral("event-1")));
        // A number read back from a text must not match that text with a leading zero.
        if (id.startsWith(QLatin1StringView("event-")))
            QVERIFY(!event.hasId(QString(id).insert(6, QLatin1Char('0'))));

        // Starting from a canonical id, a non-canonical one and none, setting the id again must
        // clear whatever the earlier form stored, or full equality below would fail.
        for (const QString &before : {QStringLiteral("event-1"), QStringLiteral("gen-1"), QString()}) {
            TimelineEvent changed;
            changed.setId(before);
            changed.setId(id);
            QCOMPARE(changed.id(), id);
            QVERIFY(changed.hasSameId(event));
            QCOMPARE(changed, event);
        }
    }

    // The decoding sets the service's number; a test or a caller may set the same id as text:
    // the events are equal either way, and differ from events of another id in either form.
    void idsCompareAcrossTheirForms_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << qint64(42) << "event-42";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "event-9223372036854775807";
        QTest::newRow("negative") << qint64(-5) << "event--5";
    }

    void idsCompareAcrossTheirForms()
    {
        QFETCH(qint64, number);
        QFETCH(QString, text);
        TimelineEvent fromNumber = makeEvent(QString(), AgentEventKind::ApiRequest);
        // setServiceId stores the number form directly. Here -5 reads back as "event--5" and
        // matches the same text set through makeEvent.
        fromNumber.setServiceId(number);
        const TimelineEvent fromText = makeEvent(text, AgentEventKind::ApiRequest);
        QCOMPARE(fromNumber.id(), text);
        QVERIFY(fromNumber.hasSameId(fromText));
        QVERIFY(fromNumber == fromText);

        const TimelineEvent other = makeEvent(QStringLiteral("event-7"), AgentEventKind::ApiRequest);
        // "event-07" differs from event 7: a leading zero keeps the id as text, so it never
        // matches the number 7.
        const TimelineEvent otherText = makeEvent(QStringLiteral("event-07"), AgentEventKind::ApiRequest);
        for (const TimelineEvent *differing : {&other, &otherText}) {
            QVERIFY(!fromNumber.hasSameId(*differing));
            QVERIFY(fromNumber != *differing);
            QVERIFY(!fromText.hasSameId(*differing));
        }
    }

    void clientTypeKeepsItsText_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("needsExtras");
        // The two known client types take no extras. A known name in different case counts as
        // unknown and keeps its text in extras.
        QTest::newRow("claude") << "claude_code" << false;
        QTest::newRow("codex") << "codex" << false;
        QTest::newRow("unknown client") << "gemini_cli" << true;
        QTest::newRow("near a known one") << "Codex" << true;
        QTest::newRow("none") << "" << false;
    }

    // The known clients take no text of their own; any other keeps the text the service sent.
    // An event that had another client's text and is set to a known one equals one set so.
    void clientTypeKeepsItsText()
    {
        QFETCH(QString, type);
        QFETCH(bool, needsExtras);
        TimelineEvent event = makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest);
        event.setClientType(type);
        QCOMPARE(event.clientType(), type);
        QCOMPARE(event.extras.isAllocated(), needsExtras);

        TimelineEvent changed = makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest);
        // Setting an unknown client first allocates extras. Setting the client again must release
        // that text so the event equals one set directly.
        changed.setClientType(QStringLiteral("some_other_agent"));
        QVERIFY(changed != event);
        changed.setClientType(type);
        QCOMPARE(changed.clientType(), type);
        QCOMPARE(changed, event);
    }

    // Copies of an event share its extras until one writes; the event stays a value.
    void extrasCopyOnWriteAndCompareByValue()
    {
        TimelineEvent original = makeEvent(QStringLiteral("event-1"), AgentEventKind::ToolResult);
        // bare is copied before any write, so it keeps unallocated extras.
        TimelineEvent bare = original;
        // edit() allocates the extras if needed and returns a writable record.
        original.extras.edit().error = QStringLiteral("exit 1");

        TimelineEvent copy = original;
        QCOMPARE(copy, original);
        // copy shares original's extras until this write, which copies the block, so original
        // keeps "exit 1".
        copy.extras.edit().error = QStringLiteral("exit 2");
        QCOMPARE(*original.extras->error, QStringLiteral("exit 1"));
        QCOMPARE(*copy.extras->error, QStringLiteral("exit 2"));
        QVERIFY(copy != original);

        // Extras allocated and emptied again equal none at all.
        copy.extras.edit().error.reset();
        QVERIFY(copy.extras.isAllocated());
        QVERIFY(!bare.extras.isAllocated());
        QCOMPARE(copy, bare);
        QVERIFY(copy != original);
        copy.extras.edit().error = QString();
        QVERIFY(copy != bare); // present but empty is not absent
    }

    // A page's events shared out of one block read as the events given; a write through one
    // holder while others share the block copies the event, and any pointer alone keeps its
    // event alive.
    void pageEventsShareOneBlock()
    {
        // Both events are copied into expected before the vector is moved into shared storage.
        std::vector<TimelineEvent> events{makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest, 1),
                                          makeEvent(QStringLiteral("event-2"), AgentEventKind::UserPrompt, 2)};
        const std::vector<TimelineEvent> expected = events;
        // shareTimelineEvents takes the events by move and returns one pointer per event, in input
        // order.
        std::vector<TimelineEventPtr> shared = shareTimelineEvents(std::move(events));
        QCOMPARE(shared.size(), std::size_t(2));
        QCOMPARE(*shared[0], expected[0]);
        QCOMPARE(*shared[1], expected[1]);

        // Writing through SharedTimelineEvent while the block is shared copies the event, so the
        // page's pointer still sees the old name.
        SharedTimelineEvent second(shared[1]);
        second->eventName = QStringLiteral("renamed");
        QCOMPARE(shared[1]->eventName, expected[1].eventName);
        QCOMPARE(second->eventName, QStringLiteral("renamed"));

        const TimelineEventPtr first = shared[0];
        // Clearing every other pointer leaves first valid: one pointer alone keeps its event
        // alive.
        shared.clear();
        QCOMPARE(*first, expected[0]);
        // An empty input yields an empty result.
        QVERIFY(shareTimelineEvents({}).empty());
    }

    // A search reads an event's summary in the searcher's locale, ignoring case.
    void searchTextsFollowTheirLocale()
    {
        TimelineEvent e = makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest);
        e.inputTokens = 20000;
        // 20000 input tokens are summarised per locale. English writes "20.0K tokens", but the
        // Chinese locale writes its own unit text, so the English form fails there even though
        // foldedForSearch removes the case difference.
        const TimelineEventPtr event = std::make_shared<const TimelineEvent>(e);
        TimelineSearchTexts english(QLocale(QLocale::English, QLocale::UnitedStates));
        TimelineSearchTexts chinese(QLocale(QLocale::Chinese, QLocale::China));
        QVERIFY(english.eventMatches(event, foldedForSearch(u"20.0K tokens")));
        QVERIFY(!chinese.eventMatches(event, foldedForSearch(u"20.0k tokens")));
        QVERIFY(chinese.eventMatches(event, foldedForSearch(u"2.0\u4e07")));
    }

    void attributesDecodeAllOrNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        // Only a complete top-level JSON object decodes, and a nested value counts as one key. An
        // array, non-JSON text, truncated JSON or empty text all give an empty map.
        QTest::newRow("object") << R"({"b": 1, "a": "x/y"})" << 2;
        QTest::newRow("nested") << R"({"a": {"b": [1, null, true]}})" << 1;
        QTest::newRow("array") << "[1, 2]" << 0;
        QTest::newRow("not json") << "b=1" << 0;
        QTest::newRow("truncated") << R"({"a": 1, "b": )" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void attributesDecodeAllOrNothing()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QCOMPARE(int(decodeTimelineAttributes(text).size()), size);
    }

    void jsonTextIsCompactSortedAndLeavesSlashes()
    {
        const TimelineAttributeMap map = decodeTimelineAttributes(QStringLiteral(R"({"b": 1, "a": "x/y"})"));
        // jsonText sorts keys, drops spaces and leaves "/" unescaped. A null value writes "null".
        QCOMPARE(Value::object(map).jsonText(), QStringLiteral(R"({"a":"x/y","b":1})"));
        QCOMPARE(Value::string(QStringLiteral("a/b")).jsonText(), QStringLiteral(R"("a/b")"));
        QCOMPARE(Value::null().jsonText(), QStringLiteral("null"));
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("display");
        // An array of scalars is joined with ", ". An array holding a null falls back to compact
        // JSON text.
        QTest::newRow("scalar array") << R"(["a", 1, true])" << "a, 1, true";
        QTest::newRow("array with null") << R"(["a", null])" << R"(["a",null])";
        QTest::newRow("empty array") << "[]" << "";
        // Integral doubles lose their ".0" below 10^15. From 10^15 the value is written in
        // exponent form instead.
        QTest::newRow("integral number") << "3.0" << "3";
        QTest::newRow("negative integral") << "-3.0" << "-3";
        QTest::newRow("fraction") << "2.5" << "2.5";
        QTest::newRow("10^15 is no longer integer text") << "1000000000000000" << "1e+15";
        QTest::newRow("below 10^15") << "999999999999999" << "999999999999999";
        // Objects display as compact JSON with their keys sorted.
        QTest::newRow("object") << R"({"z": 1, "a": [2]})" << R"({"a":[2],"z":1})";
        QTest::newRow("null") << "null" << "null";
        QTest::newRow("bool") << "false" << "false";
    }

    void displayText()
    {
        QFETCH(QString, json);
        QFETCH(QString, display);
        QCOMPARE(parsed(json.toUtf8().constData()).displayText(), display);
    }

    void numericReaders_data()
    {
        QTest::addColumn<QString>("json");
        // NaN and -999 stand for std::nullopt in these columns.
        QTest::addColumn<double>("doubleValue"); // NaN: none
        QTest::addColumn<qint64>("intValue");    // -999: none
        // Strings are trimmed of spaces and tabs but not of newlines, and trailing letters make
        // the whole string unreadable.
        QTest::newRow("padded string") << R"(" 12 ")" << 12.0 << qint64(12);
        QTest::newRow("tab padded string") << "\"\\t12\\t\"" << 12.0 << qint64(12);
        QTest::newRow("newline is not trimmed") << R"("12\n")" << qQNaN() << qint64(-999);
        QTest::newRow("trailing letters") << R"("12abc")" << qQNaN() << qint64(-999);
        // intValue drops the fraction toward zero (-2.9 gives -2), and a string in exponent form
        // reads as 1500.
        QTest::newRow("negative fraction") << "-2.9" << -2.9 << qint64(-2);
        QTest::newRow("string fraction") << R"("1.5e3")" << 1500.0 << qint64(1500);
        // 9e15 still reads as a double, but intValue gives none for it.
        QTest::newRow("9e15 is too large") << "9000000000000000" << 9e15 << qint64(-999);
        QTest::newRow("empty string") << R"("")" << qQNaN() << qint64(-999);
        // Booleans and arrays are not read as numbers.
        QTest::newRow("bool") << "true" << qQNaN() << qint64(-999);
        QTest::newRow("array") << "[1]" << qQNaN() << qint64(-999);
    }

    void numericReaders()
    {
        QFETCH(QString, json);
        QFETCH(double, doubleValue);
        QFETCH(qint64, intValue);
        const Value value = parsed(json.toUtf8().constData());
        if (std::isnan(doubleValue))
            QCOMPARE(value.doubleValue(), std::nullopt);
        else
            QCOMPARE(value.doubleValue(), std::optional(doubleValue));
        QCOMPARE(value.intValue(), intValue == -999 ? std::nullopt : std::optional(intValue));
    }

    void boolReader()
    {
        // Strings read as booleans without regard to case but are not trimmed. A number never
        // reads as a boolean, even 1.
        QCOMPARE(Value::string(QStringLiteral("TRUE")).boolValue(), std::optional(true));
        QCOMPARE(Value::string(QStringLiteral("False")).boolValue(), std::optional(false));
        QCOMPARE(Value::string(QStringLiteral(" true")).boolValue(), std::nullopt);
        QCOMPARE(Value::number(1).boolValue(), std::nullopt);
        QCOMPARE(Value::boolean(false).boolValue(), std::optional(false));
    }

    void equalityComparesCaseAndPayload()
    {
        // Numbers compare by value, so 1 equals 1.0 inside nested values. A number never equals a
        // string of the same text, and array order matters.
        QCOMPARE(parsed(R"([1, {"a": null}])"), parsed(R"([1.0, {"a": null}])"));
        QVERIFY(parsed("1") != parsed(R"("1")"));
        QVERIFY(parsed("[1, 2]") != parsed("[2, 1]"));
        // null and the string "null" differ as values, even though attributeText treats both as
        // absent.
        QVERIFY(Value::null() != Value::string(QStringLiteral("null")));
    }

    void attributeTextSkipsEmptyAndNull()
    {
        // attributeText skips a null, the string "null", an empty string and a missing key. Other
        // values come back as their display text, so the number 2 gives "2".
        const TimelineEvent e = withAttributes(makeEvent(QStringLiteral("event-1"), AgentEventKind::Other),
                                               R"({"n": null, "s": "null", "e": "", "k": "v", "x": 2})");
        QCOMPARE(e.attributeText(QStringLiteral("n")), std::nullopt);
        QCOMPARE(e.attributeText(QStringLiteral("s")), std::nullopt);
        QCOMPARE(e.attributeText(QStringLiteral("e")), std::nullopt);
        QCOMPARE(e.attributeText(QStringLiteral("missing")), std::nullopt);
        QCOMPARE(e.attributeText(QStringLiteral("k")), std::optional(QStringLiteral("v")));
        QCOMPARE(e.attributeText(QStringLiteral("x")), std::optional(QStringLiteral("2")));
    }

    void tokenBreakdown_data()
    {
        QTest::addColumn<QString>("client");
        // The counts list gives fields in one order and the expected list in another. For example,
        // cacheRead is counts[3] but expected[1].
        QTest::addColumn<QList<qint64>>("counts"); // input, uncached, output, cacheRead, cacheWrite, reasoning; -1 absent
        QTest::addColumn<QList<qint64>>("expected"); // input, cacheRead, cacheWrite, output, reasoning; empty: none
        // For this client type, input includes cached reads: 1000 - 1200 clamps to 0, not -200.
        // The other known client keeps 1000 as sent.
        QTest::newRow("codex subtracts cached input") << "codex" << QList<qint64>{1000, -1, -1, 1200, -1, -1}
                                                      << QList<qint64>{0, 1200, 0, 0, 0};
        QTest::newRow("claude keeps input") << "claude_code" << QList<qint64>{1000, -1, -1, 1200, -1, -1}
                                            << QList<qint64>{1000, 1200, 0, 0, 0};
        // An uncached count (300) replaces input for both clients. In this row the counts {1000,
        // 300, 50, 1200, 7, 9} map to input 300, cacheRead 1200, cacheWrite 7, output 50 and
        // reasoning 9.
        QTest::newRow("uncached wins for codex") << "codex" << QList<qint64>{1000, 300, 50, 1200, 7, 9}
                                                 << QList<qint64>{300, 1200, 7, 50, 9};
        QTest::newRow("uncached wins for claude") << "claude_code" << QList<qint64>{1000, 300, -1, -1, -1, -1}
                                                  << QList<qint64>{300, 0, 0, 0, 0};
        // Reasoning tokens alone give no breakdown at all.
        QTest::newRow("reasoning alone is none") << "codex" << QList<qint64>{-1, -1, -1, -1, -1, 40} << QList<qint64>{};
    }

    void tokenBreakdown()
    {
        QFETCH(QString, client);
        QFETCH(QList<qint64>, counts);
        QFETCH(QList<qint64>, expected);
        TimelineEvent e = makeEvent(QStringLiteral("event-1"), AgentEventKind::ApiRequest);
        e.setClientType(client);
        auto field = [&](int i) { return counts[i] < 0 ? std::nullopt : std::optional(counts[i]); };
        e.inputTokens = field(0);
        e.extras.edit().uncachedInputTokens = field(1);
        e.outputTokens = field(2);
        e.cacheReadTokens = field(3);
        e.cacheCreationTokens = field(4);
        e.extras.edit().reasoningTokens = field(5);
        // Absent counts in a breakdown read as 0, as the expected lists show.
        const std::optional<TimelineTokenBreakdown> b = e.tokenBreakdown();
        if (expected.isEmpty()) {
            QCOMPARE(b, std::nullopt);
            return;
        }
        QVERIFY(b);
        QCOMPARE((QList<qint64>{b->input, b->cacheRead, b->cacheWrite, b->output, b->reasoning}), expected);
    }
};

} // namespace TimelineEventTests

using TimelineEventTests::tst_TimelineEvent;

QTEST_GUILESS_MAIN(tst_TimelineEvent)
#include "tst_TimelineEvent.moc"
