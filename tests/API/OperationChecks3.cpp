/*
 * Collects the checks of operations whose index, divided by parts, leaves 3.
 */
#include "OperationChecks.h"

std::vector<OperationChecks::NamedCheck> OperationChecks::part3()
{
    return checksOfPart<3>();
}
