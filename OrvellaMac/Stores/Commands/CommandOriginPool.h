#pragma once

#include "CommandRecords.h"

#include <QHash>

#include <mutex>

// Hands out one shared record per distinct command origin, so the rows of a list that ran in the
// same place hold one pointer to the same record. The commands store keeps one per list while
// its pages arrive (decoded on workers, so it may be asked from any thread); the records it
// handed out stay valid after it is gone.
class CommandOriginPool
{
public:
    // The record equal to `origin`, made the first time it is asked for.
    CommandOriginRef shared(CommandOrigin origin);

private:
    std::mutex m_lock;
    QHash<CommandOrigin, CommandOriginRef> m_origins;
};
