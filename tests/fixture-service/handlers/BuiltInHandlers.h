#pragma once

#include "ServiceDouble.h"

#include <QList>

// The operation handlers every service double starts with. Each handlers/<Feature>Handlers.cpp
// registers its own at load time with a static ServiceDoubleHandlers::Registration, so adding
// a feature's handlers edits no shared file:
//
//     namespace {
//     const ServiceDoubleHandlers::Registration fetchThing("FetchThing", [](ServiceDouble::OperationCall &call)
//         -> std::optional<QJsonObject> {
//         const QJsonObject fixture = call.service.fixture(call.operationName);
//         ... // slice or filter it by call.variables; keep mutable data in call.state
//         return fixture;
//     });
//     } // namespace
namespace ServiceDoubleHandlers {

struct BuiltIn
{
    QString operationName;
    ServiceDouble::OperationHandler handler;
    QString stateKey;
};

const QList<BuiltIn> &builtIns();

struct BuiltInRest
{
    QByteArray method;
    QString path;
    QString stateKey;
    ServiceDouble::StatefulRestHandler handler;
};

const QList<BuiltInRest> &builtInRestHandlers();

struct Registration
{
    Registration(const char *operationName, ServiceDouble::OperationHandler handler, const char *stateKey = "");
};

// A REST endpoint every double starts with, sharing the state of `stateKey` with operation
// handlers.
struct RestRegistration
{
    RestRegistration(const char *method, const char *path, const char *stateKey,
                     ServiceDouble::StatefulRestHandler handler);
};

// {"data": {<field>: <value>}}: the whole body of an answer with one root field.
QJsonObject dataAnswer(const QString &field, const QJsonValue &value);

} // namespace ServiceDoubleHandlers
