#pragma once

#include "GraphQLClient.h"
#include "TokenProvider.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>

class GraphQLHttpClient;
struct GraphQLResponse;

// The one long-lived service through which the application talks GraphQL to the service. It
// owns the GraphQL client (endpoint "<api base>/api/v2/graphql", normalized cache, request
// chain) and relays a 401 answer to onUnauthorized. Built once at launch by the application's
// service container, it outlives every store that holds it as a GraphQLClient.
class NetworkService : public QObject, public GraphQLClient
{
    Q_OBJECT

public:
    // The token provider is asked for the bearer token at every request.
    explicit NetworkService(TokenProvider tokenProvider, QObject *parent = nullptr);
    NetworkService(TokenProvider tokenProvider, const QUrl &apiBaseUrl, QObject *parent = nullptr);
    ~NetworkService() override;

    QUrl endpoint() const;
    GraphQLHttpClient &client() const { return *m_client; }
    // Every request's transfer timeout; 60 seconds unless a test sets another.
    void setTransferTimeout(std::chrono::milliseconds timeout);

    // Called, on the main thread and never inside a request, after an answer with HTTP status
    // 401, with the bearer token its request carried. Empty until the service container sets it.
    UnauthorizedCallback onUnauthorized() const { return m_onUnauthorized; }
    void setOnUnauthorized(UnauthorizedCallback callback);

    // The request chain's unauthorized callback: defers onUnauthorized to a queued call on the
    // main thread, which does nothing when the callback is unset or this service is gone.
    void relayUnauthorized(const std::optional<QString> &sentToken);

    QCoro::Task<> clearCache() override;
    // Answers are checked as they are decoded, and the cache holds only checked answers.
    OrvellaAPI::FieldData dataState() const override { return OrvellaAPI::FieldData::Checked; }
    QCoro::Task<QJsonObject> fetchData(OrvellaAPI::OperationRequest request, CachePolicy policy,
                                       std::stop_token stop) override;
    QCoro::Task<QJsonObject> performData(OrvellaAPI::OperationRequest request, std::stop_token stop) override;

Q_SIGNALS:
    void onUnauthorizedChanged();

private:
    static QJsonObject dataOrThrow(GraphQLResponse response, OrvellaAPI::OperationKind kind);

    UnauthorizedCallback m_onUnauthorized;
    GraphQLHttpClient *m_client = nullptr;
};
