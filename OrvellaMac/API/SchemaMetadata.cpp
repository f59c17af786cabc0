/*
 * Finds an object type by name with a binary search over the sorted objectTypes table; one
 * template serves both string-view overloads.
 */
#include "SchemaMetadata.h"

#include <algorithm>

namespace OrvellaAPI::SchemaMetadata {

namespace {

template<typename Name>
const ObjectType *find(Name typeName)
{
    const auto types = objectTypes();
    const auto it = std::lower_bound(types.begin(), types.end(), typeName,
                                     [](const ObjectType &type, Name name) { return type.typeName < name; });
    // lower_bound gives the first name that is not less than the key, so only an exact match
    // counts.
    if (it == types.end() || it->typeName != typeName)
        return nullptr;
    return &*it;
}

} // namespace

const ObjectType *objectType(QStringView typeName)
{
    return find(typeName);
}

const ObjectType *objectType(QLatin1StringView typeName)
{
    return find(typeName);
}

} // namespace OrvellaAPI::SchemaMetadata
