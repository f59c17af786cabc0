#pragma once

#include "Stores/WorkerPool.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>
#include <utility>

namespace TestSupport {

// Keeps every thread of the application's worker pool busy until release() (or the end of its
// scope), so a job started meanwhile waits in the pool's queue: a test can then act while that
// job is surely unfinished, however the machine's load schedules the threads. The pool takes
// jobs in the order they came, so nothing started after the hold runs before it ends.
// Nothing the GUI thread does while held may wait for the pool. Links with the stores.
class WorkerPoolHold
{
public:
    WorkerPoolHold()
        : m_threads(workerPool().maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i)
            workerPool().start([gate = m_gate] { gate->acquire(); });
    }
    ~WorkerPoolHold() { release(); }
    WorkerPoolHold(const WorkerPoolHold &) = delete;
    WorkerPoolHold &operator=(const WorkerPoolHold &) = delete;

    void release()
    {
        m_gate->release(std::exchange(m_threads, 0));
    }

private:
    // Shared with the waiting jobs: one may start only after the hold is gone.
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    int m_threads;
};

} // namespace TestSupport
