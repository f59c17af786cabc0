#pragma once

#include <QCoroTask>
#include <QDateTime>

#include <chrono>
#include <stop_token>

// The time source of the purchase watch: the current time, and pauses on the monotonic clock
// that a stop ends early. Tests give the watch a clock they advance by hand.
class BillingSyncClock
{
public:
    virtual ~BillingSyncClock() = default;

    virtual QDateTime now() const = 0;
    // Waits for the pause; throws CancellationError as soon as `stop` is requested.
    virtual QCoro::Task<> sleep(std::chrono::milliseconds pause, std::stop_token stop) = 0;
};

// The system's clock, with pauses on a precise timer.
class SystemBillingSyncClock : public BillingSyncClock
{
public:
    QDateTime now() const override;
    QCoro::Task<> sleep(std::chrono::milliseconds pause, std::stop_token stop) override;
};
