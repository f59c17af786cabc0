/*
 * Encodes, decodes and hashes MacRoute values. Encoding wraps each case's payload in an object
 * keyed by the case name from caseNames(), whose order matches the variant's alternatives because
 * ordinal() indexes it directly. Decoding finds the one known case key, checks that its value is
 * an object, and builds the case through decodeCase, throwing DecodingError with the key path on
 * any failure. Hashing mixes the ordinal with the payload so equal routes hash alike.
 */
#include "MacRoute.h"

#include "Core/DecodingError.h"
#include "Core/JsonNumber.h"
#include "Core/Overloaded.h"

#include <QHashFunctions>
#include <QJsonValue>

namespace {

const QStringList &caseNames()
{
    // Index i names variant alternative i; a new case needs its name here in the same position, or
    // caseName() and fromJson() would pair names with the wrong alternatives.
    static const QStringList names{
        QStringLiteral("session"),        QStringLiteral("project"),  QStringLiteral("command"),
        QStringLiteral("aiQueryDetail"),  QStringLiteral("virtualInvoice"),
        QStringLiteral("allTeams"),       QStringLiteral("billing"),  QStringLiteral("plans"),
        QStringLiteral("auditLog")};
    return names;
}

QJsonObject payload(const MacRoute::Value &value)
{
    // Cases without fields fall to the generic lambda and encode as an empty object, so plans
    // becomes {"plans": {}}.
    return std::visit(
        Overloaded{
            [](const MacRoute::Session &s) {
                QJsonObject o{{QStringLiteral("id"), s.id}, {QStringLiteral("tab"), SessionTabs::rawValue(s.tab)}};
                // focusPromptId is written only when set, so an absent key on decoding means none.
                if (s.focusPromptId)
                    o.insert(QStringLiteral("focusPromptId"), *s.focusPromptId);
                return o;
            },
            [](const MacRoute::Project &p) { return QJsonObject{{QStringLiteral("id"), p.id}}; },
            [](const MacRoute::Command &c) { return QJsonObject{{QStringLiteral("id"), c.id}}; },
            [](const MacRoute::AiQueryDetail &q) { return QJsonObject{{QStringLiteral("id"), q.id}}; },
            [](const MacRoute::VirtualInvoice &v) { return QJsonObject{{QStringLiteral("id"), v.id}}; },
            [](const auto &) { return QJsonObject{}; },
        },
        value);
}

// Only a missing key is rejected here; a present null is passed on to the caller's type check.
QJsonValue required(const QJsonObject &o, const QStringList &path, const QString &key)
{
    if (!o.contains(key))
        throw DecodingError::keyNotFound(path, key);
    return o.value(key);
}

QString requiredString(const QJsonObject &o, const QStringList &path, const QString &key)
{
    const QJsonValue v = required(o, path, key);
    if (!v.isString())
        throw DecodingError::typeMismatch(path + QStringList{key}, QStringLiteral("String"));
    return v.toString();
}

qint64 requiredInteger(const QJsonObject &o, const QStringList &path, const QString &key)
{
    // An empty result from jsonWholeNumber becomes an Int type mismatch at the path plus the key.
    const std::optional<qint64> number = jsonWholeNumber(required(o, path, key));
    if (!number)
        throw DecodingError::typeMismatch(path + QStringList{key}, QStringLiteral("Int"));
    return *number;
}

MacRoute decodeSession(const QJsonObject &o, const QStringList &path)
{
    MacRoute::Session s;
    s.id = requiredString(o, path, QStringLiteral("id"));
    const QString tab = requiredString(o, path, QStringLiteral("tab"));
    const auto parsed = SessionTabs::fromRawValue(tab);
    if (!parsed) {
        throw DecodingError::dataCorrupted(
            path + QStringList{QStringLiteral("tab")},
            QStringLiteral("Cannot initialize SessionTab from invalid String value %1").arg(tab));
    }
    s.tab = *parsed;
    // focusPromptId is optional: missing or null leaves it unset, a string sets it, and any other
    // type throws.
    const QJsonValue prompt = o.value(QStringLiteral("focusPromptId"));
    if (prompt.isString())
        s.focusPromptId = prompt.toString();
    else if (!prompt.isUndefined() && !prompt.isNull())
        throw DecodingError::typeMismatch(path + QStringList{QStringLiteral("focusPromptId")}, QStringLiteral("String"));
    return {s};
}

MacRoute decodeCase(int ordinal, const QJsonObject &o, const QStringList &path)
{
    // The ordinal comes from caseNames().indexOf, so it lies in 0 to 8; 8 reaches audit log
    // through default.
    switch (ordinal) {
    case 0: return decodeSession(o, path);
    case 1: return MacRoute::project(requiredString(o, path, QStringLiteral("id")));
    case 2: return MacRoute::command(requiredInteger(o, path, QStringLiteral("id")));
    case 3: return MacRoute::aiQueryDetail(requiredInteger(o, path, QStringLiteral("id")));
    case 4: return MacRoute::virtualInvoice(requiredInteger(o, path, QStringLiteral("id")));
    case 5: return MacRoute::allTeams();
    case 6: return MacRoute::billing();
    case 7: return MacRoute::plans();
    default: return MacRoute::auditLog();
    }
}

} // namespace

QString MacRoute::caseName() const
{
    return caseNames().at(ordinal());
}

QJsonObject MacRoute::toJson() const
{
    return QJsonObject{{caseName(), payload(value)}};
}

MacRoute MacRoute::fromJson(const QJsonObject &object)
{
    // Keys that name no case are ignored and count keeps how many case keys appear:
    // {"project":{...},"x":1} decodes as project, while an object with both "plans" and "billing"
    // throws.
    int found = -1;
    int count = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const int ordinal = int(caseNames().indexOf(it.key()));
        if (ordinal >= 0) {
            found = ordinal;
            ++count;
        }
    }
    if (count != 1)
        throw DecodingError(DecodingError::Kind::TypeMismatch, {},
                            QStringLiteral("Invalid number of keys found, expected one."));
    const QString key = caseNames().at(found);
    const QJsonValue nested = object.value(key);
    // A case without payload still needs an object value, so {"plans": null} throws.
    if (!nested.isObject())
        throw DecodingError::typeMismatch({key}, QStringLiteral("a keyed container"));
    return decodeCase(found, nested.toObject(), {key});
}

size_t qHash(const MacRoute &route, size_t seed)
{
    QtPrivate::QHashCombine combine;
    // The ordinal goes in first so fieldless cases differ by case alone, and cases with equal ids
    // still feed different inputs.
    seed = combine(seed, route.ordinal());
    std::visit(Overloaded{
                   [&](const MacRoute::Session &s) {
                       seed = combine(seed, s.id);
                       seed = combine(seed, SessionTabs::rawValue(s.tab));
                       // A presence flag precedes the optional id, keeping an unset focusPromptId
                       // distinct from a set one in the hash input.
                       seed = combine(seed, s.focusPromptId.has_value() ? 1 : 0);
                       if (s.focusPromptId)
                           seed = combine(seed, *s.focusPromptId);
                   },
                   [&](const MacRoute::Project &p) { seed = combine(seed, p.id); },
                   [&](const MacRoute::Command &c) { seed = combine(seed, c.id); },
                   [&](const MacRoute::AiQueryDetail &q) { seed = combine(seed, q.id); },
                   [&](const MacRoute::VirtualInvoice &v) { seed = combine(seed, v.id); },
                   [](const auto &) {},
               },
               route.value);
    return seed;
}
