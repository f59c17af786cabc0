#pragma once

#include "Cancellation.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <coroutine>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace AwaitSignalDetail {

template<typename... Types>
struct TypeList
{
};

// Qt's private-signal tag (QTimer::timeout, QAbstractItemModel::modelReset...): a class that Q_OBJECT
// declares privately as the last parameter of a signal only its class may emit. Its injected
// class name is public, which tells it apart without naming it; "class" makes T::QPrivateSignal
// name that class, where the plain name would name its constructor.
template<typename T>
concept PrivateSignalTag = std::is_class_v<T> && requires {
    requires std::is_same_v<T, class T::QPrivateSignal>;
};

// The parameters a receiver takes: all of the signal's but a trailing private tag, which Qt
// passes as a null pointer and nothing may read.
template<typename Taken, typename... Rest>
struct ReceivedArgs;
template<typename... Taken>
struct ReceivedArgs<TypeList<Taken...>>
{
    using type = TypeList<Taken...>;
};
template<typename... Taken, typename Last>
struct ReceivedArgs<TypeList<Taken...>, Last>
{
    using type = std::conditional_t<PrivateSignalTag<std::remove_cvref_t<Last>>, TypeList<Taken...>,
                                    TypeList<Taken..., Last>>;
};
template<typename... Taken, typename First, typename Second, typename... Rest>
struct ReceivedArgs<TypeList<Taken...>, First, Second, Rest...>
    : ReceivedArgs<TypeList<Taken..., First>, Second, Rest...>
{
};

// The awaiter behind awaitSignal(). Qt still delivers a queued call that was posted before its
// connection was cut (a second emission before the first was delivered), so each call checks
// the shared state and does nothing once the await has ended or its awaiter is gone.
template<typename Sender, typename Signal, typename Received>
class SignalAwaiter;

template<typename Sender, typename Signal, typename... Args>
class SignalAwaiter<Sender, Signal, TypeList<Args...>>
{
public:
    SignalAwaiter(Sender *sender, Signal signal)
        : m_sender(sender)
        , m_signal(signal)
        , m_state(std::make_shared<State>())
    {
    }
    // g++ 12 moves the awaiter into a temporary of its own before awaiting it: it is moved only
    // before it connects.
    SignalAwaiter(SignalAwaiter &&) noexcept = default;
    SignalAwaiter(const SignalAwaiter &) = delete;
    SignalAwaiter &operator=(const SignalAwaiter &) = delete;
    SignalAwaiter &operator=(SignalAwaiter &&) = delete;
    ~SignalAwaiter()
    {
        if (m_state)
            m_state->end();
    }

    bool await_ready() const noexcept { return m_sender.isNull(); }

    void await_suspend(std::coroutine_handle<> awaiting)
    {
        Sender *sender = m_sender.data();
        const std::shared_ptr<State> state = m_state;
        state->awaiting = awaiting;
        // The receiver takes fewer parameters than a private signal has; Qt drops the rest.
        state->emitted = QObject::connect(
            sender, m_signal, sender,
            [state](Args... args) {
                if (state->end())
                    return;
                state->result.emplace(args...);
                state->awaiting.resume();
            },
            Qt::QueuedConnection);
        state->destroyed = QObject::connect(sender, &QObject::destroyed, sender, [state] {
            if (!state->end())
                state->awaiting.resume();
        });
    }

    auto await_resume()
    {
        if (!m_state->result)
            throw CancellationError();
        if constexpr (sizeof...(Args) == 1)
            return std::move(std::get<0>(*m_state->result));
        else if constexpr (sizeof...(Args) > 1)
            return std::move(*m_state->result);
    }

private:
    struct State
    {
        std::coroutine_handle<> awaiting;
        QMetaObject::Connection emitted;
        QMetaObject::Connection destroyed;
        std::optional<std::tuple<std::remove_cvref_t<Args>...>> result;
        bool ended = false;

        // Ends the await once; true when it had ended already.
        bool end()
        {
            QObject::disconnect(emitted);
            QObject::disconnect(destroyed);
            return std::exchange(ended, true);
        }
    };

    QPointer<Sender> m_sender;
    Signal m_signal;
    std::shared_ptr<State> m_state;
};

template<typename Received>
struct SignalResult;
template<typename... Args>
struct SignalResult<TypeList<Args...>>
{
    using type = std::tuple<std::remove_cvref_t<Args>...>;
};
template<>
struct SignalResult<TypeList<>>
{
    using type = void;
};
template<typename Arg>
struct SignalResult<TypeList<Arg>>
{
    using type = std::remove_cvref_t<Arg>;
};

} // namespace AwaitSignalDetail

// Awaits one emission of a signal, and ends as cancelled (CancellationError, the end a stopped
// operation has) when the sender is destroyed first or is gone already. qCoro() on a signal never
// resumes once its sender is gone, which left the awaiting coroutine, and all its frame owns,
// suspended for ever. Every await of a signal goes through this.
//
// Like qCoro(), the task is listening from the call on (so it may be made before the action that
// emits), and the emission resumes the awaiting coroutine from the event loop, never inside the
// sender's emit. The destruction resumes it at once, inside the sender's destructor, since no
// event loop may run again (at exit): what follows a cancelled await never touches the sender.
// The result is the signal's argument, its arguments as a tuple, or nothing; a private signal's
// tag is not among them.
template<typename Sender, typename Base, typename... Args>
    requires std::is_base_of_v<Base, Sender> && std::is_base_of_v<QObject, Base>
QCoro::Task<typename AwaitSignalDetail::SignalResult<
    typename AwaitSignalDetail::ReceivedArgs<AwaitSignalDetail::TypeList<>, Args...>::type>::type>
awaitSignal(Sender *sender, void (Base::*signal)(Args...))
{
    using Received = typename AwaitSignalDetail::ReceivedArgs<AwaitSignalDetail::TypeList<>, Args...>::type;
    AwaitSignalDetail::SignalAwaiter<Sender, void (Base::*)(Args...), Received> emission(sender, signal);
    co_return co_await std::move(emission);
}
