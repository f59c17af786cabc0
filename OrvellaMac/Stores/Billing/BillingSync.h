#pragma once

#include "BillingSyncClock.h"
#include "BillingValues.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>
#include <stop_token>

class ApplicationActivity;

// The purchase watch: once a checkout page is open it remembers what is bought and the
// account's billing snapshot before it, reads the account again on a short schedule each time
// the application becomes active, and recognises a finished purchase by comparing snapshots.
// The account status controller owns the one instance and supplies how the account is read.
class BillingSync : public QObject
{
    Q_OBJECT

public:
    enum class Purchase { upgrade, topUp };

    struct Pending
    {
        Purchase purchase = Purchase::upgrade;
        // The billing state before the purchase; none when no profile was loaded then.
        std::optional<BillingSnapshot> baseline;
        QDateTime openedAt;
        // Tells two pending purchases apart even when they opened at the same instant.
        quint64 serial = 0;

        bool operator==(const Pending &) const = default;
    };

    using Fetch = std::function<QCoro::Task<std::optional<BillingSnapshot>>()>;
    using Current = std::function<std::optional<BillingSnapshot>()>;

    // Pauses before the checks of one schedule, each from the end of the previous check.
    static constexpr std::array<int, 4> retryDelaySeconds{0, 5, 10, 45};
    // A pending purchase is given up at the first activation this long after it opened.
    static constexpr int watchLimitSeconds = 3600;

    explicit BillingSync(QObject *parent = nullptr);
    ~BillingSync() override;

    // The clock stays the caller's; none returns to the system clock.
    void setClock(BillingSyncClock *clock);
    // Follows the application's activation: an activation starts a schedule of checks, a
    // resignation cancels the running one.
    void observe(ApplicationActivity &activity);
    // Reads the account afresh from the service; none when no profile could be loaded.
    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }
    // The billing state of the account as already loaded, without a request.
    void setCurrent(Current current) { m_current = std::move(current); }

    const std::optional<Pending> &pending() const { return m_pending; }
    // Notifies on every assignment.
    void setPending(const std::optional<Pending> &pending);
    bool isChecking() const { return m_isChecking; }
    std::optional<double> creditsAdded() const { return m_creditsAdded; }
    // The credit banner dismisses itself by setting none.
    void setCreditsAdded(std::optional<double> credits);
    std::optional<QDateTime> lastSync() const { return m_lastSync; }
    bool isScheduleRunning() const { return m_scheduleRunning; }

    // Starts (or restarts) waiting for a purchase; checks begin at the next activation.
    void begin(Purchase purchase);
    // One check; returns at once while nothing is pending or a check runs. Never throws.
    QCoro::Task<> check();
    // Runs the checks of one schedule, or gives up a purchase pending for an hour or more.
    void scheduleChecks();
    // Stops the running schedule; the purchase stays pending.
    void cancelSchedule();
    // Drops everything about the current watch.
    void reset();

Q_SIGNALS:
    void pendingChanged();
    void isCheckingChanged();
    void creditsAddedChanged();
    void lastSyncChanged();
    // A subscription went through.
    void upgraded();

private:
    static QCoro::Task<> runSchedule(QPointer<BillingSync> self, std::stop_token stop, quint64 generation);
    BillingSyncClock &clock() { return m_clock ? *m_clock : m_systemClock; }
    void setIsChecking(bool checking);
    void setLastSync(std::optional<QDateTime> lastSync);

    SystemBillingSyncClock m_systemClock;
    BillingSyncClock *m_clock = nullptr;
    Fetch m_fetch;
    Current m_current;
    std::optional<Pending> m_pending;
    quint64 m_nextSerial = 1;
    bool m_isChecking = false;
    std::optional<double> m_creditsAdded;
    std::optional<QDateTime> m_lastSync;
    std::stop_source m_schedule;
    quint64 m_scheduleGeneration = 0;
    bool m_scheduleRunning = false;
};

// "upgrade" or "topUp", as log lines write it.
QString purchaseName(BillingSync::Purchase purchase);
