#pragma once

#include "UI/Charts/ChartValueFormat.h"

#include <QList>

#include <functional>
#include <optional>

// The hourly activity chart's data and rules: up to 24 bars on a fixed axis from -0.5 to 23.5,
// the hour under the pointer, the faded bars and the readout of the hovered hour.
struct HourlyActivityModel
{
    QList<qint64> counts;
    std::function<QString(qint64)> valueLabel;

    static constexpr double domainStart = -0.5;
    static constexpr double domainEnd = 23.5;

    qsizetype barCount() const { return std::min<qsizetype>(24, counts.size()); }
    // The hour under an x position of a plot of the given width, clamped to 0 to 23.
    static int hourAt(double x, double plotWidth);
    // The centre of an hour's band.
    static double xForHour(double hour, double plotWidth);
    double barOpacity(int hour, std::optional<int> hovered) const;
    // The readout of the hovered hour; none when that hour has no bar.
    std::optional<ChartReadoutData> readout(std::optional<int> hovered) const;
    qint64 maximum() const;
    // Hours that carry an axis label.
    static QList<int> axisHours() { return {0, 6, 12, 18}; }
};
