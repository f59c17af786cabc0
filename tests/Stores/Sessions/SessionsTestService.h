#pragma once

#include "Services/NetworkService.h"

#include "ServiceDouble.h"

#include <QJsonDocument>
#include <QTest>

#include <memory>

// The service double on a loopback port and the real network service in front of it, for the
// tests of the session, project and prompt stores and screens.
struct SessionsTestService
{
    static constexpr qint64 userId = 1842;

    std::unique_ptr<ServiceDouble> double_ = std::make_unique<ServiceDouble>();
    std::unique_ptr<NetworkService> service;

    bool start()
    {
        if (!double_->listen(0))
            return false;
        service = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                   double_->baseUrl());
        return true;
    }

    QList<ServiceDouble::RecordedRequest> requests(const char *operation) const
    {
        return double_->requests(QString::fromLatin1(operation));
    }

    // The variables of the operation's request at `index`, as compact JSON of one key.
    QJsonObject variables(const char *operation, qsizetype index = -1) const
    {
        const auto all = requests(operation);
        if (all.isEmpty())
            return {};
        const auto &request = index < 0 ? all.last() : all.at(index);
        return request.json().value(QStringLiteral("variables")).toObject();
    }

    static QByteArray compact(const QJsonValue &value)
    {
        if (value.isObject())
            return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
        if (value.isNull())
            return "null";
        if (value.isUndefined())
            return "undefined";
        return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    }
};
