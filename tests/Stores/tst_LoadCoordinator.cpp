/*
 * Tests LoadCoordinator, which runs load operations one at a time. It numbers each start with a
 * generation and stops the previous run when a newer one starts. HeldOperation stands in for an
 * operation: it records the generation and stop token it was given, then suspends until the test
 * calls release(), so the test decides when each run ends. The cases cover supersession, cancel()
 * while idle or busy, a caller's stop token, destroying the coordinator mid-run, waitUntilIdle
 * across newer loads, and operations that throw.
 */
#include "LogCapture.h"
#include "TaskRunner.h"

#include "Core/Cancellation.h"

#include "Stores/LoadCoordinator.h"

#include <QTest>

#include <coroutine>
#include <stdexcept>

using TestSupport::startTask;

namespace {

// An operation that records its generation and waits until the test releases it.
struct HeldOperation
{
    // Stays -1 until the body runs; afterwards it holds the generation the coordinator passed in.
    qint64 generation = -1;
    std::stop_token stop;
    std::coroutine_handle<> waiter;
    bool ended = false;

    struct Release
    {
        HeldOperation *held;
        // Never ready, so the body always parks at co_await Release until release() resumes it.
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> handle) { held->waiter = handle; }
        void await_resume() const {}
    };

    LoadCoordinator::Operation operation()
    {
        // The lambda only forwards to the static coroutine body, so the coroutine frame holds
        // copies of the pointer and arguments rather than a reference to the lambda object.
        return [this](qint64 g, std::stop_token s) -> QCoro::Task<> { return body(this, g, s); };
    }

    static QCoro::Task<> body(HeldOperation *held, qint64 g, std::stop_token s)
    {
        held->generation = g;
        held->stop = s;
        co_await Release{held};
        held->ended = true;
    }

    // Clears waiter before resuming, so the handle is taken only once; it must follow a suspension
    // in body.
    void release() { std::exchange(waiter, {}).resume(); }
};

} // namespace

class tst_LoadCoordinator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newerLoadCancelsOlder();
    void cancelRetiresGenerationEvenWhenIdle();
    void callerStopReachesTheLoad();
    void destroyedWhileRunning();
    void waitUntilIdleFollowsNewerLoads();
    void throwingOperationIsLoggedAndEnds_data();
    void throwingOperationIsLoggedAndEnds();
};

void tst_LoadCoordinator::newerLoadCancelsOlder()
{
    LoadCoordinator coordinator;
    HeldOperation first;
    HeldOperation second;

    auto firstRun = startTask(coordinator.run(first.operation()));
    // Generations start at 0, so the first run takes 1. The second run takes 2 and requests stop
    // on the first run's token.
    QCOMPARE(first.generation, 1);
    QVERIFY(coordinator.isRunning());
    auto secondRun = startTask(coordinator.run(second.operation()));
    QCOMPARE(second.generation, 2);
    QVERIFY(first.stop.stop_requested());
    QVERIFY(!second.stop.stop_requested());

    // The older run ends with its own operation, and leaves the newer load current.
    first.release();
    // The first run finishes once its own operation ends, even though the second is still held.
    QVERIFY(firstRun->finished);
    QVERIFY(!secondRun->finished);
    QVERIFY(coordinator.isRunning());
    second.release();
    QVERIFY(secondRun->finished);
    QVERIFY(!coordinator.isRunning());
    QCOMPARE(coordinator.generation(), 2);
}

void tst_LoadCoordinator::cancelRetiresGenerationEvenWhenIdle()
{
    LoadCoordinator coordinator;
    // cancel() with nothing running still advances the generation from 0 to 1. The run then takes
    // 2, and the second cancel() takes 3.
    coordinator.cancel();
    QCOMPARE(coordinator.generation(), 1);

    HeldOperation held;
    auto run = startTask(coordinator.run(held.operation()));
    coordinator.cancel();
    QVERIFY(held.stop.stop_requested());
    // After cancel() the coordinator counts as idle at once, although the held body only ends at
    // release().
    QVERIFY(!coordinator.isRunning());
    QCOMPARE(coordinator.generation(), 3);
    held.release();
    QVERIFY(run->finished);
}

void tst_LoadCoordinator::callerStopReachesTheLoad()
{
    LoadCoordinator coordinator;
    HeldOperation held;
    std::stop_source caller;
    auto run = startTask(coordinator.run(held.operation(), caller.get_token()));
    caller.request_stop();
    QVERIFY(held.stop.stop_requested());
    // The caller's stop leaves the load current: only a newer load or cancel() retires it.
    QCOMPARE(coordinator.generation(), 1);
    held.release();
    QVERIFY(run->finished);
}

void tst_LoadCoordinator::destroyedWhileRunning()
{
    HeldOperation held;
    std::shared_ptr<TestSupport::Outcome<void>> run;
    {
        LoadCoordinator coordinator;
        run = startTask(coordinator.run(held.operation()));
    }
    // The coordinator's destruction requested stop on the running operation, which still ends
    // normally once released.
    QVERIFY(held.stop.stop_requested());
    held.release();
    QVERIFY(held.ended);
    QVERIFY(run->finished);
}

void tst_LoadCoordinator::throwingOperationIsLoggedAndEnds_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<int>("logged");
    // An operation should report through its resource; one that throws anyway is a fault that
    // must not vanish. A cancellation is no fault.
    QTest::newRow("fault") << false << 1;
    QTest::newRow("cancellation") << true << 0;
}

void tst_LoadCoordinator::throwingOperationIsLoggedAndEnds()
{
    QFETCH(bool, cancelled);
    QFETCH(int, logged);
    LogCapture capture;
    LoadCoordinator coordinator;
    // co_return makes the lambda a coroutine, so each throw is stored in its task instead of
    // escaping the call to the lambda.
    auto run = startTask(coordinator.run([cancelled](qint64, std::stop_token) -> QCoro::Task<> {
        if (cancelled)
            throw CancellationError();
        throw std::runtime_error("unexpected");
        co_return;
    }));
    // run() completes without an error in both rows. A plain exception is logged under
    // DetachedTask, and a CancellationError is not logged.
    QVERIFY(run->finished);
    QVERIFY(!run->error);
    QVERIFY(!coordinator.isRunning());
    QCOMPARE(capture.messages(QStringLiteral("DetachedTask")).size(), logged);
}

QTEST_GUILESS_MAIN(tst_LoadCoordinator)
void tst_LoadCoordinator::waitUntilIdleFollowsNewerLoads()
{
    LoadCoordinator coordinator;
    // With nothing running, waitUntilIdle completes at once.
    QVERIFY(startTask(coordinator.waitUntilIdle())->finished);

    HeldOperation first;
    HeldOperation second;
    auto firstRun = startTask(coordinator.run(first.operation()));
    auto idle = startTask(coordinator.waitUntilIdle());
    QVERIFY(!idle->finished);
    auto secondRun = startTask(coordinator.run(second.operation()));
    // The superseded load ends, but the newer one still runs.
    first.release();
    QVERIFY(firstRun->finished);
    // Gives any queued completion a chance to run before checking that the idle wait is still
    // pending.
    QCoreApplication::processEvents();
    QVERIFY(!idle->finished);
    second.release();
    QVERIFY(secondRun->finished);
    // QTRY_VERIFY spins the event loop, since the idle wait may complete only after queued events.
    QTRY_VERIFY(idle->finished);
}

#include "tst_LoadCoordinator.moc"
