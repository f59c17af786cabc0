#pragma once

#include "Core/Cancellation.h"
#include "Stores/FetchPolicy.h"

#include <QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stop_token>
#include <variant>
#include <vector>

// A fetch closure for resource tests: every call is recorded and waits until the test answers
// or fails it, so a test decides when (and in which order) answers arrive. Answering resumes
// the waiting load at once, inside answer()/fail(). By default a stop of the load's token fails
// the pending call with CancellationError, as an aborted request does; with
// `answersAfterStop` the call ignores the stop and waits for the test.
template<typename T>
class FetchScript
{
public:
    struct Call
    {
        std::optional<qint64> cursor;
        FetchPolicy policy = FetchPolicy::Cached;
        std::stop_token stop;
        std::variant<std::monostate, T, std::exception_ptr> result;
        std::coroutine_handle<> waiter;
        std::optional<std::stop_callback<std::function<void()>>> onStop;

        bool isPending() const { return std::holds_alternative<std::monostate>(result); }
    };

    bool answersAfterStop = false;

    // The closure for a resource: (policy, stop) for a single value, (cursor, policy, stop) for
    // a page; the cursor is recorded as a 64-bit number.
    QCoro::Task<T> fetch(std::optional<qint64> cursor, FetchPolicy policy, std::stop_token stop)
    {
        auto call = std::make_shared<Call>();
        call->cursor = cursor;
        call->policy = policy;
        call->stop = stop;
        m_calls.push_back(call);
        if (!answersAfterStop) {
            call->onStop.emplace(stop, [this, weak = std::weak_ptr<Call>(call)] {
                if (auto pending = weak.lock(); pending && pending->isPending())
                    complete(*pending, std::make_exception_ptr(CancellationError()));
            });
        }
        // The call is owned by the script; the awaiter only points at it.
        co_return co_await Awaiter{call.get()};
    }

    int count() const { return int(m_calls.size()); }
    const Call &call(int index) const { return *m_calls.at(index); }
    const Call &last() const { return *m_calls.back(); }

    void answer(int index, T value) { complete(*m_calls.at(index), std::move(value)); }
    template<typename E>
    void fail(int index, E error)
    {
        complete(*m_calls.at(index), std::make_exception_ptr(std::move(error)));
    }

private:
    struct Awaiter
    {
        Call *call;
        bool await_ready() const { return !call->isPending(); }
        void await_suspend(std::coroutine_handle<> handle) { call->waiter = handle; }
        T await_resume()
        {
            if (auto *error = std::get_if<std::exception_ptr>(&call->result))
                std::rethrow_exception(*error);
            return std::move(std::get<T>(call->result));
        }
    };

    template<typename R>
    void complete(Call &call, R result)
    {
        if (!call.isPending())
            return;
        call.result = std::move(result);
        if (auto waiter = std::exchange(call.waiter, {}))
            waiter.resume();
    }

    std::vector<std::shared_ptr<Call>> m_calls;
};
