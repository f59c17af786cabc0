/*
 * Derives the cursor for the next page under offset and keyset paging, giving none whenever paging
 * should stop.
 */
#include "ActivityPaging.h"

namespace OrvellaAPI::ActivityPaging {

std::optional<qint64> nextOffset(qint64 offset, qint64 received, qint64 totalCount)
{
    if (received <= 0)
        return std::nullopt;
    const qint64 next = offset + received;
    // Example: offset 50, 50 received of 100 gives 100, which is not below 100, so none.
    if (next >= totalCount)
        return std::nullopt;
    return next;
}

std::optional<qint64> nextLastId(qint64 lastId, qint64 limit, qint64 received, qint64 lastItemId)
{
    if (received <= 0 || received < limit || lastItemId == lastId)
        return std::nullopt;
    return lastItemId;
}

} // namespace OrvellaAPI::ActivityPaging
