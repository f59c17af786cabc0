#pragma once

#include "UI/BalancedGridLayout.h"

// The arrangement of a row of metric tiles: one row while every tile gets its minimum width,
// otherwise two columns, never a count in between; a short last row keeps its tiles left.
class InsightsMetricRowLayout : public EqualCellGridLayout
{
public:
    InsightsMetricRowLayout(double minimumWidth, double spacing = 16);

    int columnCount(int count, double width) const override;

protected:
    // The minimum width times the count, without spacing.
    double idealWidth(int count) const override;
};
