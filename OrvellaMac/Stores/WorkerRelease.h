#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// Frees a replaced value away from the GUI thread. Resources hand their replaced state here once
// views have been told of the new one; a list of 100,000 items costs the GUI thread no work per
// item that way. Texts shared with values still in use only lose a reference on the worker
// (Qt's reference counts are atomic).
namespace WorkerRelease {

// Fewer items than this are freed where they are dropped: a worker is not worth it.
constexpr std::size_t kOnWorkerFrom = 2048;

// How long a replaced value waits before the worker frees it. Freed blocks return to the heap
// the GUI thread allocates from, and glibc merges them on that heap's next allocations: while
// the GUI thread builds and paints the new state, that merging would stall it. A moment later
// the frame is done.
constexpr std::chrono::milliseconds kDelay{150};

// How many items the worker frees at a time, and its pause between: a frame painted while a
// long list is freed only meets a slice's worth of freed blocks to merge.
constexpr std::size_t kSliceItems = 2048;
constexpr std::chrono::milliseconds kSlicePause{4};

// Calls `freeSlice` on a worker thread after kDelay until it returns false, pausing kSlicePause
// between calls, then merges what is left and hands the heap's wholly free pages back to the
// system. Without an application (at exit) it is called until done where it is.
void releaseInSlices(std::function<bool()> freeSlice);

// Drops `held` that way in one slice.
void release(std::shared_ptr<void> held);

template<typename T>
inline constexpr bool isSliceableList = false;
template<typename Item, typename Allocator>
inline constexpr bool isSliceableList<std::vector<Item, Allocator>> = true;
template<typename Item, typename Allocator>
inline constexpr bool isSliceableList<std::deque<Item, Allocator>> = true;

// Drops `items` (a std::vector or std::deque) that way, kSliceItems at a time from the back.
template<typename Items>
    requires(!std::is_lvalue_reference_v<Items> && isSliceableList<std::remove_cv_t<Items>>)
void release(Items &&items)
{
    auto held = std::make_shared<std::remove_cvref_t<Items>>(std::move(items));
    releaseInSlices([held]() {
        const std::size_t count = std::min(held->size(), kSliceItems);
        held->erase(held->end() - std::ptrdiff_t(count), held->end());
        if (!held->empty())
            return true;
        std::remove_cvref_t<Items>().swap(*held);
        return false;
    });
}

// Whether values handed over are still waiting or being freed: benchmarks wait for none.
bool isPending();

} // namespace WorkerRelease
