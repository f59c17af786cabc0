#pragma once

#include "GraphQLOperation.h"

#include <QJsonObject>
#include <QString>

#include <span>

namespace OrvellaAPI {

// Base of every generated selection set: a read-only view over one field dictionary of an
// answer (response key to value). The generated subclass adds one accessor per selected field
// and its static selections; it is only ever built over data that passed checkAnswer.
class SelectionSet
{
public:
    explicit SelectionSet(QJsonObject fields) : m_fields(std::move(fields)) {}

    const QJsonObject &fieldData() const { return m_fields; }
    // The field dictionary as compact JSON text.
    QString debugDescription() const;

private:
    QJsonObject m_fields;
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
