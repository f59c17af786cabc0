/*
 * Holds the paired-phone resource and runs the two changes made on it, muting and alert
 * cancellation. The resource's loader lambda captures a copy of m_loader and the user id, and
 * fetchPairedDevices maps the answer into PairedDevicesData. mute goes through
 * MutationBatch::runOne with m_changes, which tracks busy phone ids; cancelAlert keeps its own set
 * of text ids but records failures into the same m_changes. Both take tokens of m_stop, which the
 * destructor triggers, and a QPointer so nothing touches the store once it is gone.
 */
#include "MobileDevicesStore.h"

#include "API/Operations/CancelScheduledJob.h"
#include "Services/GraphQLClient.h"
#include "Stores/MutationBatch.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcMobileDevicesStore, "MobileDevicesStore")

namespace {

QCoro::Task<std::optional<PairedDevicesData>> fetchPairedDevices(MobileDevicesLoader loader,
                                                                 std::optional<qint64> userId,
                                                                 FetchPolicy policy, std::stop_token stop)
{
    // Without a user id each load throws before any request is made.
    if (!userId)
        throw noUserError();
    const auto answer = co_await loader.fetch(*userId, policy, std::move(stop));
    if (!answer)
        co_return std::nullopt;
    PairedDevicesData data;
    // Phones and alerts keep the service's order.
    for (const auto &device : answer->devices)
        data.devices.push_back(PairedDevice::fromAnswer(device));
    for (const auto &edge : answer->alerts)
        data.alerts.push_back(ScheduledAlert::fromAnswer(edge));
    co_return data;
}

} // namespace

MobileDevicesStore::MobileDevicesStore(GraphQLClient &client, std::optional<qint64> userId, Clock clock,
                                       QObject *parent)
    : QObject(parent), m_loader(client), m_clock(std::move(clock))
{
    m_devices = std::make_unique<Devices>(
        QStringLiteral("PairedDevicesData"), nullptr,
        [loader = m_loader, userId](FetchPolicy policy, std::stop_token stop) {
            return fetchPairedDevices(loader, userId, policy, std::move(stop));
        });
}

MobileDevicesStore::~MobileDevicesStore()
{
    m_stop.request_stop();
}

QDateTime MobileDevicesStore::now() const
{
    // Without a clock the local current time is used, and that sets the calendar in which mute
    // ends are computed.
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QCoro::Task<> MobileDevicesStore::mute(PairedDevice device, MuteOption option)
{
    // Computed before the await: g++ 12 destroys a temporary inside a co_await expression twice.
    const std::optional<double> mutedUntil = muteOptionMutedUntil(option, now());
    // The guard lets the refresh skip reloading when the store was destroyed while the mute ran.
    QPointer<MobileDevicesStore> self(this);
    // Held as the batch's function types, not as lambdas: g++ warns of a frame field of a lambda's type.
    MutationBatch::Perform perform = [loader = m_loader, mutedUntil](qint64 id, std::stop_token stop) -> QCoro::Task<> {
        co_await loader.mute(id, mutedUntil, std::move(stop));
    };
    MutationBatch::Refresh refresh = [self]() -> QCoro::Task<> {
        if (self)
            co_await self->m_devices->refresh();
    };
    co_await MutationBatch::runOne(m_changes, device.id, m_stop.get_token(), std::move(perform), std::move(refresh),
                                   lcMobileDevicesStore, "mute device");
}

QCoro::Task<> MobileDevicesStore::cancelAlert(ScheduledAlert alert)
{
    // A second cancellation of an alert already being cancelled returns at once without a request.
    if (m_cancellingAlertIds.contains(alert.id))
        co_return;
    m_cancellingAlertIds.insert(alert.id);
    Q_EMIT cancellingAlertIdsChanged();

    QPointer<MobileDevicesStore> self(this);
    // Taken before the request, so the check after it sees a stop the destructor requested
    // meanwhile.
    const std::stop_token stop = m_stop.get_token();
    // The failure is caught rather than rethrown so the method never throws and can still record
    // it after the await.
    std::exception_ptr failure;
    try {
        OrvellaAPI::CancelScheduledJobMutation mutation;
        mutation.taskId = alert.id;
        co_await m_loader.client().perform(std::move(mutation), stop);
    } catch (...) {
        failure = std::current_exception();
    }
    // When the store is gone or stopping, returns without touching any member; the id then stays
    // in the set.
    if (!self || stop.stop_requested())
        co_return;
    // On failure no reload happens; on success the reload finishes before the id is released, so
    // the alert leaves the busy set only after the new list is loaded.
    if (failure)
        m_changes.recordFailure(failure, lcMobileDevicesStore, "cancel scheduled alert");
    else
        co_await m_devices->refresh();
    // The store can be destroyed during the refresh, so the guard is checked again before its
    // members are touched.
    if (!self)
        co_return;
    m_cancellingAlertIds.remove(alert.id);
    Q_EMIT cancellingAlertIdsChanged();
}

#include "moc_MobileDevicesStore.cpp"
