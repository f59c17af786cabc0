#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A point on the globe in degrees.
struct GeoCoordinate
{
    double latitude = 0;
    double longitude = 0;

    friend bool operator==(const GeoCoordinate &, const GeoCoordinate &) = default;
};

// The approximate geographic centre of every country the devices map can pin, by upper-case
// two-letter code: a constant table, compiled in.
class CountryCentroids
{
public:
    // Every code of the table, in its order.
    static QStringList codes();
    // The centre of the upper-cased code; nothing for a code outside the table.
    static std::optional<GeoCoordinate> find(const QString &code);
};
