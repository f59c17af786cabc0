#pragma once

#include "Stores/WorkerPool.h"
#include "Stores/WorkerRelease.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

namespace TestSupport {

// Runs the event loop until every value handed to WorkerRelease has been freed, so that a
// measurement that follows pays for none of them. Links with the stores.
inline void waitForWorkerReleases()
{
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!workerPool().waitForDone(10))
            continue;
        QThread::msleep(5);
    } while (WorkerRelease::isPending());
}

} // namespace TestSupport
