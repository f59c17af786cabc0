#pragma once

#include "GraphQLClient.h"
#include "GraphQLResponse.h"
#include "NormalizedCache.h"
#include "OrvellaInterceptorProvider.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <stop_token>

// The GraphQL client over HTTP: sends every operation by POST to one endpoint through the
// request chain of its interceptor provider, and keeps the normalized cache. Owned by
// NetworkService, which outlives every request; its network access manager serves GraphQL only.
class GraphQLHttpClient : public QObject
{
    Q_OBJECT

public:
    GraphQLHttpClient(QUrl endpoint, OrvellaInterceptorProvider provider, QObject *parent = nullptr);
    // Ends the requests still in flight as cancelled, while the cache and the request chain
    // their coroutines return through are whole.
    ~GraphQLHttpClient() override;

    QUrl endpoint() const { return m_endpoint; }
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }

    NormalizedCache &cache() { return m_cache; }
    const NormalizedCache &cache() const { return m_cache; }

    // A query's single answer: from the cache when the policy allows it and the cache holds the
    // whole selection, else from the service. Under cache-first, answers with data are written
    // to the cache; network-only never reads it and writes only the parts of an answer that
    // replace what the cache holds.
    QCoro::Task<GraphQLResponse> fetch(OrvellaAPI::OperationRequest operation, CachePolicy policy,
                                       std::stop_token stop);
    // A mutation's answer, always from the service; its data is written to the cache too.
    QCoro::Task<GraphQLResponse> perform(OrvellaAPI::OperationRequest operation, std::stop_token stop);

private:
    QCoro::Task<GraphQLResponse> send(OrvellaAPI::OperationRequest operation, QString rootKey, bool alwaysWritesCache,
                                      std::stop_token stop);

    QUrl m_endpoint;
    OrvellaInterceptorProvider m_provider;
    QNetworkAccessManager m_manager;
    NormalizedCache m_cache;
    std::chrono::milliseconds m_transferTimeout = defaultTransferTimeout;
};
