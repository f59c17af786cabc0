/*
 * Loads, edits and saves the site's AI model and switch. SiteConfigurationLoader maps one query
 * and one mutation. The store holds the loaded value, a draft the page edits, and a baseline the
 * draft is compared with. Loads go through loadAndAdopt, and a save sends the trimmed draft
 * through m_save, then makes it the baseline and reloads.
 */
#include "SiteConfigurationStore.h"

#include "API/FeatureFlagInputs.h"
#include "API/Operations/FetchSiteConfiguration.h"
#include "API/Operations/UpdateSiteConfiguration.h"
#include "Core/PropertyChange.h"
#include "Services/GraphQLClient.h"

#include <QPointer>

QCoro::Task<SiteConfigData> SiteConfigurationLoader::fetch(FetchPolicy policy, std::stop_token stop) const
{
    OrvellaAPI::FetchSiteConfigurationQuery query;
    const auto data = co_await m_client->fetch(query, cachePolicy(policy), stop);
    const auto configuration = data.admin().siteConfiguration();
    co_return SiteConfigData{configuration.aiModel(), configuration.aiEnabled(), configuration.updatedAt()};
}

QCoro::Task<> SiteConfigurationLoader::update(QString aiModel, bool aiEnabled, std::stop_token stop) const
{
    OrvellaAPI::UpdateSiteConfigurationMutation mutation;
    mutation.input = OrvellaAPI::UpdateSiteConfigurationInput{aiModel, aiEnabled};
    co_await m_client->perform(mutation, stop);
}

SiteConfigurationStore::SiteConfigurationStore(GraphQLClient &client, QObject *parent)
    : QObject(parent), m_loader(client)
{
    const SiteConfigurationLoader loader = m_loader;
    m_resource = std::make_unique<LoadableResource<SiteConfigData>>(
        QStringLiteral("SiteConfigData"), nullptr,
        [loader](FetchPolicy policy, std::stop_token stop) -> QCoro::Task<std::optional<SiteConfigData>> {
            co_return co_await loader.fetch(policy, stop);
        },
        this);
    connect(&m_save, &StoreSave::errorChanged, this, &SiteConfigurationStore::saveErrorChanged);
    // canSave depends on isSaving, so a save starting or ending counts as an editing-state change.
    connect(&m_save, &StoreSave::isSavingChanged, this, &SiteConfigurationStore::editingStateChanged);
}

SiteConfigurationStore::~SiteConfigurationStore()
{
    m_stop.request_stop();
}

void SiteConfigurationStore::setDraftModel(const QString &model)
{
    assignProperty(this, m_draftModel, model, &SiteConfigurationStore::editingStateChanged);
}

void SiteConfigurationStore::setDraftEnabled(bool enabled)
{
    assignProperty(this, m_draftEnabled, enabled, &SiteConfigurationStore::editingStateChanged);
}

void SiteConfigurationStore::setSaveError(const std::optional<StoreError> &error)
{
    m_save.setError(error);
}

void SiteConfigurationStore::setBaseline(const QString &model, bool enabled)
{
    // Once a baseline exists, setting the same values emits nothing; the first call always emits,
    // even for the default values.
    if (m_hasBaseline && m_baselineModel == model && m_baselineEnabled == enabled)
        return;
    m_baselineModel = model;
    m_baselineEnabled = enabled;
    m_hasBaseline = true;
    Q_EMIT editingStateChanged();
}

bool SiteConfigurationStore::hasUnsavedChanges() const
{
    if (!m_hasBaseline)
        return false;
    // Only the draft is trimmed: draft " m1 " against baseline "m1" is no change, while draft "m2"
    // is one.
    if (m_draftModel.trimmed() != m_baselineModel)
        return true;
    return m_draftEnabled != m_baselineEnabled;
}

bool SiteConfigurationStore::canSave() const
{
    return hasUnsavedChanges() && !m_draftModel.trimmed().isEmpty() && !m_save.isSaving();
}

void SiteConfigurationStore::revert()
{
    setDraftModel(m_baselineModel);
    setDraftEnabled(m_baselineEnabled);
}

void SiteConfigurationStore::adoptLoadedValue()
{
    const SiteConfigData *loaded = m_resource->state().value();
    if (!loaded)
        return;
    // Measured against the old baseline before setBaseline moves it: a draft with edits survives
    // the reload, while an untouched one takes the loaded values.
    const bool wasDirty = hasUnsavedChanges();
    setBaseline(loaded->aiModel, loaded->aiEnabled);
    if (!wasDirty)
        revert();
}

QCoro::Task<> SiteConfigurationStore::loadAndAdopt(FetchPolicy policy)
{
    // The store may be destroyed during the load; adoption is then skipped.
    QPointer<SiteConfigurationStore> self(this);
    if (policy == FetchPolicy::Refresh)
        co_await m_resource->refresh();
    else
        co_await m_resource->loadCached();
    if (self)
        adoptLoadedValue();
}

QCoro::Task<> SiteConfigurationStore::load()
{
    // With a value loaded, load neither fetches nor adopts; only refresh asks again.
    if (m_resource->hasValue())
        co_return;
    co_await loadAndAdopt(FetchPolicy::Cached);
}

QCoro::Task<> SiteConfigurationStore::refresh()
{
    co_await loadAndAdopt(FetchPolicy::Refresh);
}

QCoro::Task<bool> SiteConfigurationStore::save()
{
    // Checked and marked in one step, before anything is sent: a second save finds it running.
    if (!canSave())
        co_return false;
    // Copied before the send, so edits made while it runs do not change what goes out.
    const QString model = m_draftModel.trimmed();
    const bool enabled = m_draftEnabled;
    const SiteConfigurationLoader loader = m_loader;
    // The save's task is made in a statement of its own: with its lambdas made inside the
    // co_await expression, the g++ build released the model text they had copied once too often.
    QCoro::Task<bool> saving = m_save.run(
        [loader, model, enabled](std::stop_token stop) { return loader.update(model, enabled, std::move(stop)); },
        m_stop.get_token(), [this, model, enabled] {
            // The follow-up step: the sent values become the baseline and the draft takes the
            // trimmed model, so the page shows exactly what was sent and an unchanged draft
            // follows the reloaded value.
            setBaseline(model, enabled);
            setDraftModel(model);
            return loadAndAdopt(FetchPolicy::Refresh);
        });
    co_return co_await std::move(saving);
}

#include "moc_SiteConfigurationStore.cpp"
