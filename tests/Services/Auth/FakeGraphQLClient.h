/*
 * Answers GraphQL operations by name from two tables the test fills: a failure set for the name is
 * rethrown, otherwise the stored data is returned, and a name in neither table gives an empty
 * object. fetchData and performData both go through answer, which records each request. Only
 * fetchData records its cache policy, and clearCache only counts its calls.
 */
#pragma once

#include "Services/GraphQLClient.h"

#include <QHash>
#include <QObject>

#include <exception>

// A GraphQL client that answers operations by name with set data or a set error, and records
// what it was asked.
class FakeGraphQLClient : public QObject, public GraphQLClient
{
public:
    QHash<QString, QJsonObject> answers;
    QHash<QString, std::exception_ptr> failures;
    QList<OrvellaAPI::OperationRequest> requests;
    QList<CachePolicy> policies;
    int cacheClears = 0;

    QCoro::Task<> clearCache() override
    {
        ++cacheClears;
        co_return;
    }

    QCoro::Task<QJsonObject> fetchData(OrvellaAPI::OperationRequest request, CachePolicy policy,
                                       std::stop_token) override
    {
        policies.append(policy);
        co_return answer(std::move(request));
    }

    QCoro::Task<QJsonObject> performData(OrvellaAPI::OperationRequest request, std::stop_token) override
    {
        co_return answer(std::move(request));
    }

private:
    QJsonObject answer(OrvellaAPI::OperationRequest request)
    {
        const QString name = request.name;
        requests.append(std::move(request));
        // The request is recorded before this check, so a failing operation still shows up in
        // requests, and a failure wins over an answer set for the same name.
        if (const std::exception_ptr failure = failures.value(name))
            std::rethrow_exception(failure);
        return answers.value(name);
    }
};
