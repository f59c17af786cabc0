/*
 * Holds the donut's rules: slice colours, the total, shares and the text read aloud. valueAtAngle
 * turns a clockwise angle from the top into a cumulative value, and hoveredSlice maps that value
 * back to a slice by running totals. This walks the slices in the same clockwise order the chart
 * paints them.
 */
#include "UI/Charts/DonutChartModel.h"

#include "UI/AgentBrand.h"
#include "UI/Formatters.h"

#include <QStringList>

#include <cmath>

const QList<DualColor> &DonutChartModel::palette()
{
    // Built once on first use. The first four entries come from the accent colours; the rest are
    // fixed light and dark pairs.
    static const QList<DualColor> colors {
        DualColor::fixed(accentSky()),
        DualColor::fixed(accentPurple()),
        DualColor::fixed(accentGreen()),
        DualColor::fixed(accentAmber()),
        DualColor::rgb(0xFF375F, 1, 0xFF2D55, 1), // pink
        DualColor::rgb(0x5E5CE6, 1, 0x5856D6, 1), // indigo
        DualColor::rgb(0x66D4CF, 1, 0x00C7BE, 1), // mint
        DualColor::rgb(0x8E8E93, 1, 0x8E8E93, 1), // gray
    };
    return colors;
}

DualColor DonutChartModel::sliceColor(qsizetype index) const
{
    const DonutSlice &slice = slices.at(index);
    // A slice's own colour wins; otherwise the palette is used by index and repeats every eight
    // slices.
    return slice.color ? *slice.color : palette().at(index % palette().size());
}

double DonutChartModel::total() const
{
    double sum = 0;
    for (const DonutSlice &slice : slices)
        sum += slice.value;
    return sum;
}

std::optional<qsizetype> DonutChartModel::hoveredSlice(std::optional<double> hoveredValue) const
{
    if (!hoveredValue)
        return std::nullopt;
    double running = 0;
    for (qsizetype i = 0; i < slices.size(); ++i) {
        running += slices.at(i).value;
        // With >=, a value exactly on a boundary belongs to the earlier slice. Example: values 3
        // and 5 with a hovered value of 4: running is 3 < 4, then 8 ≥ 4, so the result is index 1.
        if (running >= *hoveredValue)
            return i;
    }
    // Reached when the value exceeds the sum, including when there are no slices.
    return std::nullopt;
}

double DonutChartModel::sectorOpacity(qsizetype index, std::optional<qsizetype> hovered) const
{
    if (!hovered)
        return 1.0;
    // Compares ids, not indices, so every slice that shares the hovered slice's id stays fully
    // opaque.
    return slices.at(index).id == slices.at(*hovered).id ? 1.0 : 0.45;
}

QString DonutChartModel::shareText(qsizetype index, const QLocale &locale) const
{
    const double sum = total();
    // A zero, negative or NaN total shows 0 percent.
    if (!(sum > 0))
        return formatWholePercent(0, locale);
    return formatWholePercent(slices.at(index).value / sum, locale);
}

std::optional<qsizetype> DonutChartModel::centreSlice(std::optional<qsizetype> hovered) const
{
    if (hovered)
        return hovered;
    if (slices.isEmpty())
        return std::nullopt;
    qsizetype largest = 0;
    for (qsizetype i = 1; i < slices.size(); ++i) {
        // Strict > keeps the first of equal largest values.
        if (slices.at(i).value > slices.at(largest).value)
            largest = i;
    }
    return largest;
}

QString DonutChartModel::accessibilityLabel(const QLocale &locale) const
{
    QStringList parts;
    for (qsizetype i = 0; i < slices.size(); ++i)
        parts.append(slices.at(i).label + QLatin1Char(' ') + shareText(i, locale));
    return parts.join(QStringLiteral(", "));
}

double DonutChartModel::valueAtAngle(double degreesFromTop) const
{
    // The double fmod wraps negative angles into [0, 360). Example: −90 → −90 + 360 = 270 → 0.75
    // of the total.
    const double turn = std::fmod(std::fmod(degreesFromTop, 360.0) + 360.0, 360.0) / 360.0;
    return turn * total();
}
