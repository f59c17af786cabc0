#pragma once

#include "LoadCoordinator.h"
#include "StoreError.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

class QLoggingCategory;

// Helpers shared by the resource types.
namespace ResourceSupport {

// The store error to report for a failed load, or none when the failure must stay silent:
// the load was superseded (not current), its own task was cancelled, or the failure only
// reports a cancellation (tested in this order). A reported failure is logged once, at error
// level, as "Failed to load <what>: <message>", the message written as private data.
std::optional<StoreError> reportableFailure(const std::exception_ptr &error, bool isCurrent,
                                            const std::stop_token &stop, const QLoggingCategory &category,
                                            const QString &what);

// What a fetch gave: its value, or the error it threw.
template<typename R>
struct Settled
{
    std::optional<R> value;
    std::exception_ptr error;
};

// Awaits the task and gives its value or its error, so a load handles both without a throw.
template<typename R>
QCoro::Task<Settled<R>> settle(QCoro::Task<R> task)
{
    Settled<R> settled;
    try {
        R value = co_await std::move(task);
        settled.value.emplace(std::move(value));
    } catch (...) {
        settled.error = std::current_exception();
    }
    co_return settled;
}

// Puts `next` in the place of the resource in `slot`: the old one's load is cancelled, and it is
// deleted later, as a view or a task may still be inside one of its signals.
template<typename R>
void replaceResource(std::unique_ptr<R> &slot, std::unique_ptr<R> next)
{
    slot->reset();
    std::exchange(slot, std::move(next)).release()->deleteLater();
}

// A task that has already ended: what an entry point returns when its guard starts nothing.
QCoro::Task<> nothingToDo();

// Not a coroutine itself: its frame would hold `body`, a lambda, whose type has no linkage, which
// g++ warns of; the task `body` returns holds what it needs.
template<typename R, typename Body>
QCoro::Task<> weakOperation(QPointer<R> resource, Body body, qint64 generation, std::stop_token stop)
{
    if (!resource)
        return nothingToDo();
    return body(*resource, generation, std::move(stop));
}

// Runs body(resource, generation, stop) as the coordinator's next load. The load holds the
// resource weakly: a queued or running load never keeps a dropped resource alive and does
// nothing once it is gone; the returned task touches only the coordinator's shared state.
// `body` must not be a coroutine itself: it is copied into the load and calls one.
template<typename R, typename Body>
QCoro::Task<> runWeakly(LoadCoordinator &coordinator, R *resource, Body body, std::stop_token stop)
{
    QPointer<R> guard(resource);
    return coordinator.run(
        [guard, body](qint64 generation, std::stop_token loadStop) {
            return weakOperation(guard, body, generation, std::move(loadStop));
        },
        std::move(stop));
}

} // namespace ResourceSupport
