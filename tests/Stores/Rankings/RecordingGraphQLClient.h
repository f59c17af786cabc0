#pragma once

#include "Services/GraphQLClient.h"

#include <QFile>
#include <QJsonDocument>
#include <QObject>

#include <exception>
#include <functional>

// A GraphQL client for store tests: answers each request through a handler (by name and
// variables), records what it was asked, and can fail a named operation.
class RecordingGraphQLClient : public QObject, public GraphQLClient
{
public:
    using Handler = std::function<QJsonObject(const OrvellaAPI::OperationRequest &)>;

    Handler handler;
    QHash<QString, std::exception_ptr> failures;
    QList<OrvellaAPI::OperationRequest> requests;
    QList<CachePolicy> policies;

    // The "data" object of a fixture of the service double.
    static QJsonObject fixtureData(const QString &operationName)
    {
        QFile file(qEnvironmentVariable("ORVELLA_SOURCE_DIR") + QStringLiteral("/tests/fixtures/graphql/")
                   + operationName + QStringLiteral(".json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("data")).toObject();
    }

    QStringList requestNames() const
    {
        QStringList names;
        for (const auto &request : requests)
            names << request.name;
        return names;
    }

    QCoro::Task<> clearCache() override { co_return; }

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
        requests.append(request);
        if (const std::exception_ptr failure = failures.value(request.name))
            std::rethrow_exception(failure);
        return handler ? handler(request) : fixtureData(request.name);
    }
};
