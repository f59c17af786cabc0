/*
 * Loads the account's preferences into a loadable resource and saves changes one field at a time.
 * update() writes the new value into the shown state first and sends an input holding only that
 * field. On failure it restores the old value, but only if the field still shows the sent one.
 * saveAiContext() changes the shown state only after the service accepts. Both wrap the call in
 * beginSave/endSave, whose counter drives isSaving and whose success stamps lastSaved. The
 * language service is kept equal to the account's language after each fetch and after each
 * successful language save.
 */
#include "PreferencesStore.h"

#include "API/Operations/FetchUserPreference.h"
#include "API/Operations/UpdateUserPreference.h"
#include "Core/ErrorMessages.h"
#include "Core/Logging.h"
#include "Core/Narrowing.h"
#include "Services/GraphQLClient.h"
#include "Services/LanguageService.h"
#include "Stores/UserQuery.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPreferencesStore, "PreferencesStore")

using namespace OrvellaAPI;

namespace {

// An unrecognised value becomes the fallback case.
template<typename E>
EnumValue<E> knownOr(const EnumValue<E> &value, E fallback)
{
    // knownCase() is empty for an unrecognised value, so value_or picks the fallback; a known
    // value passes through unchanged.
    return value.knownCase().value_or(fallback);
}

} // namespace

QCoro::Task<PreferencesData> PreferencesLoader::fetch(qint64 userId, FetchPolicy policy, std::stop_token stop) const
{
    auto query = userQuery<FetchUserPreferenceQuery>(userId);
    const auto data = co_await m_client->fetch(query, cachePolicy(policy), stop);
    const auto preference = data.fetchUser().preference();
    // narrowChecked yields nothing when the count does not fit a qint32. The whole fetch then
    // fails with the generic message instead of storing a cut value.
    const auto itemsPerPage = narrowChecked<qint32>(preference.itemsPerPage());
    if (!itemsPerPage)
        throw StoreError(genericErrorMessage());
    PreferencesData result;
    result.values.language = preference.language();
    result.values.theme = knownOr(preference.theme(), ThemeType::system);
    result.values.timeFormat = knownOr(preference.timeFormat(), TimeFormat::h24);
    result.values.emailNotifications = preference.emailNotifications();
    result.values.itemsPerPage = *itemsPerPage;
    result.values.visible = knownOr(preference.visible(), VisibilityType::public_);
    result.aiContext = preference.aiContext().value_or(QString());
    result.aiUserPersona = preference.aiUserPersona();
    result.values.aiCodingAgentQuotaThreshold =
        knownOr(preference.aiCodingAgentQuotaThreshold(), AICodingAgentQuotaThreshold::eighty);
    result.values.aiQueryHistoryEnabled = preference.aiQueryHistoryEnabled();
    co_return result;
}

QCoro::Task<> PreferencesLoader::update(UpdateUserPreferenceInput input, std::stop_token stop) const
{
    UpdateUserPreferenceMutation mutation;
    mutation.input = std::move(input);
    co_await m_client->perform(mutation, stop);
}

QCoro::Task<> PreferencesLoader::saveAiContext(QString text, std::stop_token stop) const
{
    return update(aiContextPreferenceInput(text), stop);
}

PreferencesStore::PreferencesStore(GraphQLClient &client, std::optional<qint64> userId, LanguageService *language,
                                   Clock clock, QObject *parent)
    : QObject(parent), m_loader(client), m_language(language),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
{
    // The fetch captures a copy of the loader and a guarded pointer, not this. The language
    // service is checked for deletion before each use.
    const PreferencesLoader loader = m_loader;
    QPointer<LanguageService> weakLanguage(language);
    auto fetch = [loader, userId, weakLanguage](FetchPolicy policy,
                                                std::stop_token stop) -> QCoro::Task<std::optional<PreferencesData>> {
        if (!userId)
            throw noUserError();
        PreferencesData data = co_await loader.fetch(*userId, policy, stop);
        // The language is set only when it differs, so a fetch with the same language does not set
        // it again.
        if (weakLanguage && weakLanguage->selectedLanguage() != data.values.language)
            weakLanguage->setSelectedLanguage(data.values.language);
        co_return data;
    };
    m_preferences = std::make_unique<LoadableResource<PreferencesData>>(QStringLiteral("PreferencesData"), nullptr,
                                                                         std::move(fetch), this);
}

PreferencesStore::~PreferencesStore()
{
    // Stops the token given to every running save; each coroutine also checks self after its await
    // before touching the store.
    m_stop.request_stop();
}

void PreferencesStore::beginSave()
{
    // This is a counter, not a flag: overlapping saves keep isSaving true until the last one ends.
    // The signal fires only on the 0 to 1 and 1 to 0 steps.
    ++m_pendingSaves;
    if (m_pendingSaves == 1)
        Q_EMIT isSavingChanged();
}

void PreferencesStore::endSave(bool succeeded)
{
    if (succeeded) {
        const QDateTime now = m_clock();
        // Two saves that finish at the same clock reading emit lastSavedChanged once.
        if (m_lastSaved != now) {
            m_lastSaved = now;
            Q_EMIT lastSavedChanged();
        }
    }
    --m_pendingSaves;
    if (m_pendingSaves == 0)
        Q_EMIT isSavingChanged();
}

void PreferencesStore::syncLanguage(const QString &language)
{
    if (m_language && m_language->selectedLanguage() != language)
        m_language->setSelectedLanguage(language);
}

QCoro::Task<> PreferencesStore::update(PreferenceField field, PreferenceValue value)
{
    const PreferencesData *shown = m_preferences->state().value();
    // An unloaded resource or an unchanged value sends nothing.
    if (!shown || shown->value(field) == value)
        co_return;
    PreferencesData changed = *shown;
    // Kept for the rollback after a failed save.
    const PreferenceValue previous = shown->value(field);
    if (!changed.setValue(field, value))
        co_return;
    m_preferences->setState(PageState<PreferencesData>::loaded(changed));

    // Checked after the await, because the store may be destroyed while the request runs.
    QPointer<PreferencesStore> self(this);
    const std::stop_token stop = m_stop.get_token();
    beginSave();
    std::exception_ptr failure;
    try {
        co_await m_loader.update(changed.updateInput(field), stop);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!failure) {
        // The language service follows only a confirmed language change. setValue accepted value
        // above, so it holds the language field's type.
        if (field == PreferenceField::language)
            syncLanguage(std::get<QString>(value));
        endSave(true);
        co_return;
    }
    // Taken back only while the field still shows what this save put there: a later change
    // by the user survives the failure of an earlier save.
    if (const PreferencesData *now = m_preferences->state().value()) {
        // Example: theme A is changed to B, then the user picks C before B's save fails. The field
        // shows C, not B, so C is kept.
        PreferencesData restored = *now;
        if (restored.value(field) == value)
            restored.setValue(field, previous);
        m_preferences->setState(PageState<PreferencesData>::loaded(std::move(restored)));
    }
    m_saves.recordFailure(failure, lcPreferencesStore, "save preferences");
    endSave(false);
}

QCoro::Task<bool> PreferencesStore::saveAiContext(QString text)
{
    QPointer<PreferencesStore> self(this);
    const std::stop_token stop = m_stop.get_token();
    beginSave();
    std::exception_ptr failure;
    try {
        co_await m_loader.saveAiContext(text, stop);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return false;
    if (failure) {
        m_saves.recordFailure(failure, lcPreferencesStore, "save preferences");
        endSave(false);
        co_return false;
    }
    // The text is written into whatever is shown now, not into a copy taken before the await, so
    // field changes made meanwhile are kept.
    if (const PreferencesData *now = m_preferences->state().value()) {
        PreferencesData saved = *now;
        saved.aiContext = text;
        m_preferences->setState(PageState<PreferencesData>::loaded(std::move(saved)));
    }
    endSave(true);
    co_return true;
}

#include "moc_PreferencesStore.cpp"
