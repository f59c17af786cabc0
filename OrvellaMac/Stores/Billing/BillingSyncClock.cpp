#include "BillingSyncClock.h"

#include "Core/Cancellation.h"

#include <QCoroTimer>
#include <QPointer>
#include <QTimer>

QDateTime SystemBillingSyncClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

// Fires the timer from the event loop. A named type, unlike a lambda, may sit in the sleep's
// coroutine frame without g++ warning of a field whose type has no linkage.
struct TimerWake
{
    QPointer<QTimer> timer;

    void operator()() const
    {
        QMetaObject::invokeMethod(timer, [target = timer] { if (target) target->start(0); }, Qt::QueuedConnection);
    }
};

QCoro::Task<> SystemBillingSyncClock::sleep(std::chrono::milliseconds pause, std::stop_token stop)
{
    throwIfCancelled(stop);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(pause);
    // A stop fires the timer at once, from the event loop, so the wait ends early.
    const std::stop_callback<TimerWake> wake(stop, TimerWake{&timer});
    co_await qCoro(timer).waitForTimeout();
    throwIfCancelled(stop);
}
