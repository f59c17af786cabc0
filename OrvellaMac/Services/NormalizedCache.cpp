/*
 * Flattens GraphQL answers into a hash of records and reassembles them for a selection. write
 * descends the selections, and each object field becomes a record keyed by its __typename:id
 * identity or its path. The parent stores {"__ref": key} in that object's place, and lists keep
 * their order with each element written the same way. read follows the same selections back,
 * resolving references, and returns nothing at the first missing field or record. writeHeld walks
 * answers the same way but only replaces what records already hold. Field keys include resolved
 * arguments, so each argument set gets its own entry.
 */
#include "NormalizedCache.h"

#include <QJsonArray>
#include <QJsonDocument>

using OrvellaAPI::Argument;
using OrvellaAPI::FieldSelection;

namespace {

const QString referenceKey = QStringLiteral("__ref");

QJsonValue reference(const QString &key)
{
    return QJsonObject{{referenceKey, key}};
}

// Only an object whose single member is a string "__ref" counts as a reference; any other stored
// value is plain data.
std::optional<QString> referencedKey(const QJsonValue &stored)
{
    const QJsonObject object = stored.toObject();
    if (object.size() != 1 || !object.value(referenceKey).isString())
        return std::nullopt;
    return object.value(referenceKey).toString();
}

// A field with sub-selections holds an object or a list of objects; one without is a scalar, whose
// value is stored as it came.
bool isObjectField(const FieldSelection &field)
{
    return !field.selections.empty();
}

// "<__typename>:<id>" for an object that carries both; nothing otherwise.
std::optional<QString> recordIdentity(const QJsonObject &object)
{
    const QJsonValue typeName = object.value(QLatin1String("__typename"));
    const QJsonValue id = object.value(QLatin1String("id"));
    if (!typeName.isString() || typeName.toString().isEmpty())
        return std::nullopt;
    if (id.isString())
        return typeName.toString() + QLatin1Char(':') + id.toString();
    // Both forms end in the same text for whole numbers, so a string id "7" and a numeric id 7
    // share the record "User:7".
    if (id.isDouble())
        return typeName.toString() + QLatin1Char(':') + QString::number(id.toDouble(), 'g', 17);
    return std::nullopt;
}

// Replaces every {"$variable": name} with the variable's value. A variable that was not given
// leaves its member out of an object and stands as null in a list.
std::optional<QJsonValue> substituteVariables(const QJsonValue &value, const QJsonObject &variables)
{
    if (value.isArray()) {
        QJsonArray result;
        for (const QJsonValue &element : value.toArray())
            result.append(substituteVariables(element, variables).value_or(QJsonValue::Null));
        return result;
    }
    if (!value.isObject())
        return value;
    const QJsonObject object = value.toObject();
    // Only an object whose one member is a string "$variable" is a placeholder; a larger object is
    // walked member by member.
    if (object.size() == 1 && object.value(QLatin1String("$variable")).isString()) {
        const QString name = object.value(QLatin1String("$variable")).toString();
        if (!variables.contains(name))
            return std::nullopt;
        return variables.value(name);
    }
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (auto resolved = substituteVariables(it.value(), variables))
            result.insert(it.key(), *resolved);
    }
    return result;
}

std::optional<QJsonValue> resolveArgument(const Argument &argument, const QJsonObject &variables)
{
    const QString value = QString(argument.value);
    if (argument.kind == Argument::Kind::Variable) {
        // An absent variable drops the argument from the field key, as if the argument had not
        // been given.
        if (!variables.contains(value))
            return std::nullopt;
        return variables.value(value);
    }
    // Wrapped in a list so that scalar literals ("20", "\"week\"", "true") parse too.
    const QJsonDocument literal = QJsonDocument::fromJson("[" + value.toUtf8() + "]");
    // A literal that does not parse leaves an empty array, whose element 0 reads as undefined.
    // QJsonObject::insert treats an undefined value as removal, so the argument drops out of the
    // key.
    return substituteVariables(literal.array().at(0), variables);
}

} // namespace

QString NormalizedCache::fieldKey(const FieldSelection &field, const QJsonObject &variables)
{
    QJsonObject arguments;
    // Arguments whose variables are missing are left out, so user(id: $id) run without id is keyed
    // "user", like the field with no arguments.
    for (const Argument &argument : field.arguments) {
        if (auto resolved = resolveArgument(argument, variables))
            arguments.insert(QString(argument.name), *resolved);
    }
    if (arguments.isEmpty())
        return QString(field.name);
    // QJsonObject keeps its keys sorted, so the compact form is stable.
    return QString(field.name) + QLatin1Char('(')
           + QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)) + QLatin1Char(')');
}

void NormalizedCache::write(const QString &rootKey, const QJsonObject &data, std::span<const FieldSelection> selections,
                            const QJsonObject &variables)
{
    writeObject(rootKey, data, selections, variables);
}

void NormalizedCache::writeObject(const QString &key, const QJsonObject &object,
                                  std::span<const FieldSelection> selections, const QJsonObject &variables)
{
    // Merged into the record only after the nested writes, which may touch this record too.
    QJsonObject fields;
    for (const FieldSelection &field : selections) {
        const QString name = QString(field.name);
        // A selected field absent from the answer leaves the record's stored value as it was,
        // rather than clearing it.
        if (!object.contains(name))
            continue;
        const QString storageKey = fieldKey(field, variables);
        // Nested objects without an identity get paths built from storage keys, such as
        // "QUERY_ROOT.viewer.settings".
        fields.insert(storageKey, writeValue(key + QLatin1Char('.') + storageKey, object.value(name), field, variables));
    }
    mergeIntoRecord(key, fields);
}

void NormalizedCache::mergeIntoRecord(const QString &key, const QJsonObject &fields)
{
    const auto found = m_records.constFind(key);
    if (found == m_records.cend()) {
        m_records.insert(key, QJsonDocument(fields).toJson(QJsonDocument::Compact));
        return;
    }
    // The existing record is parsed, overlaid field by field and serialized again, so fields this
    // write does not name survive.
    QJsonObject merged = parsedRecord(*found);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        merged.insert(it.key(), it.value());
    m_records.insert(key, QJsonDocument(merged).toJson(QJsonDocument::Compact));
}

// Text that does not parse as a JSON object yields an empty object.
QJsonObject NormalizedCache::parsedRecord(const QByteArray &stored)
{
    return QJsonDocument::fromJson(stored).object();
}

QJsonValue NormalizedCache::writeValue(const QString &path, const QJsonValue &value, const FieldSelection &field,
                                       const QJsonObject &variables)
{
    if (!isObjectField(field))
        return value;
    if (value.isArray()) {
        QJsonArray stored;
        const QJsonArray elements = value.toArray();
        // Elements get index paths ("path.0", "path.1"), so unidentified objects in a list each
        // get their own record.
        for (qsizetype i = 0; i < elements.size(); ++i)
            stored.append(writeValue(path + QLatin1Char('.') + QString::number(i), elements.at(i), field, variables));
        return stored;
    }
    if (!value.isObject())
        return value;
    const QJsonObject object = value.toObject();
    // An object lacking __typename or id falls back to its path. Another answer reaching the same
    // path therefore writes into the same record instead of sharing one by identity.
    const QString key = recordIdentity(object).value_or(path);
    writeObject(key, object, field.selections, variables);
    return reference(key);
}

std::optional<QJsonObject> NormalizedCache::read(const QString &rootKey, std::span<const FieldSelection> selections,
                                                 const QJsonObject &variables) const
{
    return readObject(rootKey, selections, variables);
}

void NormalizedCache::writeHeld(const QString &rootKey, const QJsonObject &data,
                                std::span<const FieldSelection> selections, const QJsonObject &variables)
{
    writeHeldObject(rootKey, data, selections, variables);
}

void NormalizedCache::writeHeldObject(const QString &key, const QJsonObject &object,
                                      std::span<const FieldSelection> selections, const QJsonObject &variables)
{
    const auto found = m_records.constFind(key);
    // A record not held yet is not created. Its object fields are still walked, so records that
    // already exist inside it get updated.
    if (found == m_records.cend()) {
        for (const FieldSelection &field : selections) {
            const QString name = QString(field.name);
            if (isObjectField(field) && object.contains(name))
                writeHeldRecordsIn(key + QLatin1Char('.') + fieldKey(field, variables), object.value(name), field,
                                   variables);
        }
        return;
    }
    // Read before the nested writes, which may rehash the records.
    const QJsonObject stored = parsedRecord(*found);
    QJsonObject fields;
    for (const FieldSelection &field : selections) {
        const QString name = QString(field.name);
        if (!object.contains(name))
            continue;
        const QString storageKey = fieldKey(field, variables);
        const QString path = key + QLatin1Char('.') + storageKey;
        const QJsonValue value = object.value(name);
        // A field this record lacks is not added; only records that already exist inside the value
        // are updated.
        if (!stored.contains(storageKey)) {
            writeHeldRecordsIn(path, value, field, variables);
            continue;
        }
        if (isObjectField(field) && value.isObject()) {
            const QString child = recordIdentity(value.toObject()).value_or(path);
            // When the stored reference still points at the same record, that record is updated
            // under the same held-only rule, so fields it lacks are not added.
            if (referencedKey(stored.value(storageKey)) == child) {
                writeHeldObject(child, value.toObject(), field.selections, variables);
                continue;
            }
        }
        // Otherwise the value replaces the stored one in full and writes any new records the way
        // write does. This covers, for example, a reference that now points at another record, or
        // a list.
        fields.insert(storageKey, writeValue(path, value, field, variables));
    }
    // When nothing changed, the record is not parsed and serialized again.
    if (fields.isEmpty())
        return;
    mergeIntoRecord(key, fields);
}

void NormalizedCache::writeHeldRecordsIn(const QString &path, const QJsonValue &value, const FieldSelection &field,
                                         const QJsonObject &variables)
{
    if (!isObjectField(field))
        return;
    if (value.isArray()) {
        const QJsonArray elements = value.toArray();
        for (qsizetype i = 0; i < elements.size(); ++i)
            writeHeldRecordsIn(path + QLatin1Char('.') + QString::number(i), elements.at(i), field, variables);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    writeHeldObject(recordIdentity(object).value_or(path), object, field.selections, variables);
}

std::optional<QJsonObject> NormalizedCache::readObject(const QString &key, std::span<const FieldSelection> selections,
                                                       const QJsonObject &variables) const
{
    const auto found = m_records.constFind(key);
    if (found == m_records.cend())
        return std::nullopt;
    const QJsonObject record = parsedRecord(*found);
    QJsonObject object;
    for (const FieldSelection &field : selections) {
        const auto stored = record.constFind(fieldKey(field, variables));
        // Any selected field that is missing fails the whole read, so a partial record never
        // answers a query.
        if (stored == record.constEnd())
            return std::nullopt;
        std::optional<QJsonValue> value = readValue(*stored, field, variables);
        if (!value)
            return std::nullopt;
        object.insert(QString(field.name), *value);
    }
    return object;
}

std::optional<QJsonValue> NormalizedCache::readValue(const QJsonValue &stored, const FieldSelection &field,
                                                     const QJsonObject &variables) const
{
    if (!isObjectField(field))
        return stored;
    if (stored.isArray()) {
        QJsonArray elements;
        for (const QJsonValue &element : stored.toArray()) {
            std::optional<QJsonValue> value = readValue(element, field, variables);
            // One unreadable element fails the whole list rather than being dropped from it.
            if (!value)
                return std::nullopt;
            elements.append(*value);
        }
        return elements;
    }
    if (const std::optional<QString> key = referencedKey(stored)) {
        if (auto object = readObject(*key, field.selections, variables))
            return *object;
        return std::nullopt;
    }
    // A stored value that is not a reference, such as null for an absent object, is returned as it
    // is.
    return stored;
}

void NormalizedCache::clear()
{
    m_records.clear();
}

std::optional<QJsonObject> NormalizedCache::record(const QString &key) const
{
    const auto found = m_records.constFind(key);
    if (found == m_records.cend())
        return std::nullopt;
    return parsedRecord(*found);
}
