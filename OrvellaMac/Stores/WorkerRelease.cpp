#include "WorkerRelease.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

std::atomic<int> pendingReleases{0};

void freeOnWorker(std::shared_ptr<void> held)
{
    // The task holds the only reference, so the value is freed inside it, on the worker.
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable {
        held.reset();
#if defined(__GLIBC__)
        // Merges the freed blocks here, while the GUI thread is likely idle, rather than on its
        // next allocation, and hands the wholly free pages back (a long list lies between other
        // allocations, so glibc would keep them).
        malloc_trim(0);
#endif
        --pendingReleases;
    });
}

} // namespace

void WorkerRelease::release(std::shared_ptr<void> held)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    ++pendingReleases;
    // A timer that never fires (the application quits first) drops the value with its lambda.
    QTimer::singleShot(kDelay, application, [held = std::move(held)]() mutable { freeOnWorker(std::move(held)); });
}

bool WorkerRelease::isPending()
{
    return pendingReleases.load() > 0;
}
