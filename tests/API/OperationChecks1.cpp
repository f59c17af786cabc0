/*
 * Collects the checks of operations whose index, divided by parts, leaves 1.
 */
#include "OperationChecks.h"

std::vector<OperationChecks::NamedCheck> OperationChecks::part1()
{
    return checksOfPart<1>();
}
