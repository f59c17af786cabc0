#include "WorkerRelease.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

std::atomic<int> pendingReleases{0};

void freeOnWorker(std::function<bool()> freeSlice)
{
    QThreadPool::globalInstance()->start([freeSlice = std::move(freeSlice)]() {
        while (freeSlice())
            QThread::msleep(WorkerRelease::kSlicePause.count());
#if defined(__GLIBC__)
        // Merges the freed blocks the GUI thread has not met yet here rather than on its next
        // allocation, and hands the wholly free pages back (a long list lies between other
        // allocations, so glibc would keep them).
        malloc_trim(0);
#endif
        --pendingReleases;
    });
}

} // namespace

void WorkerRelease::releaseInSlices(std::function<bool()> freeSlice)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application) {
        while (freeSlice())
            ;
        return;
    }
    ++pendingReleases;
    // A timer that never fires (the application quits first) drops what is held with its lambda.
    QTimer::singleShot(kDelay, application,
                       [freeSlice = std::move(freeSlice)]() mutable { freeOnWorker(std::move(freeSlice)); });
}

void WorkerRelease::release(std::shared_ptr<void> held)
{
    releaseInSlices([held = std::move(held)]() mutable {
        held.reset();
        return false;
    });
}

bool WorkerRelease::isPending()
{
    return pendingReleases.load() > 0;
}
