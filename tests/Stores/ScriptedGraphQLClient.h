#pragma once

#include "Core/Cancellation.h"
#include "Services/GraphQLClient.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <variant>
#include <vector>

// A GraphQL client for store tests. Every request is recorded with its variables. An
// operation answers at once with its set answer (or its next queued failure), unless the test
// holds the operation: then each request waits until the test answers or fails it, so the
// test decides what runs while a request is in flight. A stop of the request's token fails a
// waiting request with CancellationError, as an aborted transfer does.
class ScriptedGraphQLClient : public GraphQLClient
{
public:
    struct Call
    {
        QString name;
        std::optional<QJsonObject> sentVariables;
        std::optional<CachePolicy> policy;  // none for a mutation
        std::variant<std::monostate, QJsonObject, std::exception_ptr> result;
        std::coroutine_handle<> waiter;
        std::optional<std::stop_callback<std::function<void()>>> onStop;

        bool isPending() const { return std::holds_alternative<std::monostate>(result); }
        QJsonObject variables() const { return sentVariables.value_or(QJsonObject()); }
    };

    QHash<QString, QJsonObject> answers;                  // data by operation name
    QHash<QString, QList<std::exception_ptr>> failures;   // queued, used once each
    QSet<QString> held;

    template<typename E>
    void failNext(const QString &operation, E error)
    {
        failures[operation].append(std::make_exception_ptr(std::move(error)));
    }

    int count(const QString &operation) const { return int(calls(operation).size()); }
    std::vector<Call *> calls(const QString &operation) const
    {
        std::vector<Call *> found;
        for (const auto &call : m_calls) {
            if (call->name == operation)
                found.push_back(call.get());
        }
        return found;
    }
    Call &last(const QString &operation) const { return *calls(operation).back(); }
    QStringList names() const
    {
        QStringList result;
        for (const auto &call : m_calls)
            result.append(call->name);
        return result;
    }
    void clear() { m_calls.clear(); }

    // Completes a held call with the operation's set answer, given data, or a failure.
    void release(Call &call) { complete(call, answers.value(call.name)); }
    void answer(Call &call, QJsonObject data) { complete(call, std::move(data)); }
    template<typename E>
    void fail(Call &call, E error)
    {
        complete(call, std::make_exception_ptr(std::move(error)));
    }

    QCoro::Task<> clearCache() override { co_return; }
    QCoro::Task<QJsonObject> fetchData(OrvellaAPI::OperationRequest request, CachePolicy policy,
                                       std::stop_token stop) override
    {
        const QString name = request.name;
        const std::optional<QJsonObject> variables = request.variables;
        co_return co_await run(name, variables, policy, std::move(stop));
    }
    QCoro::Task<QJsonObject> performData(OrvellaAPI::OperationRequest request, std::stop_token stop) override
    {
        const QString name = request.name;
        const std::optional<QJsonObject> variables = request.variables;
        co_return co_await run(name, variables, std::nullopt, std::move(stop));
    }

private:
    // Records the call before anything is awaited: the request is copied here, outside any
    // coroutine frame.
    QCoro::Task<QJsonObject> run(const QString &name, const std::optional<QJsonObject> &variables,
                                 std::optional<CachePolicy> policy, std::stop_token stop)
    {
        auto call = std::make_shared<Call>();
        call->name = name;
        call->sentVariables = variables;
        call->policy = policy;
        m_calls.push_back(call);
        if (!held.contains(name)) {
            QList<std::exception_ptr> &queued = failures[name];
            if (!queued.isEmpty())
                complete(*call, queued.takeFirst());
            else
                complete(*call, answers.value(name));
        } else {
            call->onStop.emplace(stop, [this, weak = std::weak_ptr<Call>(call)] {
                if (auto pending = weak.lock(); pending && pending->isPending())
                    complete(*pending, std::make_exception_ptr(CancellationError()));
            });
        }
        return wait(std::move(call));
    }

    // The awaiter is a named local: g++ 12 destroys a temporary awaiter in a co_await twice.
    static QCoro::Task<QJsonObject> wait(std::shared_ptr<Call> call)
    {
        Awaiter awaiter{call};
        co_return co_await awaiter;
    }

    struct Awaiter
    {
        std::shared_ptr<Call> call;
        bool await_ready() const { return !call->isPending(); }
        void await_suspend(std::coroutine_handle<> handle) { call->waiter = handle; }
        QJsonObject await_resume()
        {
            if (auto *error = std::get_if<std::exception_ptr>(&call->result))
                std::rethrow_exception(*error);
            return std::get<QJsonObject>(call->result);
        }
    };

    void complete(Call &call, std::variant<std::monostate, QJsonObject, std::exception_ptr> result)
    {
        if (!call.isPending())
            return;
        call.result = std::move(result);
        if (auto waiter = std::exchange(call.waiter, {}))
            waiter.resume();
    }

    std::vector<std::shared_ptr<Call>> m_calls;
};
