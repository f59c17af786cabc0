#pragma once

#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace OrvellaAPI {

// An object type of the schema as the GraphQL client sees it. No type of this schema implements
// an interface or declares key fields.
struct ObjectType
{
    QLatin1StringView typeName;
    std::span<const QLatin1StringView> implementedInterfaces = {};
    std::optional<std::span<const QLatin1StringView>> keyFields = std::nullopt;
};

// The generated schema's metadata: the table of object types by typename (a constant table,
// sorted by name, built into the program).
namespace SchemaMetadata {

// Every object type, sorted by typename.
std::span<const ObjectType> objectTypes();
// The object type with exactly this typename, or null.
const ObjectType *objectType(QStringView typeName);
const ObjectType *objectType(QLatin1StringView typeName);

} // namespace SchemaMetadata

} // namespace OrvellaAPI

// Cache identity of objects: the schema gives none, so the normalized cache keys objects by
// their place in an answer.
namespace SchemaConfiguration {

inline std::optional<QString> cacheKey(const OrvellaAPI::ObjectType &, const QJsonObject &)
{
    return std::nullopt;
}

} // namespace SchemaConfiguration
