/*
 * Encodes a session reference as a one-key JSON object and decodes it back. A missing "id" and a
 * non-string one are rejected with different DecodingError kinds.
 */
#include "SessionRef.h"

#include "Core/DecodingError.h"

QJsonObject SessionRef::toJson() const
{
    return QJsonObject{{QStringLiteral("id"), id}};
}

SessionRef SessionRef::fromJson(const QJsonObject &object)
{
    const auto key = QStringLiteral("id");
    if (!object.contains(key))
        throw DecodingError::keyNotFound({}, key);
    const QJsonValue value = object.value(key);
    if (!value.isString())
        throw DecodingError::typeMismatch({key}, QStringLiteral("String"));
    return SessionRef{value.toString()};
}
