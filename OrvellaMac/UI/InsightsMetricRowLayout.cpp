#include "UI/InsightsMetricRowLayout.h"

#include <algorithm>

InsightsMetricRowLayout::InsightsMetricRowLayout(double minimumWidth, double spacing)
    : m_minimumWidth(minimumWidth)
    , m_spacing(spacing)
{
}

int InsightsMetricRowLayout::columns(int count, double width) const
{
    if (count <= 1)
        return 1;
    if (count == 2)
        return 2;
    const double share = std::max(0.0, (width - m_spacing * double(count - 1)) / double(count));
    return m_minimumWidth <= share ? count : 2;
}

double InsightsMetricRowLayout::tileWidth(int columns, double width) const
{
    return std::max(0.0, (width - m_spacing * double(columns - 1)) / double(columns));
}

std::vector<double> InsightsMetricRowLayout::rowHeights(int count, int columns, double tile,
                                                          const MeasureHeight &measure) const
{
    std::vector<double> heights;
    for (int first = 0; first < count; first += columns) {
        double tallest = 0;
        for (int i = first; i < std::min(count, first + columns); ++i)
            tallest = std::max(tallest, measure(i, tile));
        heights.push_back(tallest);
    }
    return heights;
}

QSizeF InsightsMetricRowLayout::sizeThatFits(std::optional<double> proposedWidth, int count,
                                               const MeasureHeight &measure) const
{
    const double width = proposedWidth ? *proposedWidth : m_minimumWidth * double(count);
    const int cols = columns(count, width);
    const std::vector<double> heights = rowHeights(count, cols, tileWidth(cols, width), measure);
    double height = 0;
    for (const double row : heights)
        height += row;
    if (!heights.empty())
        height += m_spacing * double(heights.size() - 1);
    return {width, height};
}

std::vector<QRectF> InsightsMetricRowLayout::place(const QRectF &bounds, int count, const MeasureHeight &measure) const
{
    const int cols = columns(count, bounds.width());
    const double tile = tileWidth(cols, bounds.width());
    const std::vector<double> heights = rowHeights(count, cols, tile, measure);
    std::vector<QRectF> frames;
    double y = bounds.top();
    for (int i = 0; i < count; ++i) {
        const double height = heights[size_t(i / cols)];
        const int column = i % cols;
        frames.emplace_back(bounds.left() + column * (tile + m_spacing), y, tile, height);
        if (column == cols - 1 || i == count - 1)
            y += height + m_spacing;
    }
    return frames;
}
