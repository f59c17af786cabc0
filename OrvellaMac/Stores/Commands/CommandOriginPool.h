#pragma once

#include "CommandRecords.h"

#include <QHash>

// Hands out one shared record per distinct command origin, so the rows of a list that ran in the
// same place hold one pointer to the same record. The commands store keeps one per list while
// its pages arrive; the records it handed out stay valid after it is gone.
class CommandOriginPool
{
public:
    // The record equal to `origin`, made the first time it is asked for.
    CommandOriginRef shared(CommandOrigin origin);

private:
    QHash<CommandOrigin, CommandOriginRef> m_origins;
};
