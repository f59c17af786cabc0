#pragma once

#include "DeviceListData.h"
#include "Stores/Hosts/HostsLoader.h"
#include "Stores/LoadableResource.h"
#include "Stores/StoreMutations.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;

// The signed-in user's machines for the devices screen: the loaded list, the ids whose
// deletion runs and the last deletion failure. The store registry owns it under "devices".
class HostsStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "devices";

    using Devices = LoadableResource<DeviceListData>;

    // `userId` is the signed-in user's id as the keychain held it when the store was made;
    // without one every load fails with "No user information available.". `clock` gives the
    // time of the 30-day rule (the current time when none).
    HostsStore(GraphQLClient &client, std::optional<qint64> userId, HostsLoader::Clock clock = {},
               QObject *parent = nullptr);
    ~HostsStore() override;

    Devices &devices() { return *m_devices; }
    // The ids being deleted and the last deletion failure.
    StoreMutations &deletions() { return m_deletions; }
    const StoreMutations &deletions() const { return m_deletions; }

    // Deletes the hosts one after another, skipping those already being deleted; the first
    // failure stops the run and lands in the deletions' error. The list is refreshed afterwards in
    // every case, and only then are the ids released. Never throws.
    QCoro::Task<> deleteHosts(QList<qint64> ids);

private:
    GraphQLClient &m_client;
    std::unique_ptr<Devices> m_devices;
    StoreMutations m_deletions;
    std::stop_source m_stop;
};
