/*
 * Owns the devices resource and the deletion of hosts. The resource's loader lambda captures its
 * own HostsLoader and the user id by value, so a load needs nothing from the store; fetchDevices
 * turns the loaded hosts into DeviceListData. Deletions run through MutationBatch, which shares
 * m_deletions and a token of m_stop with the store.
 */
#include "HostsStore.h"

#include "API/Operations/DeleteHost.h"
#include "Core/Logging.h"
#include "Services/GraphQLClient.h"
#include "Stores/MutationBatch.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcHostsStore, "HostsStore")

namespace {

QCoro::Task<std::optional<DeviceListData>> fetchDevices(HostsLoader loader, std::optional<qint64> userId,
                                                        FetchPolicy policy, std::stop_token stop)
{
    // Without a user id each load throws before any request is made.
    if (!userId)
        throw noUserError();
    const auto hosts = co_await loader.fetch(*userId, policy, std::move(stop));
    // A missing answer passes on as no data, not as an empty DeviceListData.
    if (!hosts)
        co_return std::nullopt;
    co_return DeviceListData::fromHosts(*hosts);
}

} // namespace

HostsStore::HostsStore(GraphQLClient &client, std::optional<qint64> userId, HostsLoader::Clock clock,
                       QObject *parent)
    : QObject(parent), m_client(client)
{
    m_devices = std::make_unique<Devices>(
        QStringLiteral("DeviceListData"), nullptr,
        [loader = HostsLoader(client, std::move(clock)), userId](FetchPolicy policy, std::stop_token stop) {
            return fetchDevices(loader, userId, policy, std::move(stop));
        });
}

HostsStore::~HostsStore()
{
    // Signals the token handed to every running deletion batch that the store is going away.
    m_stop.request_stop();
}

QCoro::Task<> HostsStore::deleteHosts(QList<qint64> ids)
{
    QCoro::Task<> deleting = MutationBatch::run(
        m_deletions, std::move(ids), m_stop.get_token(),
        MutationBatch::sendMutation<OrvellaAPI::DeleteHostMutation>(m_client),
        // The list shows what the service still has, also after a failure.
        [this] { return m_devices->refresh(); }, {lcHostsStore, "Deleted host", "delete host"});
    co_await std::move(deleting);
}

#include "moc_HostsStore.cpp"
