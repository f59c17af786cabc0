#include "BillingSyncClock.h"

#include "Core/Cancellation.h"

#include <QCoroTimer>
#include <QPointer>
#include <QTimer>

QDateTime SystemBillingSyncClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

QCoro::Task<> SystemBillingSyncClock::sleep(std::chrono::milliseconds pause, std::stop_token stop)
{
    throwIfCancelled(stop);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(pause);
    // A stop fires the timer at once, from the event loop, so the wait ends early.
    std::stop_callback wake(stop, [target = QPointer<QTimer>(&timer)] {
        QMetaObject::invokeMethod(
            target, [target] { if (target) target->start(0); }, Qt::QueuedConnection);
    });
    co_await qCoro(timer).waitForTimeout();
    throwIfCancelled(stop);
}
