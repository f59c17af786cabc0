#pragma once

#include "PreferencesData.h"

#include "Stores/FetchPolicy.h"
#include "Stores/LoadableResource.h"
#include "Stores/StoreError.h"
#include "Stores/StoreMutations.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;
class LanguageService;

// Runs the preference operations through the GraphQL client.
class PreferencesLoader
{
public:
    explicit PreferencesLoader(GraphQLClient &client) : m_client(&client) {}

    QCoro::Task<PreferencesData> fetch(qint64 userId, FetchPolicy policy, std::stop_token stop = {}) const;
    QCoro::Task<> update(OrvellaAPI::UpdateUserPreferenceInput input, std::stop_token stop = {}) const;
    // An input whose only field is aiContext: the text, or null when it is empty.
    QCoro::Task<> saveAiContext(QString text, std::stop_token stop = {}) const;

private:
    GraphQLClient *m_client;
};

// The account's preferences, shared by the Notifications and Preferences panes through the
// store registry ("settings.preferences"). Each change is shown at once, sent alone, and taken
// back when the service refuses it; the application's language follows the account's.
class PreferencesStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "settings.preferences";
    using Clock = std::function<QDateTime()>;

    PreferencesStore(GraphQLClient &client, std::optional<qint64> userId, LanguageService *language,
                     Clock clock = {}, QObject *parent = nullptr);
    ~PreferencesStore() override;

    LoadableResource<PreferencesData> &preferences() { return *m_preferences; }
    bool isSaving() const { return m_pendingSaves > 0; }
    std::optional<QDateTime> lastSaved() const { return m_lastSaved; }
    // The last save's failure (saves run by field, not by id).
    StoreMutations &saves() { return m_saves; }
    const StoreMutations &saves() const { return m_saves; }

    // Shows the new value of one of the eight preferences at once and saves only that field.
    // Nothing happens while nothing is loaded, when the value is already shown, or when the
    // value has another field's type. Never throws.
    QCoro::Task<> update(OrvellaAPI::PreferenceField field, PreferenceValue value);
    // Saves the AI context; shown only once the service accepted it. True on success.
    QCoro::Task<bool> saveAiContext(QString text);

Q_SIGNALS:
    void isSavingChanged();
    void lastSavedChanged();

private:
    void beginSave();
    void endSave(bool succeeded);
    void syncLanguage(const QString &language);

    PreferencesLoader m_loader;
    QPointer<LanguageService> m_language;
    Clock m_clock;
    std::unique_ptr<LoadableResource<PreferencesData>> m_preferences;
    int m_pendingSaves = 0;
    std::optional<QDateTime> m_lastSaved;
    StoreMutations m_saves;
    std::stop_source m_stop;
};
