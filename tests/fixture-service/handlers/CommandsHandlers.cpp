// The command history's answers of the service double. FetchCommands pages a history of 1234
// commands (or as many as setCommandCount asks for) by "lastId" and "limit" (newest first) with the true number of matches as "count",
// and applies the filter's "mainCommand", "hostname", "shell" and "result" lists and its
// "command" text. FetchCommand answers by id, null for an unknown one. ChangeCommandVisibility
// refuses an unknown command and otherwise keeps the level, which FetchCommand reports from then
// on. The history is the extra commands of commands/extra-commands.json (an unknown shell, a
// command line with markup, a command without location or metadata), FetchCommands.json's page,
// then older copies of that page under new ids.

#include "CommandsHandlers.h"

#include "BuiltInHandlers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <atomic>

namespace CommandsHandlers {
namespace {

// Size of the history when setCommandCount was never called.
constexpr qsizetype kCommandCount = 1234;
// Read only when a double first builds its history, so a later setCommandCount leaves histories
// already cached in a state unchanged; atomic so setting and reading it need no lock.
std::atomic<qsizetype> commandCount{kCommandCount};
// The step by which each pass of copies moves "time" and "endTime" back.
constexpr double kWeekMilliseconds = 7 * 86400000.0;
// All three operations register under this key, so they share the cached history and the stored
// share levels.
constexpr auto kStateKey = "commands";

// Read afresh on every call. A missing or unreadable file, or text that is not a JSON object,
// gives an empty object, and with it no extra commands and no "bareDetails".
QJsonObject extraCommands(const ServiceDouble &service)
{
    QFile file(QDir(service.fixtureDirectory()).filePath(QStringLiteral("commands/extra-commands.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonArray buildHistory(const ServiceDouble &service)
{
    // The extra commands come first, so they lead a first page.
    QJsonArray history = extraCommands(service).value(QStringLiteral("edges")).toArray();
    const QJsonArray page = service.fixture(QStringLiteral("FetchCommands"))
                                .value(QStringLiteral("data")).toObject()
                                .value(QStringLiteral("fetchCommands")).toObject()
                                .value(QStringLiteral("edges")).toArray();
    for (const QJsonValue &edge : page)
        history.append(edge);
    // With an empty page there is nothing to copy, and the modulo below could not run; the history
    // is then just the extra commands, whatever the count.
    if (page.isEmpty())
        return history;
    const qsizetype count = commandCount.load();
    // Copies continue three below the page's last id: a last id of 5000 gives 4997, 4994 and so
    // on.
    qint64 nextId = history.last().toObject().value(QStringLiteral("id")).toInteger() - 3;
    // Stops once the history reaches the count; a count at or below the size already reached adds
    // nothing, so the fixtures' entries are never cut.
    for (qsizetype i = 0; history.size() < count; ++i, nextId -= 3) {
        QJsonObject copy = page.at(i % page.size()).toObject();
        // Integer division counts completed passes over the page: with a page of 20, copies 0 to
        // 19 move back one week and copies 20 to 39 move back two.
        const double shift = kWeekMilliseconds * double(i / page.size() + 1);
        copy.insert(QStringLiteral("id"), nextId);
        copy.insert(QStringLiteral("time"), copy.value(QStringLiteral("time")).toDouble() - shift);
        copy.insert(QStringLiteral("endTime"), copy.value(QStringLiteral("endTime")).toDouble() - shift);
        history.append(copy);
    }
    return history;
}

// The history, built once per double and kept in the feature's state.
QJsonArray history(ServiceDouble::OperationCall &call)
{
    // Built on the first call of any of the three operations and stored, so every later call sees
    // the same ids and times.
    if (!call.state.contains(QStringLiteral("history")))
        call.state.insert(QStringLiteral("history"), buildHistory(call.service));
    return call.state.value(QStringLiteral("history")).toArray();
}

std::optional<QJsonObject> commandWithId(ServiceDouble::OperationCall &call, qint64 id)
{
    // Linear search; the first entry with the id wins.
    for (const QJsonValue &edge : history(call)) {
        if (edge.toObject().value(QStringLiteral("id")).toInteger() == id)
            return edge.toObject();
    }
    return std::nullopt;
}

bool listAdmits(const QJsonObject &filter, const QString &key, const QJsonValue &value)
{
    // A missing or empty list admits everything; otherwise the value must equal a member as a JSON
    // value, so the string "1" does not match the number 1.
    const QJsonArray list = filter.value(key).toArray();
    return list.isEmpty() || list.contains(value);
}

bool filterAdmits(const QJsonObject &filter, const QJsonObject &edge)
{
    const QJsonObject host = edge.value(QStringLiteral("host")).toObject();
    // Every list must admit the edge; the hostname is read from the nested "host" object.
    if (!listAdmits(filter, QStringLiteral("mainCommand"), edge.value(QStringLiteral("mainCommand")))
        || !listAdmits(filter, QStringLiteral("hostname"), host.value(QStringLiteral("hostname")))
        || !listAdmits(filter, QStringLiteral("shell"), edge.value(QStringLiteral("shell")))
        || !listAdmits(filter, QStringLiteral("result"), edge.value(QStringLiteral("result"))))
        return false;
    const QString text = filter.value(QStringLiteral("command")).toString();
    // An empty "command" text admits all; otherwise the match is a case-insensitive substring.
    return text.isEmpty() || edge.value(QStringLiteral("command")).toString().contains(text, Qt::CaseInsensitive);
}

QJsonObject errorAnswer(const QString &message)
{
    return QJsonObject{{QStringLiteral("data"), QJsonValue::Null},
                       {QStringLiteral("errors"), QJsonArray{QJsonObject{{QStringLiteral("message"), message}}}}};
}

const ServiceDoubleHandlers::Registration fetchCommands(
    "FetchCommands",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonObject pagination = call.variables.value(QStringLiteral("pagination")).toObject();
        const QJsonObject filter = call.variables.value(QStringLiteral("filter")).toObject();
        // A missing or zero lastId starts at the head of the history.
        const qint64 lastId = pagination.value(QStringLiteral("lastId")).toInteger();
        // A missing limit reads as 0, which gives an empty page with the count still filled in.
        const qint64 limit = pagination.value(QStringLiteral("limit")).toInteger();
        QJsonArray page;
        qint64 count = 0;
        for (const QJsonValue &value : history(call)) {
            const QJsonObject edge = value.toObject();
            if (!filterAdmits(filter, edge))
                continue;
            // Counted before the cursor and the limit are applied, so "count" is the number of all
            // filter matches, not of the page.
            ++count;
            const qint64 id = edge.value(QStringLiteral("id")).toInteger();
            // Takes the first limit matches, in history order, whose id is below lastId: lastId
            // 4997 with limit 2 gives the first two matches with ids below 4997.
            if ((lastId == 0 || id < lastId) && page.size() < limit)
                page.append(edge);
        }
        return ServiceDoubleHandlers::dataAnswer(QStringLiteral("fetchCommands"),
                                                 QJsonObject{{QStringLiteral("__typename"), QStringLiteral("Commands")},
                                                             {QStringLiteral("count"), count},
                                                             {QStringLiteral("edges"), page}});
    },
    kStateKey);

const ServiceDoubleHandlers::Registration fetchCommand(
    "FetchCommand",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const qint64 id = call.variables.value(QStringLiteral("id")).toInteger();
        const std::optional<QJsonObject> edge = commandWithId(call, id);
        // An unknown id answers data.command null rather than an error.
        if (!edge)
            return ServiceDoubleHandlers::dataAnswer(QStringLiteral("command"), QJsonValue::Null);
        // The FetchCommand fixture supplies the detail fields, and every field of the history
        // entry is then written over it, so the entry's id, time and command win.
        QJsonObject command = call.service.fixture(QStringLiteral("FetchCommand"))
                                  .value(QStringLiteral("data")).toObject()
                                  .value(QStringLiteral("command")).toObject();
        for (auto it = edge->begin(); it != edge->end(); ++it)
            command.insert(it.key(), it.value());
        const QJsonArray bare = extraCommands(call.service).value(QStringLiteral("bareDetails")).toArray();
        // Ids named in "bareDetails" lose location and metadata, and no stored share level is
        // applied to them.
        if (bare.contains(QJsonValue(id))) {
            command.insert(QStringLiteral("ipInfo"), QJsonValue::Null);
            command.insert(QStringLiteral("metadata"), QJsonValue::Null);
        } else if (const QJsonValue level = call.state.value(QStringLiteral("levels")).toObject().value(QString::number(id));
                   level.isString()) {
            // Only a level stored as a string is applied; a missing metadata object starts empty
            // and gets just the level.
            QJsonObject metadata = command.value(QStringLiteral("metadata")).toObject();
            metadata.insert(QStringLiteral("shareLevel"), level);
            command.insert(QStringLiteral("metadata"), metadata);
        }
        return ServiceDoubleHandlers::dataAnswer(QStringLiteral("command"), command);
    },
    kStateKey);

const ServiceDoubleHandlers::Registration changeCommandVisibility(
    "ChangeCommandVisibility",
    [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const QJsonObject input = call.variables.value(QStringLiteral("input")).toObject();
        const qint64 id = input.value(QStringLiteral("commandId")).toInteger();
        // The id must be in the history; otherwise nothing is stored.
        if (!commandWithId(call, id))
            return errorAnswer(QStringLiteral("Command not found"));
        // A missing shareLevel reads as an empty string and is stored like any other.
        const QString level = input.value(QStringLiteral("shareLevel")).toString();
        QJsonObject levels = call.state.value(QStringLiteral("levels")).toObject();
        // Keyed by the decimal id, the same key FetchCommand reads; a new level replaces the
        // earlier one.
        levels.insert(QString::number(id), level);
        call.state.insert(QStringLiteral("levels"), levels);
        // The answer is the ChangeCommandVisibility fixture's object, with only shareLevel taken
        // from the input.
        QJsonObject metadata = call.service.fixture(QStringLiteral("ChangeCommandVisibility"))
                                   .value(QStringLiteral("data")).toObject()
                                   .value(QStringLiteral("changeCommandVisibility")).toObject();
        metadata.insert(QStringLiteral("shareLevel"), level);
        return ServiceDoubleHandlers::dataAnswer(QStringLiteral("changeCommandVisibility"), metadata);
    },
    kStateKey);

} // namespace

void setCommandCount(qsizetype count)
{
    // Negative counts become 0, and 0 adds no copies to the fixtures' entries.
    commandCount.store(std::max(count, qsizetype(0)));
}

} // namespace CommandsHandlers
