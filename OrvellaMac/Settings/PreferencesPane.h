#pragma once

#include "AccountSettingsPane.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class LoadStateView;
class MacAppModel;
class PreferencesStore;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class SegmentedPicker;
class SettingsSwitch;
class StoreErrorAlert;
struct PreferencesData;
struct SettingsContext;

// The Preferences form over the account's preferences store: display, privacy and AI choices
// saved one field at a time as they change, the AI context edited as a draft with "Revert" and
// "Save" (Ctrl+S), and a status line that says a save runs or when the last one finished.
class PreferencesForm : public QWidget
{
    Q_OBJECT

public:
    explicit PreferencesForm(PreferencesStore &store, QWidget *parent = nullptr);
    ~PreferencesForm() override;

    LoadStateView *loadState() const { return m_loadState; }
    QComboBox *languagePicker() const { return m_language; }
    SegmentedPicker *themePicker() const { return m_theme; }
    SegmentedPicker *timeFormatPicker() const { return m_timeFormat; }
    QComboBox *itemsPerPagePicker() const { return m_itemsPerPage; }
    SegmentedPicker *visibilityPicker() const { return m_visibility; }
    SettingsSwitch *queryHistorySwitch() const { return m_queryHistory; }
    QPlainTextEdit *aiContextEditor() const { return m_aiContext; }
    QPushButton *revertButton() const { return m_revert; }
    QPushButton *saveButton() const { return m_save; }
    QLabel *statusLine() const { return m_status; }

    // The language list: code and the language's own name.
    static const std::vector<std::pair<QString, QString>> &languages();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildForm();
    QWidget *buildSkeleton();
    void syncFromStore();
    void syncButtons();
    void syncStatus();
    void saveAiContext();

    PreferencesStore &m_store;
    LoadStateView *m_loadState;
    QComboBox *m_language = nullptr;
    SegmentedPicker *m_theme = nullptr;
    SegmentedPicker *m_timeFormat = nullptr;
    QComboBox *m_itemsPerPage = nullptr;
    SegmentedPicker *m_visibility = nullptr;
    SettingsSwitch *m_queryHistory = nullptr;
    QWidget *m_personaRow = nullptr;
    QLabel *m_persona = nullptr;
    QPlainTextEdit *m_aiContext = nullptr;
    QPushButton *m_revert = nullptr;
    QPushButton *m_save = nullptr;
    QLabel *m_status = nullptr;
    std::optional<QString> m_storedAiContext;
    std::unique_ptr<StoreErrorAlert> m_saveAlert;
};

// Settings > Preferences for the signed-in user over the store the registry keeps under
// "settings.preferences" (shared with Notifications).
class PreferencesPane : public AccountSettingsPane
{
    Q_OBJECT

public:
    explicit PreferencesPane(SettingsContext &context, QWidget *parent = nullptr);

    // The account's one preferences store, made over the network service and the language
    // service on first request.
    static std::shared_ptr<PreferencesStore> storeFor(MacAppModel &model, qint64 userId,
                                                      std::function<QDateTime()> clock = {});
};
