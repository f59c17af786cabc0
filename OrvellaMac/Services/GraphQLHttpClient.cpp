/*
 * Runs GraphQL queries and mutations over HTTP. A cache-first fetch is answered from the
 * normalized cache when it holds the whole selection. Otherwise, both fetch and perform go through
 * send. Send posts the operation through the interceptor chain, decodes the answer and writes its
 * data to the cache under the query or mutation root. The destructor ends pending requests on the
 * manager while the members are still whole.
 */
#include "GraphQLHttpClient.h"

#include "HttpExchange.h"

#include "Core/Cancellation.h"

GraphQLHttpClient::GraphQLHttpClient(QUrl endpoint, OrvellaInterceptorProvider provider, QObject *parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint))
    , m_provider(std::move(provider))
{
}

GraphQLHttpClient::~GraphQLHttpClient()
{
    endRequests(m_manager);
}

QCoro::Task<GraphQLResponse> GraphQLHttpClient::fetch(OrvellaAPI::OperationRequest operation, CachePolicy policy,
                                                      std::stop_token stop)
{
    // Checked before the cache read, so a stop requested earlier fails even when the cache could
    // answer.
    throwIfCancelled(stop);
    if (policy == CachePolicy::CacheFirst) {
        const QJsonObject variables = operation.variables.value_or(QJsonObject());
        if (auto cached = m_cache.read(QString(NormalizedCache::queryRoot), operation.selections, variables))
            co_return GraphQLResponse{std::move(cached), std::nullopt};
    }
    // Network-only neither reads the cache nor adds to it, so a long list fetched page by page (a
    // session's timeline) is not kept a second time as records; the parts of an answer that
    // replace what the cache holds are written, so a later cached load never shows older ones.
    const bool alwaysWritesCache = policy == CachePolicy::CacheFirst;
    co_return co_await send(std::move(operation), QString(NormalizedCache::queryRoot), alwaysWritesCache, stop);
}

QCoro::Task<GraphQLResponse> GraphQLHttpClient::perform(OrvellaAPI::OperationRequest operation, std::stop_token stop)
{
    return send(std::move(operation), QString(NormalizedCache::mutationRoot), /*alwaysWritesCache=*/true,
                std::move(stop));
}

QCoro::Task<GraphQLResponse> GraphQLHttpClient::send(OrvellaAPI::OperationRequest operation, QString rootKey,
                                                     bool alwaysWritesCache, std::stop_token stop)
{
    // The client may be destroyed while the chain is awaited; this guard turns that into
    // CancellationError before the cache is touched.
    QPointer<GraphQLHttpClient> self(this);
    HttpRequest request{"POST", m_endpoint, {{"Content-Type", "application/json"}}, graphQLRequestBody(operation)};
    // The final step captures the manager weakly and the timeout by value, so it reads no member
    // of a client that has gone.
    RequestChain chain(m_provider.interceptors(),
                       [manager = QPointer<QNetworkAccessManager>(&m_manager), timeout = m_transferTimeout,
                        stop](HttpRequest prepared) {
                           return sendHttpRequest(manager, std::move(prepared), timeout, stop);
                       });
    const HttpResponse answer = co_await chain.proceed(std::move(request));
    if (!self)
        throw CancellationError();

    // Decoding throws before any cache write, so an answer that fails its checks leaves the cache
    // as it was; errors listed alongside data do not stop the write.
    GraphQLResponse response = GraphQLResponse::decode(answer.body, operation);
    const QJsonObject variables = operation.variables.value_or(QJsonObject());
    if (response.data && alwaysWritesCache)
        m_cache.write(rootKey, *response.data, operation.selections, variables);
    else if (response.data)
        m_cache.writeHeld(rootKey, *response.data, operation.selections, variables);
    co_return response;
}

#include "moc_GraphQLHttpClient.cpp"
