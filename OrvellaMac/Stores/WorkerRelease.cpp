#include "WorkerRelease.h"
#include "WorkerPool.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

namespace {

std::atomic<int> pendingReleases{0};

void freeOnWorker(std::function<bool()> freeSlice)
{
    workerPool().start([freeSlice = std::move(freeSlice)]() {
        // The heap is not trimmed afterwards: malloc_trim() holds each arena's lock while it
        // walks every free block, and the GUI thread, allocating meanwhile, waited for it (a
        // timeline's rows landing stalled for up to half a second). The freed blocks serve the
        // next allocations, so the peak stays the same.
        while (freeSlice())
            QThread::msleep(WorkerRelease::kSlicePause.count());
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
