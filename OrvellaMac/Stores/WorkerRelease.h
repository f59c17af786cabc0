#pragma once

#include <cstddef>
#include <memory>

// Frees a replaced value away from the GUI thread. Resources hand their replaced state here once
// views have been told of the new one; a list of 100,000 items costs the GUI thread no work per
// item that way. Texts shared with values still in use only lose a reference on the worker
// (Qt's reference counts are atomic).
namespace WorkerRelease {

// Fewer items than this are freed where they are dropped: a worker is not worth it.
constexpr std::size_t kOnWorkerFrom = 2048;

// Drops `held` on a worker thread, then hands the heap's wholly free pages back to the system.
// Without a thread pool (at exit) it is dropped here.
void release(std::shared_ptr<void> held);

} // namespace WorkerRelease
