#pragma once

#include "API/Operations/FetchUserDevices.h"
#include "Stores/FetchPolicy.h"

#include <QCoroTask>
#include <QList>

#include <optional>
#include <stop_token>

class GraphQLClient;

// Reads the paired phones with their scheduled quota-reset alerts and changes a phone's mute.
// A small value over the client, which outlives it.
class MobileDevicesLoader
{
public:
    using Device = OrvellaAPI::FetchUserDevicesQuery::Data::FetchUser::Device;
    using AlertEdge = OrvellaAPI::FetchUserDevicesQuery::Data::FetchUser::ScheduledJobs::Edge;

    struct Answer
    {
        QList<Device> devices;
        QList<AlertEdge> alerts; // the first ten only
    };

    static constexpr qint32 alertLimit = 10;

    explicit MobileDevicesLoader(GraphQLClient &client) : m_client(&client) {}

    GraphQLClient &client() const { return *m_client; }

    // The phones and alerts; nothing when no phone is paired, whatever alerts there are.
    // Throws what the client throws, or StoreError for a user id outside 32 bits.
    QCoro::Task<std::optional<Answer>> fetch(qint64 userId, FetchPolicy policy, std::stop_token stop = {}) const;
    // Mutes the phone until the timestamp (milliseconds since 1970); none unmutes (sent as null).
    QCoro::Task<> mute(qint64 deviceId, std::optional<double> mutedUntil, std::stop_token stop = {}) const;

private:
    GraphQLClient *m_client;
};
