/*
 * Looks up the origin under the lock; on a miss it makes, stores and returns a new shared record.
 */
#include "CommandOriginPool.h"

CommandOriginRef CommandOriginPool::shared(CommandOrigin origin)
{
    const std::lock_guard guard(m_lock);
    const auto known = m_origins.constFind(origin);
    if (known != m_origins.cend())
        return *known;
    CommandOriginRef record(new SharedCommandOrigin(origin));
    m_origins.insert(std::move(origin), record);
    return record;
}
