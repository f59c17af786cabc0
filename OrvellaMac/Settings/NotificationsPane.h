#pragma once

#include "AccountSettingsPane.h"

#include "Stores/Devices/PairedDevicesData.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class DestructiveConfirmation;
class MobileDevicesStore;
class PairedPhonesTable;
class PreferencesStore;
class QLabel;
class QPushButton;
class RefreshCommandModifier;
class ScheduledAlertsTable;
class SettingsSection;
class SegmentedPicker;
class SettingsSwitch;
class StoreErrorAlert;
struct SettingsContext;

// The Notifications form over the shared preferences store and the paired phones' store: the
// e-mail switch and the quota threshold, saved as they change; the phones with their mute
// pickers; the scheduled alerts (shown only while the phones are loaded) with their cancel
// confirmation; the two failure alerts and the View menu's Refresh.
class NotificationsForm : public QWidget
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    NotificationsForm(PreferencesStore &preferences, MobileDevicesStore &devices, Clock clock = {},
                      QWidget *parent = nullptr);
    ~NotificationsForm() override;

    SettingsSwitch *emailSwitch() const { return m_email; }
    SegmentedPicker *thresholdPicker() const { return m_threshold; }
    PairedPhonesTable *phonesTable() const { return m_phones; }
    ScheduledAlertsTable *alertsTable() const { return m_alerts; }
    SettingsSection *alertsSection() const { return m_alertsSection; }
    QPushButton *cancelAlertButton() const { return m_cancelAlert; }
    DestructiveConfirmation *confirmation() const { return m_confirmation; }
    void requestCancel(const ScheduledAlert &alert);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void syncPreferences();
    void syncDevices();
    void syncRefreshing();

    PreferencesStore &m_preferences;
    MobileDevicesStore &m_devices;
    SettingsSwitch *m_email;
    SegmentedPicker *m_threshold;
    PairedPhonesTable *m_phones;
    ScheduledAlertsTable *m_alerts;
    SettingsSection *m_alertsSection;
    QLabel *m_noAlerts;
    QWidget *m_alertsBlock;
    QPushButton *m_cancelAlert;
    DestructiveConfirmation *m_confirmation;
    RefreshCommandModifier *m_refresh;
    std::unique_ptr<StoreErrorAlert> m_saveAlert;
};

// Settings > Notifications for the signed-in user over the stores the registry keeps under
// "settings.preferences" (shared with Preferences) and "settings.mobileDevices".
class NotificationsPane : public AccountSettingsPane
{
    Q_OBJECT

public:
    explicit NotificationsPane(SettingsContext &context, NotificationsForm::Clock clock = {},
                               QWidget *parent = nullptr);
};
