#include "DeviceListItem.h"

#include <QTimeZone>

#include <cmath>

QDateTime dateFromSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

DeviceListItem DeviceListItem::fromEdge(const Edge &edge, bool isActive)
{
    DeviceListItem item;
    item.id = edge.id();
    item.hostname = edge.hostname();
    item.alias = edge.alias();
    item.lastUsed = dateFromSeconds(edge.lastUsedTime());
    item.lastIP = edge.lastLoginIP();
    item.country = edge.lastUsedCountry();
    item.cliVersion = edge.lastCliVersion();
    item.tags = edge.tags();
    item.createdAt = dateFromSeconds(edge.createdAt());
    item.updatedAt = dateFromSeconds(edge.updatedAt());
    item.isActive = isActive;
    return item;
}
