/*
 * Maps between hours and x positions and holds the hover rules. Using −0.5..23.5 as the domain
 * puts each hour at the centre of its 1/24 band.
 */
#include "UI/Charts/HourlyActivityModel.h"

#include "UI/Formatters.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

int HourlyActivityModel::hourAt(double x, double plotWidth)
{
    if (plotWidth <= 0)
        return 0;
    // Example: width 240, x = 125 → −0.5 + 125/240 × 24 = 12.0, which rounds to 12. At x = 0 the
    // value is −0.5, and floor(0) gives 0.
    const double value = domainStart + x / plotWidth * (domainEnd - domainStart);
    return std::clamp(int(std::floor(value + 0.5)), 0, 23);
}

double HourlyActivityModel::xForHour(double hour, double plotWidth)
{
    // Example: hour 0 at width 240 → 0.5/24 × 240 = 5, the centre of the first 10 px band.
    return (hour - domainStart) / (domainEnd - domainStart) * plotWidth;
}

double HourlyActivityModel::barOpacity(int hour, std::optional<int> hovered) const
{
    return !hovered || *hovered == hour ? 1.0 : 0.45;
}

std::optional<ChartReadoutData> HourlyActivityModel::readout(std::optional<int> hovered) const
{
    // Also rejects hours past the last count.
    if (!hovered || *hovered < 0 || *hovered >= barCount())
        return std::nullopt;
    const qint64 count = counts.at(*hovered);
    // valueLabel is optional; without it the plain number is shown.
    const QString value = valueLabel ? valueLabel(count) : QString::number(count);
    return ChartReadoutData {formatHourLabel(*hovered),
                             {{QCoreApplication::translate("HourlyActivityChart", "Activity"), value, std::nullopt}}};
}

qint64 HourlyActivityModel::maximum() const
{
    qint64 top = 0;
    // Starts at 0, so negative counts never pull the top below zero, and an empty model gives 0.
    for (qsizetype hour = 0; hour < barCount(); ++hour)
        top = std::max(top, counts.at(hour));
    return top;
}
