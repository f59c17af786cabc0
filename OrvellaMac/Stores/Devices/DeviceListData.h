#pragma once

#include "DeviceListItem.h"
#include "ServerLocationAnnotation.h"
#include "Stores/Hosts/HostsData.h"

#include <optional>
#include <vector>

// What the devices screen shows of the user's hosts: the active and the inactive rows in the
// service's order, the map pins (most hosts first) and the region that frames them. A plain
// value, built once per load.
struct DeviceListData
{
    std::vector<DeviceListItem> active;
    std::vector<DeviceListItem> inactive;
    std::vector<ServerLocationAnnotation> annotations;
    std::optional<DeviceMapRegion> region; // present exactly when there is a pin

    static DeviceListData fromHosts(const HostsData &hosts);

    qsizetype deviceCount() const { return qsizetype(active.size() + inactive.size()); }
    // The row with this id, active ones first; null when there is none.
    const DeviceListItem *find(qint64 id) const;
};
