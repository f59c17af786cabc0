/*
 * Builds the GraphQL HTTP client on the configured endpoint and turns its responses into data or
 * thrown GraphQL errors. The constructor hands the client an interceptor provider whose
 * unauthorized hook calls relayUnauthorized. relayUnauthorized then queues the stored callback
 * onto this object's thread. fetchData and performData await the client and pass each response to
 * dataOrThrow. dataOrThrow returns the data object and throws only when no data came back.
 */
#include "NetworkService.h"

#include "GraphQLError.h"
#include "GraphQLHttpClient.h"

#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Core/ServiceConfiguration.h"

#include <QPointer>

Q_LOGGING_CATEGORY(lcNetwork, "Network")

NetworkService::NetworkService(TokenProvider tokenProvider, QObject *parent)
    : NetworkService(std::move(tokenProvider), ServiceConfiguration::apiBaseUrl(), parent)
{
}

NetworkService::NetworkService(TokenProvider tokenProvider, const QUrl &apiBaseUrl, QObject *parent)
    : QObject(parent)
{
    const QUrl endpoint = ServiceConfiguration::appendingPath(apiBaseUrl, u"api/v2/graphql");
    logInfo(lcNetwork, "GraphQL client configured for %s", qUtf8Printable(Log::priv(endpoint.toString())));
    // The hook holds a QPointer rather than this, so a 401 reported after the service is destroyed
    // finds self null and does nothing.
    OrvellaInterceptorProvider provider(std::move(tokenProvider), [self = QPointer<NetworkService>(this)](const std::optional<QString> &sentToken) {
        if (self)
            self->relayUnauthorized(sentToken);
    });
    m_client = new GraphQLHttpClient(endpoint, std::move(provider), this);
}

NetworkService::~NetworkService()
{
    // The client goes first, while this service is whole: the requests it ends as cancelled
    // return through fetchData() and performData() to their callers, and a request their callers
    // ask for meanwhile still reaches the client, which ends it at once.
    delete m_client;
    m_client = nullptr;
}

QUrl NetworkService::endpoint() const
{
    // Both forward to the client, so they rely on m_client, which is set in the constructor and
    // cleared only in the destructor.
    return m_client->endpoint();
}

void NetworkService::setTransferTimeout(std::chrono::milliseconds timeout)
{
    m_client->setTransferTimeout(timeout);
}

void NetworkService::setOnUnauthorized(UnauthorizedCallback callback)
{
    // A callback has no equality, so every assignment announces itself.
    m_onUnauthorized = std::move(callback);
    Q_EMIT onUnauthorizedChanged();
}

void NetworkService::relayUnauthorized(const std::optional<QString> &sentToken)
{
    // The call is queued even on the same thread, so the callback never runs inside the request
    // step that saw the 401. The QPointer is checked again because the service may be gone by the
    // time the queued call runs.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<NetworkService>(this), sentToken] {
            if (self && self->m_onUnauthorized)
                self->m_onUnauthorized(sentToken);
        },
        Qt::QueuedConnection);
}

QCoro::Task<> NetworkService::clearCache()
{
    // Clearing is synchronous; the Task return only matches the GraphQLClient override.
    m_client->cache().clear();
    logDebug(lcNetwork, "Cache cleared");
    co_return;
}

QCoro::Task<QJsonObject> NetworkService::fetchData(OrvellaAPI::OperationRequest request, CachePolicy policy,
                                                   std::stop_token stop)
{
    GraphQLResponse response = co_await m_client->fetch(std::move(request), policy, std::move(stop));
    // The operation kind only decides which error dataOrThrow logs and throws.
    co_return dataOrThrow(std::move(response), OrvellaAPI::OperationKind::Query);
}

QCoro::Task<QJsonObject> NetworkService::performData(OrvellaAPI::OperationRequest request, std::stop_token stop)
{
    GraphQLResponse response = co_await m_client->perform(std::move(request), std::move(stop));
    co_return dataOrThrow(std::move(response), OrvellaAPI::OperationKind::Mutation);
}

QJsonObject NetworkService::dataOrThrow(GraphQLResponse response, OrvellaAPI::OperationKind kind)
{
    // Errors listed beside data do not fail the operation.
    if (response.data)
        return std::move(*response.data);
    // With no data, a missing or empty error list throws noData. Otherwise every listed error
    // becomes one text.
    if (!response.errors || response.errors->isEmpty())
        throw GraphQLError::noData();

    QStringList texts;
    for (const QJsonValue &error : std::as_const(*response.errors))
        texts.append(GraphQLResponse::errorText(error));
    // Only the logged line passes through Log::priv; the exception keeps the plain texts. For
    // example, two query errors "A" and "B" log "A; B" and throw queryErrors with both texts.
    const QByteArray joined = Log::priv(texts.join(QStringLiteral("; "))).toUtf8();
    if (kind == OrvellaAPI::OperationKind::Mutation) {
        logCritical(lcNetwork, "GraphQL mutation errors: %s", joined.constData());
        throw GraphQLError::mutationErrors(std::move(texts));
    }
    logCritical(lcNetwork, "GraphQL query errors: %s", joined.constData());
    throw GraphQLError::queryErrors(std::move(texts));
}

#include "moc_NetworkService.cpp"
