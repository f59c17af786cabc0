#pragma once

#include "UI/LayoutAlgorithm.h"

// The arrangement of a row of metric tiles: one row while every tile gets its minimum width,
// otherwise two columns, never a count in between; a short last row keeps its tiles left.
class InsightsMetricRowLayout : public LayoutAlgorithm
{
public:
    InsightsMetricRowLayout(double minimumWidth, double spacing = 16);

    int columns(int count, double width) const;
    double tileWidth(int columns, double width) const;

    // A missing width is taken as the minimum width times the count, without spacing.
    QSizeF sizeThatFits(std::optional<double> proposedWidth, int count, const MeasureHeight &measure) const override;
    std::vector<QRectF> place(const QRectF &bounds, int count, const MeasureHeight &measure) const override;

private:
    std::vector<double> rowHeights(int count, int columns, double tile, const MeasureHeight &measure) const;

    double m_minimumWidth;
    double m_spacing;
};
