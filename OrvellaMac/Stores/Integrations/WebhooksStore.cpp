/*
 * Keeps the user's webhook list and one detail resource per webhook, each a LoadableResource fed
 * by a copy of the loader, and runs create, toggle and delete with a reload afterwards. Detail
 * resources are made on first request and kept in m_details by id. A delete drops its entry, a
 * toggle reloads the list and then the detail if it has a value, and refresh walks every loaded
 * detail after the list. The stop source is signalled on destruction, and QPointer checks keep
 * coroutines from touching a destroyed store.
 */
#include "WebhooksStore.h"

#include "API/Operations/CreateWebhook.h"
#include "API/Operations/DeleteWebhook.h"
#include "API/Operations/FetchUserWebhooks.h"
#include "API/Operations/FetchWebhookDetail.h"
#include "API/Operations/ToggleWebhookStatus.h"
#include "Core/Logging.h"
#include "Core/MappedVector.h"
#include "Core/PropertyChange.h"
#include "Services/GraphQLClient.h"
#include "Stores/MutationBatch.h"
#include "Stores/UserQuery.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcWebhooksStore, "WebhooksStore")

QCoro::Task<std::optional<std::vector<QJsonObject>>> WebhooksLoader::fetchWebhooks(qint64 userId, FetchPolicy policy,
                                                                                   std::stop_token stop) const
{
    // Returns each edge's raw field data, which the store then turns into WebhookItem values.
    auto query = userQuery<OrvellaAPI::FetchUserWebhooksQuery>(userId);
    const auto data = co_await m_client->fetch(query, cachePolicy(policy), stop);
    const auto edges = data.fetchUser().webhooks().edges();
    if (edges.isEmpty())
        co_return std::nullopt;
    co_return mappedVector(edges, [](const auto &edge) { return edge.fieldData(); });
}

QCoro::Task<WebhookDetail> WebhooksLoader::fetchDetail(qint64 webhookId, qint32 pageSize, FetchPolicy policy,
                                                       std::stop_token stop) const
{
    OrvellaAPI::FetchWebhookDetailQuery query;
    // The id must fit the query's 32-bit field.
    query.webhookId = int32OrThrow(webhookId);
    // Only the first page of deliveries is asked for, its size chosen by the caller.
    query.pagination = OrvellaAPI::InputPagination{firstPageCursor, pageSize};
    const auto data = co_await m_client->fetch(query, cachePolicy(policy), stop);
    co_return WebhookDetail::fromJson(data.webhook().fieldData());
}

QCoro::Task<> WebhooksLoader::createWebhook(OrvellaAPI::InputWebhook input, std::stop_token stop) const
{
    OrvellaAPI::CreateWebhookMutation mutation;
    mutation.args = std::move(input);
    co_await m_client->perform(mutation, stop);
}

QCoro::Task<> WebhooksLoader::toggleWebhook(qint32 webhookId, std::stop_token stop) const
{
    OrvellaAPI::ToggleWebhookStatusMutation mutation;
    mutation.id = webhookId;
    co_await m_client->perform(mutation, stop);
}

QCoro::Task<> WebhooksLoader::deleteWebhook(qint32 webhookId, std::stop_token stop) const
{
    OrvellaAPI::DeleteWebhookMutation mutation;
    mutation.id = webhookId;
    co_await m_client->perform(mutation, stop);
}

WebhooksStore::WebhooksStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent)
    : QObject(parent), m_loader(client)
{
    const WebhooksLoader loader = m_loader;
    auto fetch = [loader, userId](FetchPolicy policy, std::stop_token stop)
        -> QCoro::Task<std::optional<WebhooksData>> {
        // Without a user, every run of the fetch throws noUserError and sends nothing.
        if (!userId)
            throw noUserError();
        const auto objects = co_await loader.fetchWebhooks(*userId, policy, stop);
        if (!objects)
            co_return std::nullopt;
        WebhooksData data;
        for (const QJsonObject &object : *objects)
            data.webhooks.push_back(WebhookItem::fromJson(object));
        co_return data;
    };
    // An account with no webhooks comes back from the loader as none, never as an empty
    // WebhooksData.
    m_webhooks = std::make_unique<LoadableResource<WebhooksData>>(QStringLiteral("WebhooksData"), nullptr,
                                                                   std::move(fetch), this);
}

WebhooksStore::~WebhooksStore()
{
    m_stop.request_stop();
}

void WebhooksStore::setIsCreating(bool creating)
{
    assignProperty(this, m_isCreating, creating, &WebhooksStore::isCreatingChanged);
}

WebhooksStore::DetailResource &WebhooksStore::detail(qint64 webhookId)
{
    // operator[] inserts an empty slot on first use, so the resource is created lazily and later
    // calls return the same one.
    auto &slot = m_details[webhookId];
    if (!slot) {
        const WebhooksLoader loader = m_loader;
        slot = std::make_unique<DetailResource>(
            QStringLiteral("WebhookDetail"), nullptr,
            [loader, webhookId](FetchPolicy policy, std::stop_token stop) -> QCoro::Task<std::optional<WebhookDetail>> {
                // The loader always yields a detail, which is wrapped in the optional.
                co_return co_await loader.fetchDetail(webhookId, detailPageSize, policy, stop);
            },
            this);
    }
    return *slot;
}

QCoro::Task<> WebhooksStore::create(WebhookDraft draft)
{
    QPointer<WebhooksStore> self(this);
    const std::stop_token stop = m_stop.get_token();
    // isCreating stays true through both the mutation and the list reload.
    setIsCreating(true);
    try {
        co_await m_loader.createWebhook(draft.makeInput(), stop);
    } catch (...) {
        if (self)
            setIsCreating(false);
        throw;
    }
    // If the store was destroyed during the mutation, nothing more is done and the call returns
    // normally.
    if (!self)
        co_return;
    co_await m_webhooks->refresh();
    if (self)
        setIsCreating(false);
}

QCoro::Task<> WebhooksStore::toggle(qint64 webhookId)
{
    // The id is narrowed to 32 bits inside the sender, so a too-large id fails within runOne
    // rather than before it.
    QCoro::Task<bool> toggling = MutationBatch::runOne(
        m_toggles, webhookId, m_stop.get_token(),
        [loader = m_loader](qint64 id, std::stop_token stop) { return loader.toggleWebhook(int32OrThrow(id), stop); },
        [this, webhookId] { return refreshAfterToggle(webhookId); }, lcWebhooksStore, "toggle webhook");
    co_await std::move(toggling);
}

QCoro::Task<bool> WebhooksStore::deleteWebhook(qint64 webhookId)
{
    QCoro::Task<bool> deleting = MutationBatch::runOne(
        m_deletions, webhookId, m_stop.get_token(),
        [loader = m_loader](qint64 id, std::stop_token stop) { return loader.deleteWebhook(int32OrThrow(id), stop); },
        [this, webhookId] {
            // Dropped later: a sheet may still be drawing from it.
            if (auto it = m_details.find(webhookId); it != m_details.end()) {
                // release hands ownership to deleteLater before the slot is erased, so erasing
                // does not destroy the resource at once; a later detail() call builds a fresh one.
                it->second.release()->deleteLater();
                m_details.erase(it);
            }
            return m_webhooks->refresh();
        },
        lcWebhooksStore, "delete webhook");
    // The result of runOne is passed through to the caller.
    co_return co_await std::move(deleting);
}

QCoro::Task<> WebhooksStore::refreshAfterToggle(qint64 webhookId)
{
    QPointer<WebhooksStore> self(this);
    co_await m_webhooks->refresh();
    if (!self)
        co_return;
    // A detail is reloaded only if it had loaded before, so one never shown stays unloaded.
    if (auto it = m_details.find(webhookId); it != m_details.end() && it->second->hasValue())
        co_await it->second->refresh();
}

QCoro::Task<> WebhooksStore::refresh()
{
    QPointer<WebhooksStore> self(this);
    co_await m_webhooks->refresh();
    // The ids are gathered first because each await may let a deletion change m_details while it
    // is walked.
    std::vector<qint64> ids;
    if (self) {
        for (const auto &[id, resource] : m_details)
            ids.push_back(id);
    }
    for (qint64 id : ids) {
        if (!self)
            co_return;
        // Looked up again each time: a deletion may have dropped it meanwhile.
        if (auto it = m_details.find(id); it != m_details.end() && it->second->hasValue())
            co_await it->second->refresh();
    }
}

#include "moc_WebhooksStore.cpp"
