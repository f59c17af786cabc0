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

RestRegistration::RestRegistration(const char *method, const char *path, const char *stateKey,
                                   ServiceDouble::StatefulRestHandler handler)
{
    restRegistry().append({QByteArray(method), QString::fromLatin1(path), QString::fromLatin1(stateKey), std::move(handler)});
}

Registration::Registration(const char *operationName, ServiceDouble::OperationHandler handler, const char *stateKey)
{
    registry().append({QString::fromLatin1(operationName), std::move(handler), QString::fromLatin1(stateKey)});
}

QJsonObject dataAnswer(const QString &field, const QJsonValue &value)
{
    return QJsonObject{{QStringLiteral("data"), QJsonObject{{field, value}}}};
}

} // namespace ServiceDoubleHandlers
