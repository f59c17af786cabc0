#pragma once

#include "WebhookModel.h"

#include "Stores/FetchPolicy.h"
#include "Stores/LoadableResource.h"
#include "Stores/StoreError.h"
#include "Stores/StoreMutations.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>

#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;

struct WebhooksData
{
    std::vector<WebhookItem> webhooks;
};

// Runs the webhook operations through the GraphQL client.
class WebhooksLoader
{
public:
    static constexpr qint32 firstPageCursor = 536870912; // 2^29: the cursor of a first page

    explicit WebhooksLoader(GraphQLClient &client) : m_client(&client) {}

    // The webhook objects of the user's list, or none when the list is empty.
    QCoro::Task<std::optional<std::vector<QJsonObject>>> fetchWebhooks(qint64 userId, FetchPolicy policy,
                                                                       std::stop_token stop = {}) const;
    QCoro::Task<WebhookDetail> fetchDetail(qint64 webhookId, qint32 pageSize, FetchPolicy policy,
                                           std::stop_token stop = {}) const;
    QCoro::Task<> createWebhook(OrvellaAPI::InputWebhook input, std::stop_token stop = {}) const;
    QCoro::Task<> toggleWebhook(qint32 webhookId, std::stop_token stop = {}) const;
    QCoro::Task<> deleteWebhook(qint32 webhookId, std::stop_token stop = {}) const;

private:
    GraphQLClient *m_client;
};

// The webhooks of the signed-in account with the delivery log of each webhook whose details
// were opened, and the actions create, toggle and delete. The store registry owns it under
// "settings.webhooks".
class WebhooksStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "settings.webhooks";
    static constexpr qint32 detailPageSize = 50;
    using DetailResource = LoadableResource<WebhookDetail>;

    WebhooksStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent = nullptr);
    ~WebhooksStore() override;

    LoadableResource<WebhooksData> &webhooks() { return *m_webhooks; }
    bool isCreating() const { return m_isCreating; }
    // The webhooks being paused or activated, and the last toggle's failure.
    StoreMutations &toggles() { return m_toggles; }
    const StoreMutations &toggles() const { return m_toggles; }
    // The webhooks being deleted, and the last deletion's failure.
    StoreMutations &deletions() { return m_deletions; }
    const StoreMutations &deletions() const { return m_deletions; }

    // The detail resource of a webhook, made on first request; starts no load.
    DetailResource &detail(qint64 webhookId);

    // Throws the creation's failure to the caller; the list is refreshed after a success.
    QCoro::Task<> create(WebhookDraft draft);
    // Never throw; failures land in toggles() and deletions(). A second call for an id whose toggle or
    // deletion runs sends nothing (and a deletion answers false).
    QCoro::Task<> toggle(qint64 webhookId);
    QCoro::Task<bool> deleteWebhook(qint64 webhookId);
    // The list, then every loaded detail, one after the other.
    QCoro::Task<> refresh();

Q_SIGNALS:
    void isCreatingChanged();

private:
    void setIsCreating(bool creating);
    QCoro::Task<> refreshAfterToggle(qint64 webhookId);

    WebhooksLoader m_loader;
    std::unique_ptr<LoadableResource<WebhooksData>> m_webhooks;
    std::map<qint64, std::unique_ptr<DetailResource>> m_details;
    bool m_isCreating = false;
    StoreMutations m_toggles;
    StoreMutations m_deletions;
    std::stop_source m_stop;
};
