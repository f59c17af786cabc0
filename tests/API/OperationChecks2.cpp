/*
 * Collects the checks of operations whose index, divided by parts, leaves 2.
 */
#include "OperationChecks.h"

std::vector<OperationChecks::NamedCheck> OperationChecks::part2()
{
    return checksOfPart<2>();
}
