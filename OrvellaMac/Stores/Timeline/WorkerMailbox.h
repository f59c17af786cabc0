#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <mutex>

// Runs a job somewhere off the GUI thread: the application's worker pool by default (`poolRunner`);
// tests hold the jobs and run them by hand.
using WorkerRunner = std::function<void(std::function<void()>)>;
WorkerRunner poolRunner();

// Where jobs running on worker threads hand their results to an object on the GUI thread. The
// receiver closes it when it is destroyed, under the lock a job holds while it posts, so no job
// posts to a receiver that is gone. Shared by the receiver and the jobs it starts.
template<typename Receiver>
class WorkerMailbox
{
public:
    explicit WorkerMailbox(Receiver *receiver) : m_receiver(receiver) {}

    void close()
    {
        const std::lock_guard guard(m_lock);
        m_receiver = nullptr;
    }

    // Calls `delivery` with the receiver on its thread, unless the mailbox is closed by then.
    void post(std::function<void(Receiver &)> delivery)
    {
        const std::lock_guard guard(m_lock);
        if (Receiver *receiver = m_receiver) {
            QMetaObject::invokeMethod(
                receiver, [receiver, delivery = std::move(delivery)] { delivery(*receiver); }, Qt::QueuedConnection);
        }
    }

private:
    std::mutex m_lock;
    Receiver *m_receiver;
};
