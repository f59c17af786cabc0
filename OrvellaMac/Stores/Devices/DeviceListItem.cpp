/*
 * Copies one host edge of the service's answer into a table row, turning its three epoch-second
 * timestamps into dates and keeping every other field as received.
 */
#include "DeviceListItem.h"

#include "Stores/ServiceDates.h"

#include <QTimeZone>

#include <cmath>

DeviceListItem DeviceListItem::fromEdge(const Edge &edge, bool isActive)
{
    DeviceListItem item;
    item.id = edge.id();
    item.hostname = edge.hostname();
    item.alias = edge.alias();
    item.lastUsed = dateFromEpochSeconds(edge.lastUsedTime());
    item.lastIP = edge.lastLoginIP();
    item.country = edge.lastUsedCountry();
    item.cliVersion = edge.lastCliVersion();
    item.tags = edge.tags();
    item.createdAt = dateFromEpochSeconds(edge.createdAt());
    item.updatedAt = dateFromEpochSeconds(edge.updatedAt());
    // The flag comes from the list of the answer the edge was read from, not from lastUsed.
    item.isActive = isActive;
    return item;
}
