#pragma once

#include <exception>
#include <stop_token>

// Thrown by an awaited operation whose stop token was triggered.
//
// Conventions for coroutines (QCoro::Task):
// - A cancellable operation takes a std::stop_token as its last parameter, checks it after
//   every co_await, and throws CancellationError when a stop was requested. A network request
//   aborts its reply from a std::stop_callback.
// - A cancelled load is never an error: callers test isCancellationError() and stay silent.
// - A coroutine that belongs to a QObject holds a QPointer to it and checks it after every
//   co_await before touching any member; state shared with a coroutine that may outlive its
//   owner lives in a std::shared_ptr held by the coroutine frame.
class CancellationError : public std::exception
{
public:
    const char *what() const noexcept override { return "The operation was cancelled."; }
};

// Passes a stop on to another stop source, as the callback of a std::stop_callback on the
// token whose stop it forwards. A named type, unlike a lambda, may sit in a coroutine's frame
// without g++ warning of a field whose type has no linkage.
struct ForwardStop
{
    std::stop_source target;
    void operator()() noexcept { target.request_stop(); }
};

inline void throwIfCancelled(const std::stop_token &token)
{
    if (token.stop_requested())
        throw CancellationError();
}
