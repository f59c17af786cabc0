#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

// Frees a replaced value away from the GUI thread. Resources hand their replaced state here once
// views have been told of the new one; a list of 100,000 items costs the GUI thread no work per
// item that way. Texts shared with values still in use only lose a reference on the worker
// (Qt's reference counts are atomic).
namespace WorkerRelease {

// Fewer items than this are freed where they are dropped: a worker is not worth it.
constexpr std::size_t kOnWorkerFrom = 2048;

// How long a replaced value waits before the worker frees it. Freed blocks return to the heap
// the GUI thread allocates from, and glibc merges them there before it reuses them, holding
// that heap: while the GUI thread builds and paints the new state, that merging would stall it.
// A moment later the frame is done and the worker frees and merges on its own.
constexpr std::chrono::milliseconds kDelay{150};

// Drops `held` on a worker thread after kDelay, then hands the heap's wholly free pages back to
// the system. Without an application (at exit) it is dropped where it is.
void release(std::shared_ptr<void> held);

// Whether values handed over are still waiting or being freed: benchmarks wait for none.
bool isPending();

} // namespace WorkerRelease
