/*
 * Collects the checks of operations whose index, divided by parts, leaves 0.
 */
#include "OperationChecks.h"

std::vector<OperationChecks::NamedCheck> OperationChecks::part0()
{
    return checksOfPart<0>();
}
