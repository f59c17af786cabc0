#pragma once

#include "ApiTokenItem.h"

#include "Stores/FetchPolicy.h"
#include "Stores/LoadableResource.h"
#include "Stores/StoreError.h"
#include "Stores/StoreMutations.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;

// Reads the account's API tokens through the GraphQL client.
class ApiTokensLoader
{
public:
    explicit ApiTokensLoader(GraphQLClient &client) : m_client(&client) {}

    // The tokens in the service's order, or none when the account has none. Without a user id
    // it throws "No user information available." and sends nothing.
    QCoro::Task<std::optional<std::vector<ApiTokenItem>>> fetch(std::optional<qint64> userId, FetchPolicy policy,
                                                                std::stop_token stop = {}) const;

private:
    GraphQLClient *m_client;
};

// The API tokens of the signed-in account and the two actions on them, create and revoke.
// The store registry owns it under "settings.apiTokens". A created token's secret value is
// returned to the caller only: the store never keeps, logs or caches it.
class ApiTokensStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "settings.apiTokens";
    using Tokens = std::vector<ApiTokenItem>;
    using Clock = std::function<QDateTime()>;

    ApiTokensStore(GraphQLClient &client, std::optional<qint64> userId, Clock clock = {}, QObject *parent = nullptr);
    ~ApiTokensStore() override;

    LoadableResource<Tokens> &tokens() { return *m_tokens; }
    bool isCreating() const { return m_isCreating; }
    // The tokens being revoked and the last revocation's failure.
    StoreMutations &revocations() { return m_revocations; }
    const StoreMutations &revocations() const { return m_revocations; }

    // Creates a token that expires expireDays days from now and returns its secret value once
    // the list has been reloaded. Throws what the service or the client throws, and a
    // StoreError (generic text, nothing sent) when the expiry does not fit the service's
    // 32-bit seconds.
    QCoro::Task<QString> create(QString name, QString description, int expireDays);
    // Never throws; a failure lands in revocations(). A second revoke of a token whose revoke
    // still runs sends nothing.
    QCoro::Task<> revoke(ApiTokenItem token);

Q_SIGNALS:
    void isCreatingChanged();

private:
    void setIsCreating(bool creating);

    GraphQLClient &m_client;
    ApiTokensLoader m_loader;
    Clock m_clock;
    std::unique_ptr<LoadableResource<Tokens>> m_tokens;
    bool m_isCreating = false;
    StoreMutations m_revocations;
    std::stop_source m_stop;
};
