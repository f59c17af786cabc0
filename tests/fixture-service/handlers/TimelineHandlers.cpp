// The agent timeline's answers of the service double. FetchCodingAgentSessionTimeline answers
// by "sessionId": the fixture's session (today's), a long session of 340 events made here, or
// a generated session "generated-<count>" whose every tenth event is a prompt
// ("generated-prompt-<n>"); any other id gives a null session. Each answer holds the slice
// that "pagination" names, with the session's whole count as totalCount.

#include "BuiltInHandlers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace TimelineHandlers {
namespace {

// The id that selects the long session; its events are rebuilt by longSessionEdges on every
// request for it, not kept between calls.
constexpr auto kOperation = "FetchCodingAgentSessionTimeline";
constexpr auto kLongSessionId = "c4a8e2f1-6b3d-4e9a-8f70-2d5b9c1e7a34";
// Parsed as the time of event 0 and also sent back as the long session's startTime, so the two
// agree.
constexpr auto kLongSessionStart = "2026-12-14T07:12:40.000Z";
constexpr auto kGeneratedPrefix = "generated-";
// The long session's loop runs past this count and then trims back to it, so totalCount for that
// id is exactly 340.
constexpr qsizetype kLongSessionEventCount = 340;
// Ids are the first id plus the position, so the long session uses 7520001 to 7520340 and
// generated event i gets 9100001 + i.
constexpr qint64 kLongSessionFirstId = 7520001;
constexpr qint64 kGeneratedFirstId = 9100001;

// Returns an empty object when the key is missing or holds a non-object, so chained calls never
// stop midway and an absent level simply ends in an empty object.
QJsonObject object(const QJsonObject &parent, const char *key)
{
    return parent.value(QLatin1String(key)).toObject();
}

// Reads data.fetchUser.aiCodeOtel.session; any missing level yields an empty object, which the
// handler treats as having no fixture session.
QJsonObject sessionOf(const QJsonObject &body)
{
    return object(object(object(object(body, "data"), "fetchUser"), "aiCodeOtel"), "session");
}

// An event object with every selected field, all optional ones null.
QJsonObject blankEdge(const QJsonObject &templateEdge)
{
    // The keys come from the fixture's first edge, so made-up events carry the same selected
    // fields as real ones; each later insert overwrites a null, and keys a fill adds beyond the
    // template are kept as well.
    QJsonObject edge;
    for (auto it = templateEdge.begin(); it != templateEdge.end(); ++it)
        edge.insert(it.key(), QJsonValue::Null);
    edge.insert(QStringLiteral("__typename"), QStringLiteral("AICodeEvent"));
    return edge;
}

// One event kind within a turn: type becomes eventType and, with a prefix, eventName, while fill
// writes the kind's own fields for the given turn number.
struct EventSpec
{
    const char *type;
    bool prompted = true; // carries the turn's prompt id
    std::function<void(QJsonObject &, qsizetype turn)> fill;
};

QString text(const char *value)
{
    return QString::fromUtf8(value);
}

// Writes a request's usage, with two fields derived from input: input 3037 (turn 1's api_request)
// gives cacheCreationTokens 759 and durationMs 1800 + 1037 = 2837.
void tokens(QJsonObject &edge, qint64 input, qint64 output, qint64 cacheRead, double cost)
{
    edge.insert(QStringLiteral("model"), QStringLiteral("claude-sonnet-4-5"));
    edge.insert(QStringLiteral("inputTokens"), input);
    edge.insert(QStringLiteral("outputTokens"), output);
    edge.insert(QStringLiteral("cacheReadTokens"), cacheRead);
    edge.insert(QStringLiteral("cacheCreationTokens"), input / 4);
    edge.insert(QStringLiteral("costUsd"), cost);
    edge.insert(QStringLiteral("durationMs"), 1800 + input % 2000);
    edge.insert(QStringLiteral("statusCode"), 200);
}

// callId is "toolu_<turn>_<suffix>", so a turn's decision and result for the same tool share an
// id: turn 3's Bash events both get "toolu_3_a" and its apply_patch events get "toolu_3_b".
void toolPart(QJsonObject &edge, const char *tool, qsizetype turn, const char *suffix)
{
    edge.insert(QStringLiteral("toolName"), text(tool));
    edge.insert(QStringLiteral("callId"), QStringLiteral("toolu_%1_%2").arg(turn).arg(text(suffix)));
}

// The kinds of one regular turn, in order; the turn's number varies what they say.
std::vector<EventSpec> regularTurn()
{
    // Ten events per turn; with the one rotating extra this makes eleven per turn in the long
    // session's count.
    return {
        {"user_prompt", true, [](QJsonObject &e, qsizetype turn) {
             const QString prompt = QStringLiteral("Step %1: tighten the timeline store's paging and its tests").arg(turn);
             e.insert(QStringLiteral("prompt"), prompt);
             e.insert(QStringLiteral("promptLength"), prompt.size());
         }},
        {"api_request", true, [](QJsonObject &e, qsizetype turn) { tokens(e, 3000 + turn * 37, 900 + turn, 42000, 0.061); }},
        {"sse_event", true, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("eventKind"), QStringLiteral("response.output_text.delta"));
             e.insert(QStringLiteral("success"), true);
         }},
        {"tool_decision", true, [](QJsonObject &e, qsizetype turn) {
             toolPart(e, "Bash", turn, "a");
             const char *decisions[] = {"accept", "accept", "reject", "accept", "deny"};
             // turn % 5 picks the decision: turn 2 gives "reject", turn 4 gives "deny" together
             // with source user_abort on the next line, and the other turns give "accept" from
             // config.
             e.insert(QStringLiteral("decision"), text(decisions[turn % 5]));
             e.insert(QStringLiteral("source"), turn % 5 == 4 ? QStringLiteral("user_abort") : QStringLiteral("config"));
             e.insert(QStringLiteral("toolParameters"), QStringLiteral(R"({"bash_command":"swift test --filter Timeline"})"));
         }},
        {"tool_result", true, [](QJsonObject &e, qsizetype turn) {
             toolPart(e, "Bash", turn, "a");
             // Every third turn from the first (1, 4, 7, ...) fails and gets the failing output
             // below; all other turns pass.
             e.insert(QStringLiteral("success"), turn % 3 != 1);
             e.insert(QStringLiteral("durationMs"), 1500 + turn * 11);
             e.insert(QStringLiteral("toolOutput"), turn % 3 == 1 ? QStringLiteral("error: 2 tests failed")
                                                                  : QStringLiteral("Test Suite passed"));
             e.insert(QStringLiteral("toolParameters"), QStringLiteral(R"({"bash_command":"swift test --filter Timeline"})"));
         }},
        {"tool_decision", true, [](QJsonObject &e, qsizetype turn) {
             toolPart(e, "apply_patch", turn, "b");
             e.insert(QStringLiteral("decision"), QStringLiteral("approved_for_session"));
             e.insert(QStringLiteral("source"), QStringLiteral("user_permanent"));
         }},
        {"sandbox_outcome", true, [](QJsonObject &e, qsizetype turn) {
             toolPart(e, "apply_patch", turn, "b");
             e.insert(QStringLiteral("attributes"), QStringLiteral(R"({"outcome":"allowed","initial_duration_ms":12})"));
         }},
        {"tool_result", true, [](QJsonObject &e, qsizetype turn) {
             toolPart(e, "apply_patch", turn, "b");
             e.insert(QStringLiteral("success"), true);
             e.insert(QStringLiteral("durationMs"), 240);
             // arg fills every %1 with the turn, so both the patched value and the added test
             // file's name carry the turn number.
             e.insert(QStringLiteral("toolInput"),
                      QStringLiteral("*** Begin Patch\n*** Update File: Sources/Timeline/Store.swift\n@@\n-let a = 1\n+let a = %1\n"
                                     "*** Add File: Tests/TimelineTests/Step%1Tests.swift\n+import XCTest\n*** End Patch")
                          .arg(turn));
         }},
        {"sse_event", true, [](QJsonObject &e, qsizetype turn) {
             e.insert(QStringLiteral("eventKind"), QStringLiteral("response.completed"));
             e.insert(QStringLiteral("slug"), QStringLiteral("gpt-5-codex"));
             e.insert(QStringLiteral("outputTokens"), 400 + turn);
             e.insert(QStringLiteral("inputTokens"), 1200);
             e.insert(QStringLiteral("costUsd"), 0.012);
         }},
        {"assistant_response", true, [](QJsonObject &e, qsizetype turn) {
             const QString response = QStringLiteral("Step %1 is done; the store now pages in hundreds.").arg(turn);
             e.insert(QStringLiteral("response"), response);
             e.insert(QStringLiteral("responseLength"), response.size());
         }},
    };
}

// Extra events, one per turn in rotation, so every category and the rarer kinds appear.
std::vector<EventSpec> rotatingExtras()
{
    // Nine kinds, chosen by turn % 9: turn 1 takes websocket_event, turn 9 takes api_error, and
    // each kind comes back every ninth turn.
    return {
        {"api_error", true, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("statusCode"), 529);
             e.insert(QStringLiteral("error"), QStringLiteral("Overloaded"));
         }},
        {"websocket_event", true, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("eventKind"), QStringLiteral("response.delta"));
             e.insert(QStringLiteral("success"), true);
         }},
        {"compaction", true, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("attributes"),
                      QStringLiteral(R"({"trigger":"auto","pre_tokens":182000,"post_tokens":41000,"duration_ms":5300})"));
         }},
        {"hook_execution_complete", true, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("attributes"),
                      QStringLiteral(R"({"hook_event":"PostToolUse","num_hooks":2,"num_success":2,"total_duration_ms":44})"));
         }},
        {"subagent_completed", true, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("attributes"),
                      QStringLiteral(R"({"agent_type":"Explore","total_tool_uses":9,"total_tokens":31000,"duration_ms":48000})"));
         }},
        {"api_refusal", true, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("attributes"), QStringLiteral(R"({"category":"cyber"})"));
         }},
        {"permission_mode_changed", true, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("attributes"), QStringLiteral(R"({"from_mode":"default","to_mode":"acceptEdits"})"));
         }},
        {"turn_cost", true, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("attributes"), QStringLiteral(R"({"usage.estimated_usd":0.084})"));
         }},
        {"future_telemetry_event", true, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("attributes"), QStringLiteral(R"({"alpha":"one","beta":2})"));
         }},
    };
}

// Before the first prompt: the session's set-up, without prompt ids.
std::vector<EventSpec> setupEvents()
{
    // Four events, appended once with turn 0 before turn 1; because prompted is false, they carry
    // no promptId.
    return {
        {"startup_phase", false, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("attributes"), QStringLiteral(R"({"startup.phase":"init","startup.status":"ok"})"));
         }},
        {"mcp_server_connection", false, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("attributes"), QStringLiteral(R"({"server_name":"github","status":"connected"})"));
             e.insert(QStringLiteral("mcpServers"), QJsonArray{QStringLiteral("github"), QStringLiteral("linear")});
         }},
        {"conversation_starts", false, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("provider"), QStringLiteral("openai"));
             e.insert(QStringLiteral("slug"), QStringLiteral("gpt-5-codex"));
             e.insert(QStringLiteral("reasoningEffort"), QStringLiteral("high"));
         }},
        {"websocket_connect", false, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("attributes"), QStringLiteral(R"({"endpoint":"wss://api.example.test/v1/responses"})"));
             e.insert(QStringLiteral("statusCode"), 101);
         }},
    };
}

// A system-message turn: an injected prompt and what followed, without prompt ids.
std::vector<EventSpec> systemTurn()
{
    // Two events placed ahead of the regular events on every sixth turn; they carry no promptId,
    // but fill still gets the turn, so turn 6's api_request has input 1506.
    return {
        {"injected_prompt", false, [](QJsonObject &e, qsizetype) {
             e.insert(QStringLiteral("prompt"),
                      QStringLiteral("<system-reminder>The context was compacted; continue the task.</system-reminder>"));
         }},
        {"api_request", false, [](QJsonObject &e, qsizetype turn) { tokens(e, 1500 + turn, 300, 9000, 0.021); }},
    };
}

QJsonArray longSessionEdges(const QJsonObject &templateEdge)
{
    QJsonArray edges;
    const QDateTime start = QDateTime::fromString(QString::fromLatin1(kLongSessionStart), Qt::ISODateWithMs);
    const std::vector<EventSpec> extras = rotatingExtras();
    // The position i is read before the append, so id, eventId, sequence and timestamp all follow
    // the order: i = 0 gives id 7520001, sequence 1 and the start time; i = 339 gives id 7520340,
    // sequence 340 and start + 2203500 ms.
    auto append = [&](const EventSpec &spec, qsizetype turn) {
        const qsizetype i = edges.size();
        QJsonObject edge = blankEdge(templateEdge);
        edge.insert(QStringLiteral("id"), kLongSessionFirstId + i);
        // The eventId ends in i as twelve zero-padded digits, so no two events in the session
        // share an eventId.
        edge.insert(QStringLiteral("eventId"), QStringLiteral("5e1f0c2a-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')));
        edge.insert(QStringLiteral("eventType"), text(spec.type));
        edge.insert(QStringLiteral("eventName"), QStringLiteral("claude_code.") + text(spec.type));
        edge.insert(QStringLiteral("clientType"), QStringLiteral("claude_code"));
        edge.insert(QStringLiteral("timestamp"), start.addMSecs(i * 6500).toString(Qt::ISODateWithMs));
        edge.insert(QStringLiteral("sequence"), i + 1);
        // Setup and system events skip this step, so their promptId stays null from blankEdge.
        if (spec.prompted)
            edge.insert(QStringLiteral("promptId"), QStringLiteral("long-prompt-%1").arg(turn));
        // fill runs after the common fields, so the kind's own fields are added last.
        spec.fill(edge, turn);
        edges.append(edge);
    };
    for (const EventSpec &spec : setupEvents())
        append(spec, 0);
    // Counting: 4 setup events, 11 per turn, and 2 more on turns 6, 12 and so on. After turn 29
    // there are 331 events; turn 30 adds 13 to reach 344, and the loop stops.
    for (qsizetype turn = 1; edges.size() < kLongSessionEventCount; ++turn) {
        if (turn % 6 == 0) {
            for (const EventSpec &spec : systemTurn())
                append(spec, turn);
        }
        for (const EventSpec &spec : regularTurn())
            append(spec, turn);
        append(extras[std::size_t(turn) % extras.size()], turn);
    }
    // Drops the four events over the count, so the session ends inside turn 30 at its
    // sandbox_outcome, without that turn's last tool_result, sse_event, assistant_response or
    // extra.
    while (edges.size() > kLongSessionEventCount)
        edges.removeLast();
    return edges;
}

// Event i of a generated session: a prompt every tenth event, API requests between.
QJsonObject generatedEdge(const QJsonObject &templateEdge, qsizetype i)
{
    // The start time is fixed, so a given index always yields the same timestamp: start + 3 s per
    // event.
    const QDateTime start(QDate(2026, 12, 12), QTime(9, 0), Qt::UTC);
    // Ten events share a turn: i = 23 is turn 2, an api_request with id 9100024, eventId gen-23,
    // sequence 24 and time start + 69 s, while i = 20 is that turn's user_prompt.
    const qsizetype turn = i / 10;
    QJsonObject edge = blankEdge(templateEdge);
    const bool prompt = i % 10 == 0;
    const QString type = prompt ? QStringLiteral("user_prompt") : QStringLiteral("api_request");
    edge.insert(QStringLiteral("id"), kGeneratedFirstId + i);
    edge.insert(QStringLiteral("eventId"), QStringLiteral("gen-%1").arg(i));
    edge.insert(QStringLiteral("eventType"), type);
    edge.insert(QStringLiteral("eventName"), QStringLiteral("claude_code.") + type);
    edge.insert(QStringLiteral("clientType"), QStringLiteral("claude_code"));
    edge.insert(QStringLiteral("timestamp"), start.addSecs(i * 3).toString(Qt::ISODateWithMs));
    edge.insert(QStringLiteral("sequence"), i + 1);
    // Unlike in the long session, every event here, the prompt included, carries its turn's
    // promptId.
    edge.insert(QStringLiteral("promptId"), QStringLiteral("generated-prompt-%1").arg(turn));
    if (prompt)
        edge.insert(QStringLiteral("prompt"), QStringLiteral("Generated prompt %1").arg(turn));
    else
        tokens(edge, 100, 10, 0, 0.001);
    return edge;
}

QJsonObject answer(const QJsonObject &fixture, QJsonObject session)
{
    // An empty session becomes JSON null, which is how unknown or badly formed ids are answered.
    QJsonObject otel{{QStringLiteral("__typename"), QStringLiteral("AICodeOtelSummary")},
                     {QStringLiteral("session"), session.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(session)}};
    // The fixture's other fetchUser fields are kept; only aiCodeOtel is replaced.
    QJsonObject user = object(object(fixture, "data"), "fetchUser");
    user.insert(QStringLiteral("aiCodeOtel"), otel);
    return ServiceDoubleHandlers::dataAnswer(QStringLiteral("fetchUser"), user);
}

QJsonObject withEvents(QJsonObject session, const QJsonArray &page, qint64 total)
{
    // Keeps the fixture's other events fields and overwrites only edges and totalCount, so
    // totalCount describes the whole session while edges holds one page.
    QJsonObject events = object(session, "events");
    events.insert(QStringLiteral("edges"), page);
    events.insert(QStringLiteral("totalCount"), total);
    session.insert(QStringLiteral("events"), events);
    return session;
}

const ServiceDoubleHandlers::Registration timeline(kOperation, [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonObject fixture = call.service.fixture(call.operationName);
    const QJsonObject today = sessionOf(fixture);
    const QJsonArray todayEdges = object(today, "events").value(QStringLiteral("edges")).toArray();
    // Without a fixture session holding at least one edge there is no template for made-up events,
    // so the handler returns std::nullopt instead of an answer.
    if (today.isEmpty() || todayEdges.isEmpty())
        return std::nullopt;
    // The first fixture edge fixes the field set of every long and generated event.
    const QJsonObject templateEdge = todayEdges.first().toObject();

    const QString sessionId = call.variables.value(QStringLiteral("sessionId")).toString();
    const QJsonObject pagination = call.variables.value(QStringLiteral("pagination")).toObject();
    // A negative or missing offset or limit becomes 0; with no pagination at all, the page is
    // empty while totalCount still reports the session's size.
    const qint64 offset = std::max<qint64>(pagination.value(QStringLiteral("offset")).toInteger(), 0);
    const qint64 limit = std::max<qint64>(pagination.value(QStringLiteral("limit")).toInteger(), 0);

    QJsonObject session = today;
    qint64 total = 0;
    QJsonArray page;
    // Today's session pages the fixture's own edges unchanged: offset 2 and limit 5 on 4 edges
    // yields edges 2 and 3, with totalCount 4.
    if (sessionId == today.value(QStringLiteral("sessionId")).toString()) {
        total = todayEdges.size();
        for (qint64 i = offset; i < std::min(total, offset + limit); ++i)
            page.append(todayEdges.at(i));
    } else if (sessionId == QLatin1String(kLongSessionId)) {
        // The session is rebuilt in full on each request and then sliced: offset 300 and limit 100
        // give events 300 to 339, 40 in all, with totalCount 340.
        const QJsonArray all = longSessionEdges(templateEdge);
        total = all.size();
        for (qint64 i = offset; i < std::min(total, offset + limit); ++i)
            page.append(all.at(i));
        // The other session fields come from today's session; only id and startTime are replaced.
        session.insert(QStringLiteral("id"), QStringLiteral("6a1d4c9e0b7f3a2e5d8c1b40"));
        session.insert(QStringLiteral("startTime"), QString::fromLatin1(kLongSessionStart));
    } else if (sessionId.startsWith(QLatin1String(kGeneratedPrefix))) {
        bool ok = false;
        // The text after the prefix is the count: "generated-25" gives 25 events, while
        // "generated-abc" or a negative count is answered with a null session.
        total = sessionId.mid(qsizetype(qstrlen(kGeneratedPrefix))).toLongLong(&ok);
        if (!ok || total < 0)
            return answer(fixture, {});
        // Each row is built from its index alone, so even a large count costs only the page that
        // was asked for.
        for (qint64 i = offset; i < std::min(total, offset + limit); ++i)
            page.append(generatedEdge(templateEdge, i));
        session.insert(QStringLiteral("id"), sessionId);
        session.insert(QStringLiteral("startTime"), QStringLiteral("2026-12-12T09:00:00.000Z"));
    } else {
        return answer(fixture, {});
    }
    // The requested id is echoed back, which replaces the fixture's sessionId for the long and
    // generated sessions.
    session.insert(QStringLiteral("sessionId"), sessionId);
    return answer(fixture, withEvents(session, page, total));
});

} // namespace
} // namespace TimelineHandlers
