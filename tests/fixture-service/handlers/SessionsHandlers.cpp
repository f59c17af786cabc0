// The coding-agent answers of the service double. FetchCodingAgentSessions and FetchUserPrompts
// page a longer list made from their fixtures (120 sessions, 75 prompt sessions) and
// FetchCodingAgentProjects one of 800 projects: each answers the slice that "pagination" names
// with the full totalCount, after filtering by the filter's clientType, projectId, host, pwd
// and prompt and sorting by orderBy. FetchCodingAgentProject answers by projectId, with null
// for an unknown project. FetchCodingAgentSession answers by sessionId: the fixture's session,
// every session of the list (the fixture's detail under the list's id, title, times and
// figures), the timeline's own sessions, an archived session without a summary, and one whose
// cards carry what links and paths may hold; null for any other id.

#include "BuiltInHandlers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

// Grows small fixtures into long, stable lists and answers searches over them. extendedEdges turns
// the fixture's sessions into week-shifted copies and projectList derives 800 projects; both are
// built on first use and cached in the call's state, so later codingAgent calls see the same ids.
// searchAnswer filters with admits, sorts with sortKey and slices a page, and withConnection
// writes the result back into the fixture body. The session detail and project answers look up
// rows of those same cached lists, so an id taken from a list answer can be fetched afterwards.
constexpr qsizetype kSessionCount = 120;
constexpr qsizetype kPromptSessionCount = 75;
constexpr qsizetype kProjectCount = 800;
constexpr qint64 kWeekMilliseconds = 7 * 86400000LL;

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

QJsonObject object(const QJsonObject &parent, const char *key)
{
    return parent.value(QLatin1String(key)).toObject();
}

// Base64 of the UTF-8 text "host:path". projectList gives projects this id, and admits recomputes
// it from a session's machineName and pwd. So a project's id selects the sessions on that host and
// path.
QString projectIdOf(const QString &host, const QString &path)
{
    return QString::fromLatin1((host + QLatin1Char(':') + path).toUtf8().toBase64());
}

// Moves an ISO time back by whole weeks and writes it as UTC with milliseconds. Text that does not
// parse, including an empty string, is returned unchanged.
QString shiftedTime(const QString &iso, qint64 weeks)
{
    QDateTime time = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!time.isValid())
        return iso;
    return time.addMSecs(-weeks * kWeekMilliseconds).toUTC().toString(Qt::ISODateWithMs);
}

// The fixture's edges followed by copies moved back a week at a time, under new ids, until
// there are `count`.
QJsonArray extendedEdges(const QJsonArray &edges, qsizetype count)
{
    QJsonArray all;
    // The loop cycles through the fixture edges, and weeks counts completed cycles. With 4 fixture
    // edges, i = 5 is edges[1] again with weeks 1, so its ids get "-w1" and its times move back 7
    // days. An empty fixture ends the loop at once and gives an empty list.
    for (qsizetype i = 0; !edges.isEmpty() && all.size() < count; ++i) {
        QJsonObject edge = edges.at(i % edges.size()).toObject();
        const qint64 weeks = i / edges.size();
        if (weeks > 0) {
            const QString suffix = QStringLiteral("-w%1").arg(weeks);
            edge.insert(QStringLiteral("id"), text(edge, "id") + suffix);
            edge.insert(QStringLiteral("sessionId"), text(edge, "sessionId") + suffix);
            for (const char *key : {"startTime", "endTime"}) {
                if (edge.contains(QLatin1String(key)))
                    edge.insert(QLatin1String(key), shiftedTime(text(edge, key), weeks));
            }
            QJsonArray prompts;
            for (const QJsonValue &value : edge.value(QStringLiteral("prompts")).toArray()) {
                QJsonObject prompt = value.toObject();
                // Prompt ids are numeric, so instead of the suffix each week's copies are offset
                // by 100000 per week.
                prompt.insert(QStringLiteral("id"), prompt.value(QStringLiteral("id")).toInteger() + weeks * 100000);
                prompt.insert(QStringLiteral("timestamp"), shiftedTime(text(prompt, "timestamp"), weeks));
                prompts.append(prompt);
            }
            // Only an edge that already had prompts gets the rebuilt array, so edges without the
            // field stay without it.
            if (edge.contains(QStringLiteral("prompts")))
                edge.insert(QStringLiteral("prompts"), prompts);
        }
        all.append(edge);
    }
    return all;
}

// The row's own clientType wins, and otherwise its summary's is used. A row with neither gives an
// empty string, which no non-empty filter matches.
QString clientTypeOf(const QJsonObject &edge)
{
    if (edge.contains(QStringLiteral("clientType")))
        return text(edge, "clientType");
    return text(object(edge, "summary"), "clientType");
}

// Case-insensitive substring search over the summary's title and description and every prompt's
// text; the row matches when any of them contains the needle.
bool promptMatches(const QJsonObject &edge, const QString &needle)
{
    const QJsonObject summary = object(edge, "summary");
    QStringList haystack{text(summary, "title"), text(summary, "description")};
    for (const QJsonValue &prompt : edge.value(QStringLiteral("prompts")).toArray())
        haystack << text(prompt.toObject(), "prompt");
    return std::any_of(haystack.begin(), haystack.end(),
                       [&](const QString &value) { return value.contains(needle, Qt::CaseInsensitive); });
}

// Every non-empty filter field must hold. clientType, projectId and host must match exactly, pwd
// must appear as a case-sensitive substring, and prompt is checked through promptMatches. An empty
// filter admits every row.
bool admits(const QJsonObject &filter, const QJsonObject &edge)
{
    auto wanted = [&](const char *key) { return filter.value(QLatin1String(key)).toString(); };
    if (!wanted("clientType").isEmpty() && clientTypeOf(edge) != wanted("clientType"))
        return false;
    if (!wanted("projectId").isEmpty()
        && projectIdOf(text(edge, "machineName"), text(edge, "pwd")) != wanted("projectId"))
        return false;
    if (!wanted("host").isEmpty() && text(edge, "machineName") != wanted("host"))
        return false;
    if (!wanted("pwd").isEmpty() && !text(edge, "pwd").contains(wanted("pwd")))
        return false;
    return wanted("prompt").isEmpty() || promptMatches(edge, wanted("prompt"));
}

double durationOf(const QJsonObject &edge)
{
    // Gives the milliseconds from start to end. Qt's msecsTo returns 0 when either time is
    // invalid, so such rows sort as zero-length.
    const QDateTime start = QDateTime::fromString(text(edge, "startTime"), Qt::ISODateWithMs);
    const QDateTime end = QDateTime::fromString(text(edge, "endTime"), Qt::ISODateWithMs);
    return double(start.msecsTo(end));
}

double sortKey(const QJsonObject &edge, const QString &field)
{
    // COST, TOKENS and DURATION pick their figure. Any other field, including START_TIME and an
    // empty one, sorts by start time.
    if (field == QLatin1String("COST"))
        return edge.value(QStringLiteral("totalCost")).toDouble();
    if (field == QLatin1String("TOKENS"))
        return edge.value(QStringLiteral("totalTokens")).toDouble();
    if (field == QLatin1String("DURATION"))
        return durationOf(edge);
    return double(QDateTime::fromString(text(edge, "startTime"), Qt::ISODateWithMs).toMSecsSinceEpoch());
}

// The admitted edges in the order asked for (newest first by default), then the page.
QJsonObject searchAnswer(const QJsonArray &all, const QJsonObject &variables, QJsonObject connection)
{
    const QJsonObject filter = object(variables, "filter");
    const QJsonObject orderBy = object(variables, "orderBy");
    // Without orderBy the field is START_TIME and the order is descending, since only "ASC" turns
    // ascending on.
    const QString field = orderBy.isEmpty() ? QStringLiteral("START_TIME") : text(orderBy, "field");
    const bool ascending = text(orderBy, "direction") == QLatin1String("ASC");
    std::vector<QJsonObject> admitted;
    for (const QJsonValue &value : all) {
        if (admits(filter, value.toObject()))
            admitted.push_back(value.toObject());
    }
    // stable_sort keeps list order among equal keys, so ties such as equal costs page the same way
    // on every call.
    std::stable_sort(admitted.begin(), admitted.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        return ascending ? sortKey(a, field) < sortKey(b, field) : sortKey(a, field) > sortKey(b, field);
    });
    const QJsonObject pagination = object(variables, "pagination");
    const qint64 offset = pagination.value(QStringLiteral("offset")).toInteger();
    // A missing offset or limit reads as 0, so a request without a limit gets an empty page while
    // totalCount still counts every admitted row.
    const qint64 limit = pagination.value(QStringLiteral("limit")).toInteger();
    QJsonArray page;
    qint64 prompts = 0;
    for (qint64 i = 0; i < qint64(admitted.size()); ++i) {
        // promptsCount sums the prompts of all admitted rows, not only the page's. It is written
        // only when the fixture's connection has that field, so the answer keeps its selected
        // shape.
        prompts += admitted[std::size_t(i)].value(QStringLiteral("prompts")).toArray().size();
        if (i >= offset && i < offset + limit)
            page.append(admitted[std::size_t(i)]);
    }
    connection.insert(QStringLiteral("edges"), page);
    connection.insert(QStringLiteral("totalCount"), qint64(admitted.size()));
    if (connection.contains(QStringLiteral("promptsCount")))
        connection.insert(QStringLiteral("promptsCount"), prompts);
    return connection;
}

// Replaces fetchUser.aiCodeOtel.<field> of a fixture body.
QJsonObject withConnection(QJsonObject body, const char *field, const QJsonValue &connection)
{
    // QJsonObject values are copies, so after the change each level is written back into its
    // parent, all the way up to the body.
    QJsonObject data = object(body, "data");
    QJsonObject user = object(data, "fetchUser");
    QJsonObject otel = object(user, "aiCodeOtel");
    otel.insert(QLatin1String(field), connection);
    user.insert(QStringLiteral("aiCodeOtel"), otel);
    data.insert(QStringLiteral("fetchUser"), user);
    body.insert(QStringLiteral("data"), data);
    return body;
}

QJsonArray fixtureEdges(const QJsonObject &body, const char *field)
{
    return object(object(object(object(body, "data"), "fetchUser"), "aiCodeOtel"), field)
        .value(QStringLiteral("edges"))
        .toArray();
}

// The session list, built once per double and kept in the feature's state.
QJsonArray sessionList(ServiceDouble::OperationCall &call)
{
    // Built by whichever call needs it first and kept in state under "sessions", so the 120 rows
    // and their suffixed ids stay the same for every later list, detail and project call.
    if (!call.state.contains(QStringLiteral("sessions")))
        call.state.insert(QStringLiteral("sessions"),
                          extendedEdges(fixtureEdges(call.service.fixture(QStringLiteral("FetchCodingAgentSessions")),
                                                     "sessionSearch"),
                                        kSessionCount));
    return call.state.value(QStringLiteral("sessions")).toArray();
}

QJsonArray projectList(ServiceDouble::OperationCall &call)
{
    if (call.state.contains(QStringLiteral("projects")))
        return call.state.value(QStringLiteral("projects")).toArray();
    QJsonArray projects;
    // Every project is named by the identifier of its host and path, as the service names them.
    for (const QJsonValue &value : fixtureEdges(call.service.fixture(QStringLiteral("FetchCodingAgentProjects")), "projects")) {
        QJsonObject project = value.toObject();
        project.insert(QStringLiteral("id"), projectIdOf(text(project, "host"), text(project, "pwd")));
        projects.append(project);
    }
    // Projects beyond the fixture's are copies of its first project. With no fixture projects the
    // copies start from an empty object and carry only the fields set below.
    const QJsonObject model = projects.isEmpty() ? QJsonObject() : projects.first().toObject();
    for (qsizetype i = projects.size(); i < kProjectCount; ++i) {
        QJsonObject project = model;
        // For i = 25: host devbox-04, a path ending in project-025, sessionCount 13 (25 % 13 + 1),
        // and an endTime 2 weeks before the model's (25 / 20 + 1). Hosts cycle through seven
        // names, and sessionCount stays within 1 to 13.
        const QString host = QStringLiteral("devbox-%1").arg(i % 7, 2, 10, QLatin1Char('0'));
        const QString path = QStringLiteral("/home/maya/work/project-%1").arg(i, 3, 10, QLatin1Char('0'));
        project.insert(QStringLiteral("id"), projectIdOf(host, path));
        project.insert(QStringLiteral("host"), host);
        project.insert(QStringLiteral("pwd"), path);
        project.insert(QStringLiteral("sessionCount"), qint64(i % 13 + 1));
        project.insert(QStringLiteral("endTime"), shiftedTime(text(model, "endTime"), i / 20 + 1));
        projects.append(project);
    }
    call.state.insert(QStringLiteral("projects"), projects);
    return projects;
}

const ServiceDoubleHandlers::Registration fetchSessions(
    "FetchCodingAgentSessions",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonObject body = call.service.fixture(call.operationName);
        const QJsonObject connection = object(object(object(object(body, "data"), "fetchUser"), "aiCodeOtel"),
                                              "sessionSearch");
        // The fixture connection's other fields stay as they are; searchAnswer replaces only
        // edges, totalCount and, where present, promptsCount.
        return withConnection(body, "sessionSearch", searchAnswer(sessionList(call), call.variables, connection));
    },
    "codingAgent");

// Sessions of the detail answer beyond the list.
constexpr auto kArchivedSession = "9d1f6e2a-7c4b-4e8a-b3d5-0a1c2e3f4b5d";
constexpr auto kCardsSession = "3e8b1c7d-52fa-4d09-9a61-c4b2f0e7d813";
constexpr auto kLongTimelineSession = "c4a8e2f1-6b3d-4e9a-8f70-2d5b9c1e7a34";

QJsonObject sessionOf(const QJsonObject &body)
{
    return object(object(object(body, "data"), "fetchUser"), "aiCodeOtel").value(QStringLiteral("session")).toObject();
}

// The detail of a session of the list: the fixture's detail with the list row's own facts.
QJsonObject detailFromRow(QJsonObject session, const QJsonObject &row)
{
    // The list row's identity, agent, times and totals replace the fixture detail's, and any field
    // the row lacks keeps the fixture's value. The summary's title and description and the
    // metadata's pwd and machineName follow the same rule.
    for (const char *key : {"id", "sessionId", "clientType", "startTime", "endTime", "totalCost", "totalTokens"}) {
        if (row.contains(QLatin1String(key)))
            session.insert(QLatin1String(key), row.value(QLatin1String(key)));
    }
    QJsonObject summary = object(session, "summary");
    const QJsonObject rowSummary = object(row, "summary");
    for (const char *key : {"title", "description"}) {
        if (rowSummary.contains(QLatin1String(key)))
            summary.insert(QLatin1String(key), rowSummary.value(QLatin1String(key)));
    }
    session.insert(QStringLiteral("summary"), summary);
    QJsonObject metadata = object(session, "metadata");
    if (row.contains(QStringLiteral("pwd")))
        metadata.insert(QStringLiteral("pwd"), row.value(QStringLiteral("pwd")));
    if (row.contains(QStringLiteral("machineName")))
        metadata.insert(QStringLiteral("machineName"), row.value(QStringLiteral("machineName")));
    session.insert(QStringLiteral("metadata"), metadata);
    return session;
}

// The fixture detail marked archived, with null title, description and summary text, no edited
// files and a QUOTA_EXCEEDED skip reason.
QJsonObject archivedSession(QJsonObject session)
{
    session.insert(QStringLiteral("id"), QStringLiteral("archived-detail"));
    session.insert(QStringLiteral("sessionId"), QLatin1String(kArchivedSession));
    session.insert(QStringLiteral("isArchived"), true);
    session.insert(QStringLiteral("summary"),
                   QJsonObject{{QStringLiteral("__typename"), QStringLiteral("CCSessionSummary")},
                               {QStringLiteral("title"), QJsonValue::Null},
                               {QStringLiteral("description"), QJsonValue::Null},
                               {QStringLiteral("summary"), QJsonValue::Null},
                               {QStringLiteral("filesEdited"), QJsonArray()},
                               {QStringLiteral("skipReason"), QStringLiteral("QUOTA_EXCEEDED")}});
    return session;
}

// Markdown with a link that is not a web link, eight edited files, a pull request whose URL is
// no web address and a repository written without a scheme.
QJsonObject cardsSession(QJsonObject session)
{
    session.insert(QStringLiteral("id"), QStringLiteral("cards-detail"));
    session.insert(QStringLiteral("sessionId"), QLatin1String(kCardsSession));
    QJsonObject summary = object(session, "summary");
    summary.insert(QStringLiteral("title"), QStringLiteral("Harden the share sheet"));
    summary.insert(QStringLiteral("summary"),
                   QStringLiteral("Moved the **save** path to `QSaveFile`; see [the notes](javascript:alert(1)) and "
                                  "[the docs](https://orvella.dev/docs).\n\n- list items stay as typed"));
    QJsonArray files;
    for (int i = 1; i <= 8; ++i)
        files.append(QStringLiteral("src/share/file%1.cpp").arg(i));
    summary.insert(QStringLiteral("filesEdited"), files);
    session.insert(QStringLiteral("summary"), summary);
    session.insert(QStringLiteral("pullRequests"),
                   QJsonArray{QJsonObject{{QStringLiteral("__typename"), QStringLiteral("AICodeSessionPullRequest")},
                                          {QStringLiteral("url"), QStringLiteral("file:///etc/passwd")},
                                          {QStringLiteral("repository"), QStringLiteral("orvella/desktop")},
                                          {QStringLiteral("number"), 42},
                                          {QStringLiteral("createdAt"), text(session, "startTime")}}});
    QJsonObject metadata = object(session, "metadata");
    metadata.insert(QStringLiteral("repository"), QStringLiteral("github.com/orvella/desktop"));
    session.insert(QStringLiteral("metadata"), metadata);
    return session;
}

const ServiceDoubleHandlers::Registration fetchSession(
    "FetchCodingAgentSession",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonObject body = call.service.fixture(call.operationName);
        const QJsonObject fixtureSession = sessionOf(body);
        const QString requested = call.variables.value(QStringLiteral("sessionId")).toString();
        QJsonValue answer = QJsonValue::Null;
        // Checked in this order: the fixture's own session id first, so a list row sharing that id
        // still gets the fixture detail unchanged. Then come the two built sessions, then the
        // long-timeline id or any id starting with "generated-", which get the fixture detail
        // under the requested id. Last is a scan of the cached list, and any other id leaves the
        // session null.
        if (requested == text(fixtureSession, "sessionId")) {
            answer = fixtureSession;
        } else if (requested == QLatin1String(kArchivedSession)) {
            answer = archivedSession(fixtureSession);
        } else if (requested == QLatin1String(kCardsSession)) {
            answer = cardsSession(fixtureSession);
        } else if (requested == QLatin1String(kLongTimelineSession) || requested.startsWith(QStringLiteral("generated-"))) {
            QJsonObject session = fixtureSession;
            session.insert(QStringLiteral("sessionId"), requested);
            answer = session;
        } else {
            // The list is built here if no earlier call built it, so a detail request works even
            // before any list request.
            for (const QJsonValue &row : sessionList(call)) {
                if (text(row.toObject(), "sessionId") == requested) {
                    answer = detailFromRow(fixtureSession, row.toObject());
                    break;
                }
            }
        }
        return withConnection(body, "session", answer);
    },
    "codingAgent");

const ServiceDoubleHandlers::Registration fetchPrompts(
    "FetchUserPrompts",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonObject body = call.service.fixture(call.operationName);
        // The prompts' list has its own cache of 75 rows, built from FetchUserPrompts' fixture and
        // kept apart from the sessions' list. It goes through the same filtering, sorting and
        // paging in searchAnswer.
        if (!call.state.contains(QStringLiteral("promptSessions")))
            call.state.insert(QStringLiteral("promptSessions"),
                              extendedEdges(fixtureEdges(body, "sessionSearch"), kPromptSessionCount));
        const QJsonObject connection = object(object(object(object(body, "data"), "fetchUser"), "aiCodeOtel"),
                                              "sessionSearch");
        return withConnection(body, "sessionSearch",
                              searchAnswer(call.state.value(QStringLiteral("promptSessions")).toArray(),
                                           call.variables, connection));
    },
    "codingAgent");

const ServiceDoubleHandlers::Registration fetchProjects(
    "FetchCodingAgentProjects",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonObject body = call.service.fixture(call.operationName);
        const QJsonArray all = projectList(call);
        // Only the filter's clientType applies to projects. Other filter fields and orderBy are
        // not read, so projects keep projectList's order.
        const QString clientType = text(object(call.variables, "filter"), "clientType");
        const QJsonArray sessions = sessionList(call);
        QJsonArray admitted;
        for (const QJsonValue &value : all) {
            const QJsonObject project = value.toObject();
            // An agent filter keeps the projects that agent has a session in.
            const bool agentMatches = clientType.isEmpty() || std::any_of(sessions.begin(), sessions.end(), [&](const QJsonValue &s) {
                const QJsonObject session = s.toObject();
                // This compares the session's top-level clientType, without clientTypeOf's
                // fallback to the summary, and host and pwd must both equal the project's.
                return text(session, "clientType") == clientType && text(session, "pwd") == text(project, "pwd")
                       && text(session, "machineName") == text(project, "host");
            });
            if (agentMatches)
                admitted.append(project);
        }
        const QJsonObject pagination = object(call.variables, "pagination");
        const qint64 offset = pagination.value(QStringLiteral("offset")).toInteger();
        const qint64 limit = pagination.value(QStringLiteral("limit")).toInteger();
        QJsonObject connection = object(object(object(object(body, "data"), "fetchUser"), "aiCodeOtel"), "projects");
        QJsonArray page;
        // The slice starts at offset and stops at the end of the list or at offset + limit. A
        // missing limit gives an empty page, while totalCount still counts all admitted projects.
        for (qint64 i = offset; i < admitted.size() && i < offset + limit; ++i)
            page.append(admitted.at(i));
        connection.insert(QStringLiteral("edges"), page);
        connection.insert(QStringLiteral("totalCount"), qint64(admitted.size()));
        return withConnection(body, "projects", connection);
    },
    "codingAgent");

const ServiceDoubleHandlers::Registration fetchProject(
    "FetchCodingAgentProject",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        QJsonObject body = call.service.fixture(call.operationName);
        const QString projectId = call.variables.value(QStringLiteral("projectId")).toString();
        const QJsonArray all = projectList(call);
        const auto found = std::find_if(all.begin(), all.end(), [&](const QJsonValue &value) {
            return text(value.toObject(), "id") == projectId;
        });
        // An id outside the cached projects answers a null project, not an error.
        if (found == all.end())
            return withConnection(body, "project", QJsonValue::Null);
        const QJsonObject model = object(object(object(object(body, "data"), "fetchUser"), "aiCodeOtel"), "project");
        QJsonObject project = found->toObject();
        // __typename is taken from the fixture's project, replacing whatever the cached row
        // carried.
        project.insert(QStringLiteral("__typename"), model.value(QStringLiteral("__typename")));
        QJsonObject sessions = object(model, "sessions");
        QJsonArray matching;
        // A project's sessions are the cached rows on the same host and path, in list order.
        // totalCount counts all of them, while the page is capped by sessionsPagination.limit,
        // which reads as 0 when absent.
        for (const QJsonValue &value : sessionList(call)) {
            const QJsonObject session = value.toObject();
            if (text(session, "machineName") == text(project, "host") && text(session, "pwd") == text(project, "pwd"))
                matching.append(session);
        }
        const qint64 limit = object(call.variables, "sessionsPagination").value(QStringLiteral("limit")).toInteger();
        QJsonArray page;
        const QJsonObject edgeModel = object(model, "sessions").value(QStringLiteral("edges")).toArray().first().toObject();
        for (qsizetype i = 0; i < matching.size() && i < limit; ++i) {
            // The project's sessions select less than the list; keep only the selected fields.
            QJsonObject full = matching.at(i).toObject();
            QJsonObject edge;
            // The edge takes exactly the keys of the fixture's first session edge, read from the
            // full row. Its summary is then cut down to __typename and title.
            for (auto it = edgeModel.begin(); it != edgeModel.end(); ++it)
                edge.insert(it.key(), full.value(it.key()));
            QJsonObject summary = object(full, "summary");
            if (!summary.isEmpty())
                edge.insert(QStringLiteral("summary"), QJsonObject{{QStringLiteral("__typename"), summary.value(QStringLiteral("__typename"))},
                                                                   {QStringLiteral("title"), summary.value(QStringLiteral("title"))}});
            page.append(edge);
        }
        sessions.insert(QStringLiteral("edges"), page);
        sessions.insert(QStringLiteral("totalCount"), qint64(matching.size()));
        project.insert(QStringLiteral("sessions"), sessions);
        return withConnection(body, "project", project);
    },
    "codingAgent");

} // namespace
