/*
 * Supplies EqualCellGridLayout's column choice and ideal width. It uses the same
 * one-row-or-two-columns rule as InsightsMetricRowGeometry::columns, reading the base's minimum
 * width and spacing.
 */
#include "UI/InsightsMetricRowLayout.h"

#include <algorithm>

InsightsMetricRowLayout::InsightsMetricRowLayout(double minimumWidth, double spacing)
    : EqualCellGridLayout(minimumWidth, spacing)
{
}

int InsightsMetricRowLayout::columnCount(int count, double width) const
{
    if (count <= 1)
        return 1;
    if (count == 2)
        return 2;
    const double share = std::max(0.0, (width - m_spacing * double(count - 1)) / double(count));
    return m_minimumWidth <= share ? count : 2;
}

double InsightsMetricRowLayout::idealWidth(int count) const
{
    // Spacing is left out, so at this width three or more tiles get shares below the minimum in
    // columnCount and fall to two columns.
    return m_minimumWidth * double(count);
}
