#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>

#include <exception>
#include <memory>
#include <optional>

// Drives a coroutine to its end from a test and gives back its value or its error.
// (QCoro::waitFor does not rethrow, and hangs on a throwing task.)
namespace TestSupport {

template<typename T>
struct Outcome
{
    std::optional<T> value;
    std::exception_ptr error;
    bool finished = false;
};

template<>
struct Outcome<void>
{
    std::exception_ptr error;
    bool finished = false;
};

namespace detail {
template<typename T>
QCoro::Task<> capture(QCoro::Task<T> task, Outcome<T> *outcome)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            outcome->value = co_await std::move(task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->finished = true;
}
} // namespace detail

// A started task whose outcome the test looks at later (after QTRY_VERIFY(outcome->finished)).
// The outcome is shared with the task, so a task that ends after the test stopped looking
// still writes into live memory.
template<typename T>
std::shared_ptr<Outcome<T>> startTask(QCoro::Task<T> task)
{
    auto outcome = std::make_shared<Outcome<T>>();
    [](QCoro::Task<T> t, std::shared_ptr<Outcome<T>> out) -> QCoro::Task<> {
        co_await detail::capture(std::move(t), out.get());
    }(std::move(task), outcome);
    return outcome;
}

// Runs the task's event loop until it finishes or timeoutMs passes (finished stays false then,
// and the task, should it end later, writes into its own copy of the outcome).
template<typename T>
Outcome<T> runTask(QCoro::Task<T> task, int timeoutMs = 15000)
{
    const std::shared_ptr<Outcome<T>> outcome = startTask(std::move(task));
    QDeadlineTimer deadline(timeoutMs);
    while (!outcome->finished && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return std::move(*outcome);
}

// Delivers the events already posted and those they post in turn, deferred deletions included,
// without waiting for any time to pass: after it, a queued call that was going to happen has.
inline void drainPostedEvents(int rounds = 8)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The error of an outcome rethrown as E, or null when it is no E.
template<typename E>
const E *errorAs(const std::exception_ptr &error)
{
    static thread_local std::exception_ptr held;
    held = error;
    try {
        if (held)
            std::rethrow_exception(held);
    } catch (const E &e) {
        return &e;
    } catch (...) {
    }
    return nullptr;
}

} // namespace TestSupport
