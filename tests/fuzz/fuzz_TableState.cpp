// Saved table state: a "<screen>.columns" value as read back from the settings, which the user
// (or another version) may have edited. A value that decodes names each column once, by a
// non-empty id, with a width a header can take, and writes back to itself.
#include "UI/TableSupport.h"

#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString raw = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<ColumnCustomizationStorage> storage = ColumnCustomizationStorage::fromRawValue(raw);
    if (!storage)
        return 0;
    std::set<QString> ids;
    for (const ColumnState &column : storage->customization.columns) {
        if (column.id.isEmpty() || !ids.insert(column.id).second)
            std::abort();
        if (column.width && (*column.width < 1 || *column.width > 100000))
            std::abort();
    }
    const auto again = ColumnCustomizationStorage::fromRawValue(storage->rawValue());
    if (!again || again->customization != storage->customization)
        std::abort();
    return 0;
}
