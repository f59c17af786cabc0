/*
 * Turns host edges into map pins and frames them. serverLocationAnnotations groups hosts by their
 * country text, drops groups the centroid table lacks and gives each pin a fresh UUID;
 * sortAnnotations orders them; deviceMapRegion computes a box around their coordinates.
 */
#include "ServerLocationAnnotation.h"

#include <algorithm>

namespace {

// Gathers one country's hosts, in the order they appear, before its centre is looked up.
struct CountryGroup
{
    QString code;
    qint64 count = 0;
    QStringList names;
};

} // namespace

std::vector<ServerLocationAnnotation> serverLocationAnnotations(const QList<DeviceListItem::Edge> &edges)
{
    std::vector<CountryGroup> groups;
    for (const auto &edge : edges) {
        const QString code = edge.lastUsedCountry();
        if (code.isEmpty())
            continue;
        // A linear search keeps groups in order of first appearance; codes are compared exactly,
        // so "de" and "DE" form two groups.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&code](const CountryGroup &g) { return g.code == code; });
        if (group == groups.end())
            group = groups.insert(groups.end(), CountryGroup{code, 0, {}});
        group->count += 1;
        // The same pick as the row's display name: the alias, else the host name.
        group->names.append(edge.alias().isEmpty() ? edge.hostname() : edge.alias());
    }

    std::vector<ServerLocationAnnotation> pins;
    for (CountryGroup &group : groups) {
        const auto centre = CountryCentroids::find(group.code);
        // The lookup upper-cases the code, so two groups differing only in case both become pins
        // at the same place.
        if (!centre)
            continue;
        // The names are moved out because the groups are not read again.
        pins.push_back({QUuid::createUuid(), group.code, *centre, group.count, std::move(group.names)});
    }
    return pins;
}

void sortAnnotations(std::vector<ServerLocationAnnotation> &annotations)
{
    std::stable_sort(annotations.begin(), annotations.end(),
                     [](const ServerLocationAnnotation &a, const ServerLocationAnnotation &b) {
                         if (a.hostCount != b.hostCount)
                             return a.hostCount > b.hostCount;
                         // Equal counts fall back to code order, and codes are unique per pin, so
                         // the order never depends on the input order.
                         return a.countryCode < b.countryCode;
                     });
}

std::optional<DeviceMapRegion> deviceMapRegion(const std::vector<ServerLocationAnnotation> &annotations)
{
    if (annotations.empty())
        return std::nullopt;
    // A single pin has no extent, so it gets a fixed 20-degree square around it.
    if (annotations.size() == 1)
        return DeviceMapRegion{annotations.front().coordinate, 20, 20};

    double minLat = annotations.front().coordinate.latitude;
    double maxLat = minLat;
    double minLon = annotations.front().coordinate.longitude;
    double maxLon = minLon;
    for (const auto &pin : annotations) {
        minLat = std::min(minLat, pin.coordinate.latitude);
        maxLat = std::max(maxLat, pin.coordinate.latitude);
        minLon = std::min(minLon, pin.coordinate.longitude);
        maxLon = std::max(maxLon, pin.coordinate.longitude);
    }
    // Longitudes are compared as plain numbers: a box across the antimeridian spans the globe.
    DeviceMapRegion region;
    region.center = {(minLat + maxLat) / 2, (minLon + maxLon) / 2};
    // Example: latitudes 10 and 50 span 40 degrees, times 1.5 gives 60; latitudes 10 and 20 give
    // 15, raised to 30.
    region.latitudeSpan = std::clamp((maxLat - minLat) * 1.5, 30.0, 160.0);
    // The upper bound of 360 is the whole globe's width.
    region.longitudeSpan = std::clamp((maxLon - minLon) * 1.5, 30.0, 360.0);
    return region;
}
