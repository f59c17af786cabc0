#pragma once

#include "Services/NetworkService.h"

#include "ServiceDouble.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

// The service double on a loopback port and a network service that talks to it, for the
// command history's store and screen tests.
struct CommandsServiceFixture
{
    std::unique_ptr<ServiceDouble> service;
    std::unique_ptr<NetworkService> network;

    bool start()
    {
        service = std::make_unique<ServiceDouble>();
        if (!service->listen(0))
            return false;
        network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                   service->baseUrl());
        return true;
    }

    void stop()
    {
        network.reset();
        service.reset();
    }

    QList<ServiceDouble::RecordedRequest> requests(const QString &operation) const
    {
        return service->requests(operation);
    }

    QJsonObject lastVariables(const QString &operation) const
    {
        const auto list = requests(operation);
        return list.isEmpty() ? QJsonObject() : list.last().json().value(QStringLiteral("variables")).toObject();
    }

    // A failure answered as a GraphQL error without data.
    static ServiceDouble::Failure graphQLFailure(const QString &message)
    {
        ServiceDouble::Failure failure;
        failure.graphQLErrors = QJsonArray{QJsonObject{{QStringLiteral("message"), message}}};
        return failure;
    }
};
