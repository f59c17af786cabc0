#pragma once

#include "FeatureFlagItem.h"

#include "Stores/FetchPolicy.h"
#include "Stores/KeyedResource.h"
#include "Stores/StoreError.h"
#include "Stores/StoreMutations.h"
#include "Stores/StoreSave.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;

// Runs the four admin operations on feature flags through the GraphQL client. Flag ids go out
// as 32-bit integers, checked: an id outside that range throws a StoreError and sends nothing.
class FeatureFlagsLoader
{
public:
    explicit FeatureFlagsLoader(GraphQLClient &client) : m_client(&client) {}

    QCoro::Task<std::vector<FeatureFlagItem>> fetchFlags(bool includeArchived, FetchPolicy policy,
                                                         std::stop_token stop = {}) const;
    QCoro::Task<> create(OrvellaAPI::CreateFeatureFlagInput input, std::stop_token stop = {}) const;
    QCoro::Task<> update(qint64 id, OrvellaAPI::UpdateFeatureFlagInput input, std::stop_token stop = {}) const;
    QCoro::Task<> setEnabled(qint64 id, bool enabled, std::stop_token stop = {}) const;
    QCoro::Task<> setArchived(qint64 id, bool archived, std::stop_token stop = {}) const;

private:
    GraphQLClient *m_client;
};

// The admin console's feature flags: the list without and the list with archived flags (keyed
// by "include archived"), saving drafts, and the optimistic switch and archive changes of one
// row at a time. The store registry owns it under "featureFlags".
class FeatureFlagsStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "featureFlags";
    using Flags = std::vector<FeatureFlagItem>;
    using Lists = KeyedResource<bool, Flags>;

    explicit FeatureFlagsStore(GraphQLClient &client, QObject *parent = nullptr);
    ~FeatureFlagsStore() override;

    Lists &lists() { return *m_lists; }
    LoadableResource<Flags> &currentList() { return m_lists->current(); }
    const std::optional<StoreError> &saveError() const { return m_save.error(); }
    void setSaveError(const std::optional<StoreError> &error);
    // The flags whose switch or archiving is being sent, and the last such change's failure.
    StoreMutations &changes() { return m_changes; }
    const StoreMutations &changes() const { return m_changes; }
    bool isSaving() const { return m_save.isSaving(); }

    // The current list, asked of the service.
    QCoro::Task<> refresh();
    // The current list, and the other one too when it is loaded, side by side.
    QCoro::Task<> reload();
    // Creates (no id) or updates the flag; true once saved and reloaded. A draft that cannot be
    // saved sends nothing. A failure lands in saveError.
    QCoro::Task<bool> save(FeatureFlagDraft draft);
    // Change the row at once, then ask the service; a refusal puts the row back as passed in
    // and lands in changes(). A change of a flag whose change still runs is dropped.
    QCoro::Task<> setEnabled(FeatureFlagItem item, bool enabled);
    QCoro::Task<> setArchived(FeatureFlagItem item, bool archived);

    // Edits of the current list's loaded rows; nothing while it is not loaded.
    void updateRow(qint64 id, const std::function<void(FeatureFlagItem &)> &change);
    void replaceRow(qint64 id, const FeatureFlagItem &item);

Q_SIGNALS:
    void saveErrorChanged();
    void isSavingChanged();

private:
    using Change = std::function<QCoro::Task<>(const FeatureFlagsLoader &, std::stop_token)>;
    QCoro::Task<> changeRow(FeatureFlagItem item, std::function<void(FeatureFlagItem &)> edit, Change send);

    FeatureFlagsLoader m_loader;
    std::unique_ptr<Lists> m_lists;
    StoreMutations m_changes;
    StoreSave m_save;
    std::stop_source m_stop;
};
