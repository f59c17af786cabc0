#pragma once

#include "UI/Charts/DailyChartData.h"
#include "UI/VisualColors.h"

#include <QHash>
#include <QList>
#include <QLocale>

// The contribution heatmap's rules: weeks as columns and weekdays as rows, a fill for a day's
// intensity, the legend's five levels and the tooltip of a day.
namespace ContributionHeatmapModel {

qint64 weekCount(const QList<ContributionCell> &cells);
// Week, then weekday, to the cell; a later cell of the same place replaces an earlier one.
QHash<qint64, QHash<qint64, ContributionCell>> cellGrid(const QList<ContributionCell> &cells);
DualColor fillColor(double intensity, const DualColor &tint);
DualColor legendColor(int level, const DualColor &tint);
QString cellHelpText(const ContributionCell &cell, const QLocale &locale = QLocale());
double cornerRadius(double cellSize);
// The short weekday name shown on a row: only rows 1, 3 and 5 carry one.
QString weekdayLabel(int row, const QLocale &locale = QLocale());

} // namespace ContributionHeatmapModel
