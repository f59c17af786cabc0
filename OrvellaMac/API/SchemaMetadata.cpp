#include "SchemaMetadata.h"

#include <algorithm>

namespace OrvellaAPI::SchemaMetadata {

const ObjectType *objectType(QStringView typeName)
{
    const auto types = objectTypes();
    const auto it = std::lower_bound(types.begin(), types.end(), typeName,
                                     [](const ObjectType &type, QStringView name) { return type.typeName < name; });
    if (it == types.end() || it->typeName != typeName)
        return nullptr;
    return &*it;
}

} // namespace OrvellaAPI::SchemaMetadata
