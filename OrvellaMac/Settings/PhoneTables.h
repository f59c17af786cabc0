#pragma once

#include "SettingsTable.h"

#include "Stores/Devices/PairedDevicesData.h"
#include "UI/ClockedTableModel.h"
#include "UI/StyledCellDelegate.h"

#include <QSet>

#include <functional>
#include <vector>

class MobileDevicesStore;

// "Not Muted", "Until End of Today", "Until End of This Month", "Permanently".
QString muteOptionText(MuteOption option);
// "7-Day" for the seven-day window exactly, "5-Hour" for anything else.
QString scheduledAlertResetTypeText(const QString &resetType);
// The capsule of an alert's state, matched without regard to case; an unknown state is shown
// capitalised word by word in the secondary colour.
StyledCell::Badge scheduledAlertBadge(const QString &state);

// The phones paired for push notifications: name (with the phone's symbol), platform, app
// version, push state, mute state and last seen. Mute states are read against the clock each
// time a row is drawn, so a mute that has run out reads "Not Muted" without a reload.
class PairedPhonesModel : public ClockedTableModel<PairedDevice>
{
    Q_OBJECT

public:
    enum Column { Name, Platform, AppVersion, Push, MutedUntil, LastSeen, ColumnCount };

    explicit PairedPhonesModel(Clock clock, QObject *parent = nullptr);
    void setDevices(std::vector<PairedDevice> devices) { setItems(std::move(devices)); }
    const std::vector<PairedDevice> &devices() const { return items(); }
    const PairedDevice *device(qint64 id) const;

private:
    // The columns read the clock through `model` once it is built.
    static std::vector<TableColumn<PairedDevice>> columns(const PairedPhonesModel *model);
};

// The paired phones' table with a mute picker in each row and the row menu "Mute" / "Unmute";
// every choice goes to the store, which ignores a phone whose mute already runs.
class PairedPhonesTable : public SettingsTableView
{
    Q_OBJECT

public:
    PairedPhonesTable(MobileDevicesStore &store, PairedPhonesModel::Clock clock, QWidget *parent = nullptr);

    void setDevices(std::vector<PairedDevice> devices);
    void mute(qint64 id, MuteOption option);

private:
    QMenu *rowMenu(const QVariant &id) override;
    void buildPickers();
    void syncPickers();

    MobileDevicesStore &m_store;
    PairedPhonesModel *m_model;
};

// The scheduled quota-reset alerts: type, reset window, utilization, when it fires, state.
class ScheduledAlertsModel : public ClockedTableModel<ScheduledAlert>
{
    Q_OBJECT

public:
    enum Column { Type, ResetType, Utilization, FiresAt, State, ColumnCount };

    explicit ScheduledAlertsModel(Clock clock, QObject *parent = nullptr);
    void setAlerts(std::vector<ScheduledAlert> alerts) { setItems(std::move(alerts)); }
    const ScheduledAlert *alert(const QString &id) const;

private:
    // The columns read the clock through `model` once it is built.
    static std::vector<TableColumn<ScheduledAlert>> columns(const ScheduledAlertsModel *model);
};

// The alerts' table: its row menu "Cancel Alert…" and the Delete key hand an alert to the form,
// which asks before cancelling.
class ScheduledAlertsTable : public SettingsTableView
{
    Q_OBJECT

public:
    ScheduledAlertsTable(MobileDevicesStore &store, ScheduledAlertsModel::Clock clock, QWidget *parent = nullptr);

    ScheduledAlertsModel *alertsModel() const { return m_model; }

Q_SIGNALS:
    void cancelRequested(const ScheduledAlert &alert);

private:
    QMenu *rowMenu(const QVariant &id) override;
    void deleteRow(const QVariant &id) override;

    MobileDevicesStore &m_store;
    ScheduledAlertsModel *m_model;
};
