#include "HostsStore.h"

#include "API/Operations/DeleteHost.h"
#include "Core/Logging.h"
#include "Services/GraphQLClient.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcHostsStore, "HostsStore")

namespace {

QCoro::Task<std::optional<DeviceListData>> fetchDevices(HostsLoader loader, std::optional<qint64> userId,
                                                        FetchPolicy policy, std::stop_token stop)
{
    if (!userId) {
        throw StoreError(QCoreApplication::translate("Stores", "No user information available."),
                         StoreError::Kind::Other);
    }
    const auto hosts = co_await loader.fetch(*userId, policy, std::move(stop));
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
    m_stop.request_stop();
}

QCoro::Task<> HostsStore::deleteHosts(QList<qint64> ids)
{
    const QList<qint64> batch = m_deletions.begin(ids);
    if (batch.isEmpty())
        co_return;

    QPointer<HostsStore> self(this);
    const std::stop_token stop = m_stop.get_token();
    for (const qint64 id : batch) {
        std::exception_ptr failure;
        try {
            OrvellaAPI::DeleteHostMutation mutation;
            // An id outside 32 bits would name another host once wrapped: it fails unsent.
            mutation.id = int32OrThrow(id);
            co_await m_client.perform(std::move(mutation), stop);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self || stop.stop_requested())
            co_return;
        if (!failure) {
            qCInfo(lcHostsStore, "Deleted host %lld", static_cast<long long>(id));
            continue;
        }
        const StoreError error = StoreError::fromError(failure);
        qCCritical(lcHostsStore, "Failed to delete host: %s", qUtf8Printable(error.message()));
        m_deletions.setError(error);
        break;
    }

    // The list shows what the service still has, also after a failure.
    co_await m_devices->refresh();
    if (!self)
        co_return;
    m_deletions.finish(batch);
}

#include "moc_HostsStore.cpp"
