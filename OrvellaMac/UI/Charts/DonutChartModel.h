#pragma once

#include "UI/Charts/ChartValueFormat.h"

#include <QList>
#include <QLocale>

#include <optional>

struct DonutSlice
{
    QString id;
    QString label;
    double value = 0;
    std::optional<DualColor> color;
};

// The donut chart's data and rules: slice colours by position, the slice at a cumulative
// value under the pointer, share texts, the slice named in the hole and the spoken label.
struct DonutChartModel
{
    QList<DonutSlice> slices;
    ChartValueFormat format = ChartValueFormat::count;

    static const QList<DualColor> &palette();
    DualColor sliceColor(qsizetype index) const;
    double total() const;
    // The first slice whose running total reaches the value.
    std::optional<qsizetype> hoveredSlice(std::optional<double> hoveredValue) const;
    double sectorOpacity(qsizetype index, std::optional<qsizetype> hovered) const;
    QString shareText(qsizetype index, const QLocale &locale = QLocale()) const;
    // The hovered slice, else the first of the largest; none without slices.
    std::optional<qsizetype> centreSlice(std::optional<qsizetype> hovered) const;
    QString accessibilityLabel(const QLocale &locale = QLocale()) const;
    // The cumulative value at an angle measured clockwise from the top, in degrees.
    double valueAtAngle(double degreesFromTop) const;
};
