#pragma once

#include <QCoroTask>

#include <exception>

// How an action a sheet started ended: its failure, or null. Lets a widget follow a throwing
// task with QCoro::connect, which hands results but not exceptions to its callback.
struct ActionOutcome
{
    std::exception_ptr error;
};

inline QCoro::Task<ActionOutcome> captureOutcome(QCoro::Task<> action)
{
    try {
        co_await std::move(action);
    } catch (...) {
        co_return ActionOutcome{std::current_exception()};
    }
    co_return ActionOutcome{};
}
