#pragma once

#include "MobileDevicesLoader.h"
#include "MuteOption.h"
#include "PairedDevicesData.h"
#include "Stores/LoadableResource.h"
#include "Stores/StoreError.h"
#include "Stores/StoreMutations.h"

#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;

// The phones paired with the signed-in account and their scheduled quota-reset alerts, for the
// notification settings: the loaded data, the phones and alerts whose change runs, and the last
// failure. The store registry owns it under "settings.mobileDevices".
class MobileDevicesStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "settings.mobileDevices";

    using Devices = LoadableResource<PairedDevicesData>;
    // The current time in the user's time zone: mute ends are computed in its calendar.
    using Clock = std::function<QDateTime()>;

    MobileDevicesStore(GraphQLClient &client, std::optional<qint64> userId, Clock clock = {},
                       QObject *parent = nullptr);
    ~MobileDevicesStore() override;

    Devices &devices() { return *m_devices; }
    // The phones whose mute is being sent, and the last failure of a mute or an alert's
    // cancellation.
    StoreMutations &changes() { return m_changes; }
    const StoreMutations &changes() const { return m_changes; }
    // Alerts are named by text ids, which the numeric busy ids of changes() cannot hold.
    const QSet<QString> &cancellingAlertIds() const { return m_cancellingAlertIds; }
    QDateTime now() const;

    // Mutes the phone for the option's time (active unmutes), then reloads. A second request for
    // the same phone while one runs is ignored. Never throws: failures land in changes().
    QCoro::Task<> mute(PairedDevice device, MuteOption option);
    // Cancels the alert, then reloads. Never throws.
    QCoro::Task<> cancelAlert(ScheduledAlert alert);

Q_SIGNALS:
    void cancellingAlertIdsChanged();

private:
    MobileDevicesLoader m_loader;
    Clock m_clock;
    std::unique_ptr<Devices> m_devices;
    StoreMutations m_changes;
    QSet<QString> m_cancellingAlertIds;
    std::stop_source m_stop;
};
