#pragma once

#include <QCoroTask>

#include <functional>

// Starts an action that nothing awaits (a button's retry, a load-more trigger). Its failures
// are reported by the stores it drives, so whatever it throws is dropped here: an exception
// escaping an unawaited task would be lost silently anyway. `then` runs once it has ended.
inline void startDetached(std::function<QCoro::Task<>()> action, std::function<void()> then = {})
{
    [](std::function<QCoro::Task<>()> run, std::function<void()> finished) -> QCoro::Task<> {
        try {
            co_await run();
        } catch (...) {
        }
        if (finished)
            finished();
    }(std::move(action), std::move(then));
}
