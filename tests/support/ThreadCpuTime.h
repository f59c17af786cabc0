#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <optional>

#include <time.h>

// What a test may bound on a shared machine: the work a thread did, in its own processor time.
// Other processes on a loaded machine stretch the wall clock at will (a thread that is not
// running is not busy), never a thread's processor time.
namespace TestSupport {

// The processor time the calling thread has used, user and system.
inline std::chrono::nanoseconds threadCpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The calling thread's processor time since the clock was made or restarted.
class ThreadCpuClock
{
public:
    ThreadCpuClock() : m_start(threadCpuTime()) {}

    std::chrono::milliseconds elapsed() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(threadCpuTime() - m_start);
    }
    void restart() { m_start = threadCpuTime(); }

private:
    std::chrono::nanoseconds m_start;
};

// Runs the GUI thread's event loop until `done` holds and gives the most processor time the
// thread spent between two turns of its loop meanwhile (a timer's ticks, each a turn): how long
// the work it was given kept it from answering. Nothing when `done` did not hold within
// `timeoutMs`.
template<typename Done>
std::optional<std::chrono::milliseconds> longestTurn(Done done, int timeoutMs = 10000)
{
    ThreadCpuClock sinceTick;
    std::chrono::milliseconds longest{0};
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        longest = std::max(longest, sinceTick.elapsed());
        sinceTick.restart();
    });
    ticker.start(5);
    if (!QTest::qWaitFor(done, timeoutMs))
        return std::nullopt;
    return std::max(longest, sinceTick.elapsed());
}

} // namespace TestSupport
