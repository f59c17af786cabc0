/*
 * Maps the heatmap's day cells to grid positions, fill colours, tooltip text and row labels.
 * Columns come from each cell's week index and rows from its weekday index, and `fillColor`
 * buckets an intensity into the same five shades that `legendColor` draws for levels 0 to 4.
 */
#include "UI/Charts/ContributionHeatmapModel.h"

#include "UI/Formatters.h"

#include <QCoreApplication>

#include <algorithm>

namespace ContributionHeatmapModel {

// The column count is the highest week index plus one, so gaps still count: cells in weeks 0 and 3
// give 4 columns. Because the maximum starts at zero, indexes that are all negative still give 1.
qint64 weekCount(const QList<ContributionCell> &cells)
{
    if (cells.isEmpty())
        return 0;
    qint64 largest = 0;
    for (const ContributionCell &cell : cells)
        largest = std::max(largest, cell.weekIndex);
    return largest + 1;
}

QHash<qint64, QHash<qint64, ContributionCell>> cellGrid(const QList<ContributionCell> &cells)
{
    QHash<qint64, QHash<qint64, ContributionCell>> grid;
    for (const ContributionCell &cell : cells)
        grid[cell.weekIndex].insert(cell.weekdayIndex, cell);
    return grid;
}

DualColor fillColor(double intensity, const DualColor &tint)
{
    // An exact zero intensity gets the empty track colour. Any value above zero, however small,
    // falls in the first tinted bucket, for example 0.01 gives 30% opacity.
    if (intensity == 0)
        return VisualColors::track();
    if (intensity < 0.25)
        return tint.withOpacity(0.3);
    if (intensity < 0.5)
        return tint.withOpacity(0.5);
    if (intensity < 0.75)
        return tint.withOpacity(0.75);
    return tint;
}

DualColor legendColor(int level, const DualColor &tint)
{
    switch (level) {
    case 0:
        return VisualColors::track();
    case 1:
        return tint.withOpacity(0.3);
    case 2:
        return tint.withOpacity(0.5);
    case 3:
        return tint.withOpacity(0.75);
    default:
        return tint;
    }
}

QString cellHelpText(const ContributionCell &cell, const QLocale &locale)
{
    // Durations under one second read as no activity rather than as a formatted zero.
    const QString duration = cell.durationSeconds < 1
        ? QCoreApplication::translate("ContributionHeatmap", "No activity")
        : formatCompactDuration(cell.durationSeconds);
    return formatDateSkeleton(cell.date, "EEEyMMMd", locale) + QStringLiteral(" · ") + duration;
}

double cornerRadius(double cellSize)
{
    return cellSize > 12 ? 3 : 2;
}

QString weekdayLabel(int row, const QLocale &locale)
{
    // Even rows and rows outside 0 to 6 get an empty label.
    if (row % 2 == 0 || row < 0 || row > 6)
        return {};
    // Rows follow the calendar's weekday symbols, which start on Sunday, so the odd rows are
    // Monday, Wednesday and Friday: the same numbers as the locale's days.
    return locale.dayName(row, QLocale::ShortFormat);
}

} // namespace ContributionHeatmapModel
