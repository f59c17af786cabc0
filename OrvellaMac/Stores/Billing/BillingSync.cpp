/*
 * Runs the purchase watch. begin records a pending purchase with a baseline snapshot. Each
 * activation calls scheduleChecks, which detaches a runSchedule coroutine that pauses through
 * retryDelaySeconds and calls check after each pause. check reads a fresh snapshot and compares it
 * with the baseline to spot an upgrade or added bonus credits, then clears the pending purchase. A
 * stop source cancels the running schedule, and a generation counter keeps an older schedule from
 * clearing a newer one's running flag.
 */
#include "BillingSync.h"

#include "Core/Cancellation.h"
#include "Core/DetachedTask.h"
#include "Core/LogCategory.h"
#include "Core/PropertyChange.h"
#include "Platform/ApplicationActivity.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcBillingSync, "BillingSync")

QString purchaseName(BillingSync::Purchase purchase)
{
    return purchase == BillingSync::Purchase::upgrade ? QStringLiteral("upgrade") : QStringLiteral("topUp");
}

BillingSync::BillingSync(QObject *parent) : QObject(parent) {}

BillingSync::~BillingSync()
{
    // A stop ends an in-flight pause at once; the coroutine checks its QPointer after each await
    // before touching the watch.
    m_schedule.request_stop();
}

void BillingSync::setClock(BillingSyncClock *clock)
{
    m_clock = clock;
}

void BillingSync::observe(ApplicationActivity &activity)
{
    // The connections end with this watch, so a late notification never reaches it.
    connect(&activity, &ApplicationActivity::becameActive, this, &BillingSync::scheduleChecks);
    connect(&activity, &ApplicationActivity::resignedActive, this, &BillingSync::cancelSchedule);
}

void BillingSync::setPending(const std::optional<Pending> &pending)
{
    m_pending = pending;
    Q_EMIT pendingChanged();
}

void BillingSync::setIsChecking(bool checking)
{
    assignProperty(this, m_isChecking, checking, &BillingSync::isCheckingChanged);
}

void BillingSync::setCreditsAdded(std::optional<double> credits)
{
    assignProperty(this, m_creditsAdded, credits, &BillingSync::creditsAddedChanged);
}

void BillingSync::setLastSync(std::optional<QDateTime> lastSync)
{
    assignProperty(this, m_lastSync, lastSync, &BillingSync::lastSyncChanged);
}

void BillingSync::begin(Purchase purchase)
{
    logInfo(lcBillingSync, "Watching for a %s purchase", qUtf8Printable(purchaseName(purchase)));
    cancelSchedule();
    // A second checkout before the first landed is measured against the state before the first.
    std::optional<BillingSnapshot> baseline = m_pending && m_pending->baseline
        ? m_pending->baseline
        : (m_current ? m_current() : std::nullopt);
    // A fresh serial makes this pending unequal to any earlier one, so a check still reading for
    // the previous purchase discards its result.
    setPending(Pending{purchase, baseline, clock().now(), m_nextSerial++});
}

void BillingSync::cancelSchedule()
{
    m_schedule.request_stop();
    m_scheduleRunning = false;
}

void BillingSync::scheduleChecks()
{
    if (!m_pending)
        return;
    // The hour is checked only here, at activation; a schedule already running is not cut short
    // when it passes.
    if (m_pending->openedAt.msecsTo(clock().now()) >= qint64(watchLimitSeconds) * 1000) {
        logInfo(lcBillingSync, "Stopped watching for a purchase after an hour");
        setPending(std::nullopt);
        return;
    }
    // The old schedule is stopped before its stop source is replaced, so it ends at its next
    // pause.
    cancelSchedule();
    m_schedule = std::stop_source();
    m_scheduleRunning = true;
    // The generation tells runSchedule at its end whether it is still the latest schedule.
    detach(runSchedule(QPointer<BillingSync>(this), m_schedule.get_token(), ++m_scheduleGeneration), this, {});
}

QCoro::Task<> BillingSync::runSchedule(QPointer<BillingSync> self, std::stop_token stop, quint64 generation)
{
    // Started through the detach helper: every way out ends here, a cancelled pause included.
    try {
        // The pauses 0, 5, 10 and 45 place the checks about 0, 5, 15 and 60 seconds after
        // activation, plus the time each check takes.
        for (int pause : retryDelaySeconds) {
            if (!self)
                co_return;
            co_await self->clock().sleep(std::chrono::seconds(pause), stop);
            // A purchase found, reset or given up during the pause ends the schedule without a
            // check.
            if (!self || stop.stop_requested() || !self->m_pending)
                break;
            co_await self->check();
        }
    } catch (const CancellationError &) {
        logDebug(lcBillingSync, "Purchase checks cancelled");
    } catch (const std::exception &error) {
        logWarning(lcBillingSync, "Purchase checks ended: %s", error.what());
    }
    // A stale schedule that ends after a newer one started leaves the newer one's flag alone.
    if (self && self->m_scheduleGeneration == generation)
        self->m_scheduleRunning = false;
}

QCoro::Task<> BillingSync::check()
{
    // Overlapping checks are refused, so a manual check during a scheduled one returns at once.
    if (!m_pending || m_isChecking)
        co_return;
    // Copied so the result can be compared with whatever is pending once the read returns.
    const Pending remembered = *m_pending;
    setIsChecking(true);
    QPointer<BillingSync> self(this);
    std::optional<BillingSnapshot> snapshot;
    try {
        if (m_fetch)
            snapshot = co_await m_fetch();
    } catch (const std::exception &error) {
        // A failed read is no error for the watch: the next check tries again.
        logDebug(lcBillingSync, "Reading the account failed: %s", error.what());
    }
    // The watch may have been destroyed during the read.
    if (!self)
        co_return;
    if (!snapshot) {
        setIsChecking(false);
        co_return;
    }
    setLastSync(clock().now());
    const bool wasPaid = remembered.baseline && remembered.baseline->isPaid;
    const bool upgraded = snapshot->isPaid && !wasPaid;
    // Without a baseline no difference can be measured, so only an upgrade is detectable. Example:
    // bonus 20 before and 70 now gives 50; a lower balance gives 0.
    const double credits =
        remembered.baseline ? std::max(snapshot->bonusBalance - remembered.baseline->bonusBalance, 0.0) : 0.0;
    // Nothing landed yet, or the watch was reset, timed out or restarted during the read.
    if ((!upgraded && credits == 0) || m_pending != remembered) {
        setIsChecking(false);
        co_return;
    }
    logInfo(lcBillingSync, "Purchase went through (upgraded: %d, credits: %f)", int(upgraded), credits);
    setPending(std::nullopt);
    // This ends the remaining pauses at once instead of at the schedule's next wake.
    cancelSchedule();
    if (credits > 0)
        setCreditsAdded(credits);
    if (upgraded)
        Q_EMIT self->upgraded();
    // Receivers of upgraded may destroy the watch, hence the check before touching it again.
    if (self)
        setIsChecking(false);
}

void BillingSync::reset()
{
    // The schedule is stopped first, so no scheduled check starts against the cleared state.
    cancelSchedule();
    setPending(std::nullopt);
    setCreditsAdded(std::nullopt);
    setIsChecking(false);
    setLastSync(std::nullopt);
}

#include "moc_BillingSync.cpp"
