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

void HostsStore::setMutationError(const std::optional<StoreError> &error)
{
    if (m_mutationError == error)
        return;
    m_mutationError = error;
    Q_EMIT mutationErrorChanged();
}

void HostsStore::setDeletingIds(QSet<qint64> ids)
{
    if (m_deletingIds == ids)
        return;
    m_deletingIds = std::move(ids);
    Q_EMIT deletingIdsChanged();
}

QCoro::Task<> HostsStore::deleteHosts(QList<qint64> ids)
{
    QList<qint64> batch;
    for (const qint64 id : ids) {
        if (!m_deletingIds.contains(id) && !batch.contains(id))
            batch.append(id);
    }
    if (batch.isEmpty())
        co_return;
    QSet<qint64> marked = m_deletingIds;
    for (const qint64 id : batch)
        marked.insert(id);
    setDeletingIds(std::move(marked));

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
        setMutationError(error);
        break;
    }

    // The list shows what the service still has, also after a failure.
    co_await m_devices->refresh();
    if (!self)
        co_return;
    QSet<qint64> remaining = m_deletingIds;
    for (const qint64 id : batch)
        remaining.remove(id);
    setDeletingIds(std::move(remaining));
}

#include "moc_HostsStore.cpp"
