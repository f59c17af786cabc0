/*
 * Tests the billing sync. After a checkout opens it records a pending purchase with a baseline
 * snapshot. Each time the application becomes active it checks the billing state on a schedule
 * until the purchase lands, the app resigns active, or an hour has passed since opening. A manual
 * clock replaces real time so the schedule's pauses advance in steps. The fetch is a member
 * coroutine that records the elapsed second of each check and can be held back until a signal, and
 * init wires clock, activity, current-snapshot and fetch callbacks into a fresh sync for every
 * test.
 */
#include "Stores/Billing/BillingSync.h"

#include "Core/AwaitSignal.h"
#include "Core/Cancellation.h"
#include "Platform/ApplicationActivity.h"

#include "LogCapture.h"
#include "TaskRunner.h"
#include "OptionalMetaTypes.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// A clock the test advances second by second; every pause that ends within a step resumes
// inside that step, in order. A stopped pause resumes from the event loop, once.
class ManualClock : public QObject, public BillingSyncClock
{
    Q_OBJECT

public:
    // A fixed starting instant; now() adds the elapsed seconds to it.
    QDateTime start = QDateTime::fromSecsSinceEpoch(1'780'000'000, Qt::UTC);
    qint64 elapsed = 0;

    QDateTime now() const override { return start.addSecs(elapsed); }

    // The pause is converted to whole seconds; if it ends at or before now, or a stop is already
    // requested, the wait is skipped and control goes straight to the cancellation check.
    QCoro::Task<> sleep(std::chrono::milliseconds pause, std::stop_token stop) override
    {
        auto sleeper = std::make_shared<Sleeper>();
        sleeper->deadline = elapsed + std::chrono::duration_cast<std::chrono::seconds>(pause).count();
        if (sleeper->deadline > elapsed && !stop.stop_requested()) {
            // A stop request queues the wake-up onto the clock's thread, so the coroutine is not
            // resumed inside the callback that asked for the stop.
            std::stop_callback wake(stop, [this, sleeper] {
                QMetaObject::invokeMethod(this, [sleeper] { wakeUp(*sleeper); }, Qt::QueuedConnection);
            });
            // The sleeper is shared by the list, the stop callback and the coroutine, so it
            // outlives whichever of them finishes first.
            m_sleepers.push_back(sleeper);
            co_await Awaiter{sleeper.get()};
        }
        throwIfCancelled(stop);
    }

    // Advances one second at a time so that pauses ending at different seconds resume in order,
    // with every due sleeper woken in each step.
    void advance(qint64 seconds)
    {
        for (qint64 i = 0; i < seconds; ++i) {
            ++elapsed;
            // Iterates over a copy, because a resumed coroutine may start a new sleep and append
            // to m_sleepers.
            const auto sleepers = m_sleepers;
            for (const auto &sleeper : sleepers) {
                if (sleeper->deadline <= elapsed)
                    wakeUp(*sleeper);
            }
            // Drops sleepers that have resumed, including those woken by a stop.
            std::erase_if(m_sleepers, [](const auto &sleeper) { return sleeper->done; });
            // Runs queued work, such as posted wake-ups, before the next second.
            QCoreApplication::processEvents();
        }
    }

private:
    struct Sleeper
    {
        qint64 deadline = 0;
        std::coroutine_handle<> handle;
        bool done = false;
    };
    struct Awaiter
    {
        Sleeper *sleeper;
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> handle) { sleeper->handle = handle; }
        void await_resume() const {}
    };

    // done prevents a second resume when both the deadline and a stop reach the same sleeper, and
    // a sleeper without a handle has not suspended yet.
    static void wakeUp(Sleeper &sleeper)
    {
        if (sleeper.done || !sleeper.handle)
            return;
        sleeper.done = true;
        sleeper.handle.resume();
    }

    std::vector<std::shared_ptr<Sleeper>> m_sleepers;
};

} // namespace

class tst_BillingSync : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    // Emits the activation signals that the sync observes.
    ApplicationActivity m_activity;
    std::unique_ptr<BillingSync> m_sync;
    std::optional<BillingSnapshot> m_current;
    std::optional<BillingSnapshot> m_fetched;
    // The elapsed second of each fetch, in call order.
    QList<qint64> m_checksAt;
    bool m_holdFetch = false;

    // The fetch callback given to the sync: it logs the time, waits for fetchReleased when held,
    // then returns whatever m_fetched holds, possibly nothing.
    QCoro::Task<std::optional<BillingSnapshot>> fetchSnapshot()
    {
        m_checksAt.append(m_clock.elapsed);
        if (m_holdFetch)
            co_await awaitSignal(this, &tst_BillingSync::fetchReleased);
        co_return std::optional<BillingSnapshot>(m_fetched);
    }

Q_SIGNALS:
    void fetchReleased();

private Q_SLOTS:
    void init()
    {
        m_clock.elapsed = 0;
        // Baseline: not on a paid plan, with 100 bonus credits; by default the fetch returns the
        // same, so nothing has landed.
        m_current = BillingSnapshot{false, 100};
        m_fetched = m_current;
        m_checksAt.clear();
        m_holdFetch = false;
        m_sync = std::make_unique<BillingSync>();
        m_sync->setClock(&m_clock);
        m_sync->observe(m_activity);
        m_sync->setCurrent([this] { return m_current; });
        m_sync->setFetch([this] { return fetchSnapshot(); });
    }

    void cleanup()
    {
        // Destroying the sync stops its schedule, and the clock wakes a stopped sleeper from the
        // event loop: deliver that now, so no schedule outlives its test.
        m_sync.reset();
        QCoreApplication::sendPostedEvents(&m_clock);
    }

    void checksAfterEachActivationOnSchedule()
    {
        m_sync->begin(BillingSync::Purchase::upgrade);
        // Opening the page checks nothing until the user comes back.
        m_clock.advance(30);
        QVERIFY(m_checksAt.isEmpty());
        // Activation at second 30 starts the schedule.
        Q_EMIT m_activity.becameActive();
        m_clock.advance(120);
        // Checks run at 30, 35, 45 and 90, which is at once and then 5, 15 and 60 seconds after
        // activation; after the last one the schedule stops while the purchase stays pending.
        QCOMPARE(m_checksAt, (QList<qint64>{30, 35, 45, 90}));
        QVERIFY(m_sync->pending());
        QVERIFY(!m_sync->isScheduleRunning());
    }

    void resigningActiveCancelsTheSchedule()
    {
        m_sync->begin(BillingSync::Purchase::topUp);
        Q_EMIT m_activity.becameActive();
        m_clock.advance(3);
        // Resigning active at second 3 stops the schedule, so the check planned for second 5 never
        // happens.
        Q_EMIT m_activity.resignedActive();
        m_clock.advance(100);
        QCOMPARE(m_checksAt, QList<qint64>{0});
        // The next activation starts again from the first, immediate check.
        Q_EMIT m_activity.becameActive();
        m_clock.advance(5);
        // 103 is the immediate check, and 108 comes 5 seconds later.
        QCOMPARE(m_checksAt, (QList<qint64>{0, 103, 108}));
    }

    void givesUpAfterAnHour_data()
    {
        QTest::addColumn<qint64>("waited");
        QTest::addColumn<bool>("watching");
        // 59 minutes after opening, activation still checks; at exactly 60 minutes it drops the
        // pending purchase without checking and logs it.
        QTest::newRow("59 minutes") << qint64(59 * 60) << true;
        QTest::newRow("60 minutes") << qint64(3600) << false;
    }
    void givesUpAfterAnHour()
    {
        QFETCH(qint64, waited);
        QFETCH(bool, watching);
        m_sync->begin(BillingSync::Purchase::upgrade);
        // Sets the clock directly without waking sleepers, since no schedule runs before the
        // activation.
        m_clock.elapsed = waited;
        LogCapture logs;
        Q_EMIT m_activity.becameActive();
        QCOMPARE(m_sync->pending().has_value(), watching);
        QCOMPARE(m_checksAt.size(), watching ? 1 : 0);
        QCOMPARE(logs.messages(QStringLiteral("BillingSync")).contains(
                     QStringLiteral("Stopped watching for a purchase after an hour")),
                 !watching);
    }

    void recognisesWhatLanded_data()
    {
        QTest::addColumn<bool>("paid");
        QTest::addColumn<double>("bonus");
        QTest::addColumn<bool>("landed");
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<std::optional<double>>("creditsAdded");
        // A paid plan counts as an upgrade and emits upgraded. Bonus rising from 100 to 600 is a
        // credit pack with 500 added. A drop to 40, or no change, leaves the purchase pending.
        QTest::newRow("upgrade") << true << 100.0 << true << true << std::optional<double>();
        QTest::newRow("credit pack") << false << 600.0 << true << false << std::optional<double>(500);
        QTest::newRow("credits spent") << false << 40.0 << false << false << std::optional<double>();
        QTest::newRow("nothing yet") << false << 100.0 << false << false << std::optional<double>();
    }
    void recognisesWhatLanded()
    {
        QFETCH(bool, paid);
        QFETCH(double, bonus);
        QFETCH(bool, landed);
        QFETCH(bool, upgraded);
        QFETCH(std::optional<double>, creditsAdded);
        QSignalSpy upgrades(m_sync.get(), &BillingSync::upgraded);
        m_sync->begin(BillingSync::Purchase::topUp);
        m_fetched = BillingSnapshot{paid, bonus};
        m_clock.advance(7);
        Q_EMIT m_activity.becameActive();
        QCOMPARE(m_sync->pending().has_value(), !landed);
        QCOMPARE(upgrades.size(), upgraded ? 1 : 0);
        QCOMPARE(m_sync->creditsAdded(), creditsAdded);
        // lastSync is the time of the finished check.
        QCOMPARE(m_sync->lastSync(), std::optional(m_clock.now()));
        QVERIFY(!m_sync->isChecking());
        if (landed) {
            // The schedule ends with the purchase.
            m_clock.advance(100);
            QCOMPARE(m_checksAt.size(), 1);
        }
    }

    void withoutABaselineOnlyAPaidPlanCounts()
    {
        // There is no current snapshot when checkout begins, so there is no baseline.
        m_current.reset();
        m_sync->begin(BillingSync::Purchase::topUp);
        m_fetched = BillingSnapshot{false, 900};
        Q_EMIT m_activity.becameActive();
        // Without a baseline a bonus change cannot be measured, so 900 credits do not count as
        // landed.
        QVERIFY(m_sync->pending());
        QVERIFY(!m_sync->creditsAdded());
        m_fetched = BillingSnapshot{true, 900};
        QSignalSpy upgrades(m_sync.get(), &BillingSync::upgraded);
        // The second check, 5 seconds after activation, sees the paid plan.
        m_clock.advance(5);
        QCOMPARE(upgrades.size(), 1);
        QVERIFY(!m_sync->pending());
    }

    void aSecondCheckoutKeepsTheFirstBaseline()
    {
        m_sync->begin(BillingSync::Purchase::upgrade);
        const QDateTime firstOpened = m_sync->pending()->openedAt;
        // The current snapshot changes before the second checkout.
        m_current = BillingSnapshot{false, 300};
        m_clock.advance(20);
        m_sync->begin(BillingSync::Purchase::topUp);
        // The second begin keeps the first baseline but takes the new purchase type and a fresh
        // opening time.
        QCOMPARE(m_sync->pending()->baseline, std::optional(BillingSnapshot{false, 100}));
        QCOMPARE(m_sync->pending()->openedAt, firstOpened.addSecs(20));
        QCOMPARE(m_sync->pending()->purchase, BillingSync::Purchase::topUp);
    }

    void aReadWithoutProfileChangesNothing()
    {
        m_sync->begin(BillingSync::Purchase::upgrade);
        // The fetch returns no snapshot.
        m_fetched.reset();
        Q_EMIT m_activity.becameActive();
        QCOMPARE(m_checksAt.size(), 1);
        QVERIFY(!m_sync->isChecking());
        // Such a read neither sets lastSync nor resolves the pending purchase.
        QVERIFY(!m_sync->lastSync());
        QVERIFY(m_sync->pending());
    }

    void aResetDuringTheReadDropsItsAnswer()
    {
        QSignalSpy upgrades(m_sync.get(), &BillingSync::upgraded);
        m_sync->begin(BillingSync::Purchase::upgrade);
        // Holds the fetch so that the check is still running when reset is called.
        m_holdFetch = true;
        m_fetched = BillingSnapshot{true, 700};
        Q_EMIT m_activity.becameActive();
        QVERIFY(m_sync->isChecking());
        // A check asked for meanwhile returns at once.
        QVERIFY(TestSupport::runTask(m_sync->check()).finished);
        QCOMPARE(m_checksAt.size(), 1);
        // Reset clears the pending purchase while the fetch is suspended; when the fetch resumes,
        // its paid-plan answer is discarded and upgraded is not emitted.
        m_sync->reset();
        Q_EMIT fetchReleased();
        QCOMPARE(upgrades.size(), 0);
        QVERIFY(!m_sync->pending());
        QVERIFY(!m_sync->creditsAdded());
    }
};

QTEST_GUILESS_MAIN(tst_BillingSync)
#include "tst_BillingSync.moc"
