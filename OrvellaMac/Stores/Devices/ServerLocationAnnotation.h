#pragma once

#include "CountryCentroids.h"
#include "DeviceListItem.h"

#include <QList>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

// One pin of the devices map: the machines last used in one country. A plain value; every
// built pin has a new identity, so pins of two loads never match.
struct ServerLocationAnnotation
{
    QUuid id;
    QString countryCode;    // exactly as the hosts carried it
    GeoCoordinate coordinate;
    qint64 hostCount = 0;
    QStringList hostnames;  // display names, in the service's order

    friend bool operator==(const ServerLocationAnnotation &, const ServerLocationAnnotation &) = default;
};

// The part of the globe a map shows: its centre and its span in degrees.
struct DeviceMapRegion
{
    GeoCoordinate center;
    double latitudeSpan = 0;
    double longitudeSpan = 0;

    friend bool operator==(const DeviceMapRegion &, const DeviceMapRegion &) = default;
};

// One pin per country text (letter case kept apart) that the centroid table knows, in the
// order the countries first appear; hosts without a country are left out.
std::vector<ServerLocationAnnotation> serverLocationAnnotations(const QList<DeviceListItem::Edge> &edges);
// Most hosts first, equal counts by country code; stable.
void sortAnnotations(std::vector<ServerLocationAnnotation> &annotations);
// The region that shows every pin: none without pins, 20 by 20 degrees around one, else the
// pins' box grown by half, at least 30 degrees each way, at most 160 by 360.
std::optional<DeviceMapRegion> deviceMapRegion(const std::vector<ServerLocationAnnotation> &annotations);
