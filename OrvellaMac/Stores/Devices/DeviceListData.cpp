/*
 * Builds the devices screen's value from one hosts answer and finds rows by id. fromHosts turns
 * every host of the full list into country pins and sorts them, converts the active and inactive
 * edges into rows in the service's order, then frames the sorted pins in a map region.
 */
#include "DeviceListData.h"

DeviceListData DeviceListData::fromHosts(const HostsData &hosts)
{
    DeviceListData data;
    data.annotations = serverLocationAnnotations(hosts.all);
    sortAnnotations(data.annotations);
    data.active.reserve(size_t(hosts.active.size()));
    for (const auto &edge : hosts.active)
        data.active.push_back(DeviceListItem::fromEdge(edge, true));
    data.inactive.reserve(size_t(hosts.inactive.size()));
    for (const auto &edge : hosts.inactive)
        data.inactive.push_back(DeviceListItem::fromEdge(edge, false));
    data.region = deviceMapRegion(data.annotations);
    return data;
}

const DeviceListItem *DeviceListData::find(qint64 id) const
{
    // Active rows are searched first, so an id found in both lists gives the active row.
    for (const auto *list : {&active, &inactive}) {
        for (const DeviceListItem &item : *list) {
            if (item.id == id)
                return &item;
        }
    }
    return nullptr;
}
