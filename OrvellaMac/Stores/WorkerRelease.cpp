#include "WorkerRelease.h"

#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void WorkerRelease::release(std::shared_ptr<void> held)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    if (!pool)
        return;
    // The task holds the only reference, so the value is freed inside it, on the worker.
    pool->start([held = std::move(held)]() mutable {
        held.reset();
#if defined(__GLIBC__)
        // A long list lies between other allocations, so glibc keeps the pages it held once it
        // is freed; trimming hands the wholly free ones back (1-17 ms, here on the worker).
        malloc_trim(0);
#endif
    });
}
