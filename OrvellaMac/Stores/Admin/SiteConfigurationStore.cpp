#include "SiteConfigurationStore.h"

#include "API/FeatureFlagInputs.h"
#include "API/Operations/FetchSiteConfiguration.h"
#include "API/Operations/UpdateSiteConfiguration.h"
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
}

SiteConfigurationStore::~SiteConfigurationStore()
{
    m_stop.request_stop();
}

void SiteConfigurationStore::setDraftModel(const QString &model)
{
    if (m_draftModel == model)
        return;
    m_draftModel = model;
    Q_EMIT editingStateChanged();
}

void SiteConfigurationStore::setDraftEnabled(bool enabled)
{
    if (m_draftEnabled == enabled)
        return;
    m_draftEnabled = enabled;
    Q_EMIT editingStateChanged();
}

void SiteConfigurationStore::setIsSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT editingStateChanged();
}

void SiteConfigurationStore::setSaveError(const std::optional<StoreError> &error)
{
    if (m_saveError == error)
        return;
    m_saveError = error;
    Q_EMIT saveErrorChanged();
}

void SiteConfigurationStore::setBaseline(const QString &model, bool enabled)
{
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
    if (m_draftModel.trimmed() != m_baselineModel)
        return true;
    return m_draftEnabled != m_baselineEnabled;
}

bool SiteConfigurationStore::canSave() const
{
    return hasUnsavedChanges() && !m_draftModel.trimmed().isEmpty() && !m_isSaving;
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
    const bool wasDirty = hasUnsavedChanges();
    setBaseline(loaded->aiModel, loaded->aiEnabled);
    if (!wasDirty)
        revert();
}

QCoro::Task<> SiteConfigurationStore::loadAndAdopt(FetchPolicy policy)
{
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
    setIsSaving(true);
    QPointer<SiteConfigurationStore> self(this);
    const std::stop_token stop = m_stop.get_token();
    const QString model = m_draftModel.trimmed();
    const bool enabled = m_draftEnabled;
    std::exception_ptr failure;
    try {
        co_await m_loader.update(model, enabled, stop);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return false;
    if (failure) {
        if (!isCancellationError(failure))
            setSaveError(StoreError::fromError(failure));
        setIsSaving(false);
        co_return false;
    }
    setBaseline(model, enabled);
    setDraftModel(model);
    co_await loadAndAdopt(FetchPolicy::Refresh);
    if (self)
        setIsSaving(false);
    co_return true;
}

#include "moc_SiteConfigurationStore.cpp"
