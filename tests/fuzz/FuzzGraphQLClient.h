// What the GraphQL harnesses share: a client that answers every operation with the "data" of
// the fuzz input, checked against the operation's selections as the network service checks an
// answer, and a runner that drives a loader's task to its end. The client never suspends, so a
// task ends before run() returns.
#pragma once

#include "Core/LocalizedError.h"
#include "Services/GraphQLClient.h"
#include "Services/SelectionCheck.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace FuzzRun {

// The stores and services log every refused answer; at fuzzing speed that is all a run would do.
inline void quietLogs()
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
        return true;
    }();
    (void)quiet;
}

} // namespace FuzzRun

class FuzzGraphQLClient final : public GraphQLClient
{
public:
    FuzzGraphQLClient(const uint8_t *data, size_t size)
        : m_data(QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)))
                     .object()
                     .value(QLatin1StringView("data")))
    {
        FuzzRun::quietLogs();
    }

    QCoro::Task<> clearCache() override { co_return; }

    QCoro::Task<QJsonObject> fetchData(OrvellaAPI::OperationRequest request, CachePolicy, std::stop_token) override
    {
        co_return checkDataAgainstSelections(m_data, request);
    }

    QCoro::Task<QJsonObject> performData(OrvellaAPI::OperationRequest request, std::stop_token) override
    {
        co_return checkDataAgainstSelections(m_data, request);
    }

private:
    QJsonValue m_data;
};

namespace FuzzRun {

template<typename T>
QCoro::Task<> capture(QCoro::Task<T> task, std::optional<T> *value, bool *finished)
{
    try {
        *value = co_await std::move(task);
    } catch (const LocalizedError &) {
        // A refused answer is an expected outcome; anything else escapes and ends the run.
    }
    *finished = true;
}

inline QCoro::Task<> capture(QCoro::Task<> task, bool *succeeded, bool *finished)
{
    try {
        co_await std::move(task);
        *succeeded = true;
    } catch (const LocalizedError &) {
    }
    *finished = true;
}

// Whether the task ended without one of the application's errors.
inline bool run(QCoro::Task<> task)
{
    bool succeeded = false;
    bool finished = false;
    auto runner = capture(std::move(task), &succeeded, &finished);
    if (!finished)
        std::abort();
    return succeeded;
}

// The task's value, or none when it failed with one of the application's errors.
template<typename T>
std::optional<T> run(QCoro::Task<T> task)
{
    std::optional<T> value;
    bool finished = false;
    auto runner = capture(std::move(task), &value, &finished);
    if (!finished)
        std::abort(); // the client never suspends, so nothing may be left waiting
    return value;
}

} // namespace FuzzRun
