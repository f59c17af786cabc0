/*
 * Builds and sends the two requests about paired phones: a query for the user's devices with the
 * first page of usage-reset alerts, and a mute mutation. Both narrow the 64-bit id to the 32-bit
 * request field through int32OrThrow, which throws before anything is sent when it does not fit.
 * Beyond the client pointer no state is kept.
 */
#include "MobileDevicesLoader.h"

#include "API/Operations/MuteDevice.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

QCoro::Task<std::optional<MobileDevicesLoader::Answer>> MobileDevicesLoader::fetch(qint64 userId, FetchPolicy policy,
                                                                                  std::stop_token stop) const
{
    // Read before the first suspension: the task never touches this loader afterwards.
    GraphQLClient *client = m_client;
    OrvellaAPI::FetchUserDevicesQuery query;
    query.id = int32OrThrow(userId);
    // Only jobs of the anthropicUsageReset type are asked for, at most alertLimit (10) of them
    // from offset 0.
    OrvellaAPI::ScheduledJobFilter filter;
    filter.type = OrvellaAPI::ScheduledJobType::anthropicUsageReset;
    query.jobsFilter = filter;
    query.jobsPagination.limit = alertLimit;
    query.jobsPagination.offset = 0;
    const auto data = co_await client->fetch(std::move(query), cachePolicy(policy), std::move(stop));
    const auto user = data.fetchUser();
    Answer answer{user.devices(), user.scheduledJobs().edges()};
    // An answer without phones is reported as nothing even when alerts came back, so callers never
    // get alerts alone.
    if (answer.devices.isEmpty())
        co_return std::nullopt;
    co_return answer;
}

QCoro::Task<> MobileDevicesLoader::mute(qint64 deviceId, std::optional<double> mutedUntil,
                                        std::stop_token stop) const
{
    GraphQLClient *client = m_client;
    OrvellaAPI::MuteDeviceMutation mutation;
    mutation.input.id = int32OrThrow(deviceId);
    // No timestamp is sent as an explicit null, which unmutes, rather than leaving the field out.
    mutation.input.mutedUntil = mutedUntil ? OrvellaAPI::Nullable<double>(*mutedUntil)
                                           : OrvellaAPI::Nullable<double>::null();
    co_await client->perform(std::move(mutation), std::move(stop));
}
