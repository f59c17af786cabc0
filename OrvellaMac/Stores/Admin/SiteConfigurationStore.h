#pragma once

#include "Stores/FetchPolicy.h"
#include "Stores/LoadableResource.h"
#include "Stores/StoreError.h"
#include "Stores/StoreSave.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;

// The service's site-wide AI settings as it reports them.
struct SiteConfigData
{
    QString aiModel;
    bool aiEnabled = false;
    QString updatedAt;  // ISO 8601 text, parsed only for display

    friend bool operator==(const SiteConfigData &, const SiteConfigData &) = default;
};

// Reads and writes the site configuration through the GraphQL client.
class SiteConfigurationLoader
{
public:
    explicit SiteConfigurationLoader(GraphQLClient &client) : m_client(&client) {}

    QCoro::Task<SiteConfigData> fetch(FetchPolicy policy, std::stop_token stop = {}) const;
    // Always sends both fields.
    QCoro::Task<> update(QString aiModel, bool aiEnabled, std::stop_token stop = {}) const;

private:
    GraphQLClient *m_client;
};

// The admin console's site configuration: the loaded value, the draft the page edits and the
// baseline it is compared with. Every load of the store's own (load, refresh, the reload after
// a save, and the page's retries, which go through load and refresh) ends by adopting the
// loaded value as the baseline, and replaces the draft only when it had no unsaved change.
// The store registry owns it under "siteConfiguration".
class SiteConfigurationStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "siteConfiguration";

    explicit SiteConfigurationStore(GraphQLClient &client, QObject *parent = nullptr);
    ~SiteConfigurationStore() override;

    LoadableResource<SiteConfigData> &resource() { return *m_resource; }
    QString draftModel() const { return m_draftModel; }
    void setDraftModel(const QString &model);
    bool draftEnabled() const { return m_draftEnabled; }
    void setDraftEnabled(bool enabled);
    bool isSaving() const { return m_save.isSaving(); }
    const std::optional<StoreError> &saveError() const { return m_save.error(); }
    void setSaveError(const std::optional<StoreError> &error);
    QString baselineModel() const { return m_baselineModel; }
    bool hasBaseline() const { return m_hasBaseline; }

    // The draft's trimmed model or its switch differs from the baseline; false without one.
    bool hasUnsavedChanges() const;
    // Unsaved changes, a model that is not blank, and no save running.
    bool canSave() const;

    // A cached load unless a value is loaded, then adoption.
    QCoro::Task<> load();
    // A load from the service whatever the state, then adoption.
    QCoro::Task<> refresh();
    void revert();
    // Sends the trimmed model and the switch; true once accepted and reloaded. Sends nothing
    // (false) when canSave() is false, which is the case while a save runs.
    QCoro::Task<bool> save();
    void setBaseline(const QString &model, bool enabled);

Q_SIGNALS:
    // Any of the draft, the baseline, isSaving: the derived answers may have changed.
    void editingStateChanged();
    void saveErrorChanged();

private:
    QCoro::Task<> loadAndAdopt(FetchPolicy policy);
    void adoptLoadedValue();

    SiteConfigurationLoader m_loader;
    std::unique_ptr<LoadableResource<SiteConfigData>> m_resource;
    QString m_draftModel;
    bool m_draftEnabled = false;
    StoreSave m_save;
    QString m_baselineModel;
    bool m_baselineEnabled = false;
    bool m_hasBaseline = false;
    std::stop_source m_stop;
};
