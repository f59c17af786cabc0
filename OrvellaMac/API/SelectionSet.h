#pragma once

#include "GraphQLOperation.h"

#include <QJsonObject>
#include <QString>

#include <span>

namespace OrvellaAPI {

// Whether a field dictionary is known to have passed checkAnswer: the GraphQL client says so of
// what it checked, and a view hands it on to the views of its fields. Checked data lets a view
// read a field at its known place instead of searching for it.
enum class FieldData : bool { Unchecked, Checked };

// Base of every generated selection set: a read-only view over one field dictionary of an
// answer (response key to value). The generated subclass adds one accessor per selected field
// and its static selections.
class SelectionSet
{
public:
    explicit SelectionSet(QJsonObject fields, FieldData state = FieldData::Unchecked)
        : m_fields(std::move(fields))
        , m_state(state)
    {
    }

    const QJsonObject &fieldData() const { return m_fields; }
    FieldData fieldDataState() const { return m_state; }
    // The field dictionary as compact JSON text.
    QString debugDescription() const;

private:
    QJsonObject m_fields;
    FieldData m_state;
};

// The part of a field dictionary that the selections name, recursively: what equality and
// hashing of a selection set look at.
QJsonObject selectedFields(std::span<const FieldSelection> selections, const QJsonObject &fields);

bool selectionsEqual(std::span<const FieldSelection> selections, const QJsonObject &a, const QJsonObject &b);
size_t selectionsHash(std::span<const FieldSelection> selections, const QJsonObject &fields, size_t seed);

// Equality and hashing of operations: by the JSON form of the variables map (none is a value
// of its own), hashed with the operation's kind and name.
size_t operationHash(OperationKind kind, QLatin1StringView name, const std::optional<QJsonObject> &variables,
                     size_t seed);
size_t jsonHash(const QJsonObject &object, size_t seed);

} // namespace OrvellaAPI
