#include "TestSkips.h"

namespace TestSkips {

namespace {

// One test runs per process, batched or not.
bool skipped = false;

} // namespace

void note()
{
    skipped = true;
}

int outcome(int result)
{
    return result == 0 && skipped ? exitCode : result;
}

} // namespace TestSkips
