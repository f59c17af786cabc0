#pragma once

#include "Core/Cancellation.h"
#include "Core/AwaitSignal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <QCoroTask>
#include <QCoroTimer>

#include <chrono>
#include <stop_token>
#include <vector>

// One sleep of the manual clock: woken once, by the clock or by a stop.
class ManualSleep : public QObject
{
    Q_OBJECT

public:
    void wake()
    {
        if (m_woken)
            return;
        m_woken = true;
        Q_EMIT woken();
    }

Q_SIGNALS:
    void woken();

private:
    bool m_woken = false;
};

// The set-up service's clocks, moved by the test: sleeps end when the test advances past them.
// Sleeps no longer than `autoAdvanceUpTo` move the clock by their own length instead, after a
// short real pause that lets outside programs (a daemon starting up) make progress.
class ManualSetupClock : public QObject
{
    Q_OBJECT

public:
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    QDateTime wallStart = QDateTime(QDate(2026, 12, 14), QTime(15, 41));
    std::chrono::milliseconds autoAdvanceUpTo{0};
    int sleeping = 0;

    QDateTime wallNow() const
    {
        return wallStart.addMSecs(
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch() - std::chrono::hours(1)).count());
    }
    void advance(std::chrono::milliseconds by)
    {
        now += by;
        const auto pending = m_sleeps;
        for (const auto &[wake, sleep] : pending) {
            if (sleep && wake <= now)
                sleep->wake();
        }
    }
    QCoro::Task<> sleep(std::chrono::milliseconds duration, std::stop_token stop)
    {
        throwIfCancelled(stop);
        if (duration <= autoAdvanceUpTo) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(20));
            throwIfCancelled(stop);
            now += duration;
            co_return;
        }
        ManualSleep sleep;
        ManualSleep *raw = &sleep;
        m_sleeps.emplace_back(now + duration, QPointer<ManualSleep>(raw));
        std::stop_callback onStop(stop, [raw] { QMetaObject::invokeMethod(raw, [raw] { raw->wake(); }, Qt::QueuedConnection); });
        QPointer<ManualSetupClock> self(this);
        ++sleeping;
        co_await awaitSignal(raw, &ManualSleep::woken);
        if (self) {
            --sleeping;
            std::erase_if(m_sleeps, [raw](const auto &entry) { return entry.second == raw; });
        }
        throwIfCancelled(stop);
    }

private:
    std::vector<std::pair<std::chrono::steady_clock::time_point, QPointer<ManualSleep>>> m_sleeps;
};
