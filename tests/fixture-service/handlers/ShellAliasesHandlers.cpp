// The shell aliases' answers of the service double: FetchUserShellAliases serves 250 aliases
// (the fixture's twelve, then generated ones with smaller ids) by "pagination.lastId" (aliases
// with a smaller id) and "pagination.limit", reporting all 250 as "count"; DisableShellAlias
// marks the alias "INACTIVE" in the state it shares with the query ("shellAliases": the
// disabled ids under "disabled").

#include "BuiltInHandlers.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <limits>

namespace {

// Builds each alias query's list from the fixture's edges, followed by kGeneratedCount synthesized
// aliases, and then cuts one page from it. The disable mutation only records ids in the state, and
// the fetch applies them on every later query. Generated ids count down from kFirstGeneratedId, so
// a page that ends at id n continues when the next query passes n as lastId.
constexpr int kGeneratedCount = 238;
constexpr qint64 kFirstGeneratedId = 739;

// Six shapes, picked in turn by index modulo 6, so index 7 reuses the second shape.
constexpr std::array<std::array<const char *, 3>, 6> kGenerated = {{
    {"gco", "git checkout", "zsh"},
    {"dps", "docker ps --format 'table {{.Names}}\\t{{.Status}}'", "zsh"},
    {"kgp", "kubectl get pods", "fish"},
    {"ta", "tmux attach -t", "bash"},
    {"café", "open -a 'Café Notes'", "zsh"},
    {"up", "cd ..", "fish"},
}};

// Derives every field from the index alone, so repeated queries give identical aliases. For index
// 7 the shape is 1, the id is 732 and the key is "dps7". It has a location (7 % 3 = 1), a
// description (7 % 7 = 0), ACTIVE status (7 % 5 = 2), a null country (7 % 4 = 3) and a cliVersion
// (odd). Both timestamps step back 3600 per index.
QJsonObject generatedAlias(int index)
{
    const auto &shape = kGenerated[std::size_t(index) % kGenerated.size()];
    // Index 0 gives 739 and index 237 gives 502, so generated ids are distinct and strictly
    // falling.
    const qint64 id = kFirstGeneratedId - index;
    return QJsonObject{
        {"__typename", "ShellAlias"},
        {"id", id},
        {"mappingKey", QStringLiteral("%1%2").arg(QString::fromUtf8(shape[0])).arg(index)},
        {"mappingValue", QString::fromUtf8(shape[1])},
        {"shellType", QString::fromUtf8(shape[2])},
        {"location", index % 3 ? QJsonValue(QStringLiteral("/home/maya/.config/aliases")) : QJsonValue(QJsonValue::Null)},
        {"description", index % 7 == 0 ? QJsonValue(QStringLiteral("Generated for the list's later pages"))
                                        : QJsonValue(QJsonValue::Null)},
        {"type", "string"},
        {"status", index % 5 == 4 ? "INACTIVE" : "ACTIVE"},
        {"country", index % 4 == 0 ? QJsonValue(QStringLiteral("PT")) : QJsonValue(QJsonValue::Null)},
        {"cliVersion", index % 2 ? QJsonValue(QStringLiteral("0.24.1")) : QJsonValue(QJsonValue::Null)},
        {"createdAt", 1750000000.0 - index * 3600.0},
        {"updatedAt", 1780000000.0 - index * 3600.0},
        {"host", QJsonObject{{"__typename", "Host"}, {"id", 302}, {"hostname", "build-box"}}},
    };
}

const ServiceDoubleHandlers::Registration fetchAliases("FetchUserShellAliases", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    QJsonObject body = call.service.fixture(call.operationName);
    QJsonObject user = body.value("data").toObject().value("fetchUser").toObject();
    QJsonObject aliases = user.value("shellAliases").toObject();
    QJsonArray all = aliases.value("edges").toArray();
    // Generated aliases always come after the fixture's edges, and the paging below keeps this
    // array order.
    for (int index = 0; index < kGeneratedCount; ++index)
        all.append(generatedAlias(index));

    const QJsonObject pagination = call.variables.value("pagination").toObject();
    // Without a lastId the cursor is the largest qint32, so every smaller id qualifies. Without a
    // limit, at most 100 edges are returned.
    const qint64 lastId = pagination.value("lastId").toInteger(std::numeric_limits<qint32>::max());
    const qint64 limit = pagination.value("limit").toInteger(100);
    const QJsonArray disabled = call.state.value("disabled").toArray();
    QJsonArray edges;
    for (const QJsonValue &value : all) {
        QJsonObject edge = value.toObject();
        // Uses continue rather than break, so the page is the first `limit` aliases in array order
        // whose id is below lastId. With lastId 600, the generated aliases alone give ids 599 down
        // to 502, which is 98 edges.
        if (edge.value("id").toInteger() >= lastId || edges.size() >= limit)
            continue;
        // A disabled id shows INACTIVE even when its generated status was ACTIVE. Nothing ever
        // turns an alias back to ACTIVE.
        if (disabled.contains(edge.value("id")))
            edge.insert("status", "INACTIVE");
        edges.append(edge);
    }
    aliases.insert("edges", edges);
    // The count is the whole list's size, unaffected by the page, the cursor or the disabled ids.
    aliases.insert("count", all.size());
    user.insert("shellAliases", aliases);
    return ServiceDoubleHandlers::dataAnswer("fetchUser", user);
}, "shellAliases");

const ServiceDoubleHandlers::Registration disableAlias("DisableShellAlias", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    QJsonArray disabled = call.state.value("disabled").toArray();
    // The id is appended without checking that such an alias exists, and repeats are kept. A
    // duplicate does not change what the fetch's contains() finds.
    disabled.append(call.variables.value("id").toInteger());
    call.state.insert("disabled", disabled);
    return ServiceDoubleHandlers::dataAnswer("disableShellAlias", true);
}, "shellAliases");

} // namespace
