/*
 * Reduces a JSON answer's field dictionary to the fields a selection tree names, and uses that
 * reduced object for equality and hashing of selection sets. selectedFields walks the selections
 * and selectedValue goes down into objects and arrays beneath each one. The hash functions print
 * the reduced object as compact JSON and hash that text, so two dictionaries that differ only in
 * unselected fields compare and hash alike. Operations hash by kind, name and the same JSON form
 * of their variables.
 */
#include "SelectionSet.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace OrvellaAPI {

QString SelectionSet::debugDescription() const
{
    return QString::fromUtf8(QJsonDocument(m_fields).toJson(QJsonDocument::Compact));
}

namespace {

QJsonValue selectedValue(const FieldSelection &selection, const QJsonValue &value)
{
    // A selection with no subselections keeps its value whole. Otherwise objects are reduced and
    // arrays are reduced element by element, e.g. [{a,b},{a}] under {a} gives [{a},{a}]. Scalars
    // pass through unchanged.
    if (selection.selections.empty())
        return value;
    if (value.isObject())
        return selectedFields(selection.selections, value.toObject());
    if (value.isArray()) {
        QJsonArray elements;
        for (const QJsonValue &element : value.toArray())
            elements.append(selectedValue(selection, element));
        return elements;
    }
    return value;
}

} // namespace

QJsonObject selectedFields(std::span<const FieldSelection> selections, const QJsonObject &fields)
{
    QJsonObject selected;
    for (const FieldSelection &selection : selections) {
        const auto it = fields.constFind(selection.name);
        // A selected name missing from the dictionary is left out, not written as null.
        if (it != fields.constEnd())
            selected.insert(selection.name, selectedValue(selection, it.value()));
    }
    return selected;
}

bool selectionsEqual(std::span<const FieldSelection> selections, const QJsonObject &a, const QJsonObject &b)
{
    return selectedFields(selections, a) == selectedFields(selections, b);
}

size_t jsonHash(const QJsonObject &object, size_t seed)
{
    // QJsonObject keeps its keys sorted, so equal objects print alike.
    return qHash(QJsonDocument(object).toJson(QJsonDocument::Compact), seed);
}

size_t selectionsHash(std::span<const FieldSelection> selections, const QJsonObject &fields, size_t seed)
{
    return jsonHash(selectedFields(selections, fields), seed);
}

size_t operationHash(OperationKind kind, QLatin1StringView name, const std::optional<QJsonObject> &variables,
                     size_t seed)
{
    // Absent variables hash to a fixed constant rather than to the hash of an empty object, so
    // none and an empty map can differ.
    const size_t variablesHash = variables ? jsonHash(*variables, 0) : size_t(0x9e3779b9);
    return qHashMulti(seed, int(kind), name, variablesHash);
}

} // namespace OrvellaAPI
