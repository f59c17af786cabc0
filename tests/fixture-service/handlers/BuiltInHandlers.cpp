#include "BuiltInHandlers.h"

namespace ServiceDoubleHandlers {

namespace {

QList<BuiltIn> &registry()
{
    // Filled by static initialisers of this library only, before any double exists.
    static QList<BuiltIn> handlers;
    return handlers;
}

QList<BuiltInRest> &restRegistry()
{
    // Filled by static initialisers of this library only, before any double exists.
    static QList<BuiltInRest> handlers;
    return handlers;
}

} // namespace

const QList<BuiltIn> &builtIns()
{
    return registry();
}

const QList<BuiltInRest> &builtInRestHandlers()
{
    return restRegistry();
}

// Two files registering one operation (or one endpoint) would leave the answer to whichever
// static initialiser runs last, an order the language leaves open and a unity build changes: a
// second registration stops the library from loading instead.
RestRegistration::RestRegistration(const char *method, const char *path, const char *stateKey,
                                   ServiceDouble::StatefulRestHandler handler)
{
    for (const BuiltInRest &registered : std::as_const(restRegistry())) {
        if (registered.method == method && registered.path == QLatin1String(path))
            qFatal("Service double: %s %s has two built-in handlers", method, path);
    }
    restRegistry().append({QByteArray(method), QString::fromLatin1(path), QString::fromLatin1(stateKey), std::move(handler)});
}

Registration::Registration(const char *operationName, ServiceDouble::OperationHandler handler, const char *stateKey)
{
    for (const BuiltIn &registered : std::as_const(registry())) {
        if (registered.operationName == QLatin1String(operationName))
            qFatal("Service double: %s has two built-in handlers", operationName);
    }
    registry().append({QString::fromLatin1(operationName), std::move(handler), QString::fromLatin1(stateKey)});
}

QJsonObject dataAnswer(const QString &field, const QJsonValue &value)
{
    return QJsonObject{{QStringLiteral("data"), QJsonObject{{field, value}}}};
}

} // namespace ServiceDoubleHandlers
