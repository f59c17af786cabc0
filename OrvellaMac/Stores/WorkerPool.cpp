/*
 * Holds one lazily created, process-wide thread pool for the application's own jobs.
 */
#include "WorkerPool.h"

#include <QThreadPool>

Q_GLOBAL_STATIC(QThreadPool, pool)

QThreadPool &workerPool()
{
    return *pool();
}
