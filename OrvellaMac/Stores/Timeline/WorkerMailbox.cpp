/*
 * Supplies the default runner, which starts each job on the application's worker pool.
 */
#include "WorkerMailbox.h"

#include "Stores/WorkerPool.h"

#include <QThreadPool>

WorkerRunner poolRunner()
{
    return [](std::function<void()> job) { workerPool().start(std::move(job)); };
}
