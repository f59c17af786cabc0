/*
 * Lays out `count` children in equal-width cells, row by row in child order. A subclass chooses
 * the column count for a width. `cellWidth` splits that width after the gaps. `rowHeights` asks
 * the caller's `measure` for each child's height at that cell width and keeps each row's tallest.
 * `sizeThatFits` adds the rows and gaps, using `idealWidth` when no width is proposed. `place`
 * turns the same rows into one frame per child.
 */
#include "BalancedGridLayout.h"

#include <algorithm>
#include <cmath>

EqualCellGridLayout::EqualCellGridLayout(double minimumWidth, double spacing)
    : m_minimumWidth(minimumWidth)
    , m_spacing(spacing)
{
}

double EqualCellGridLayout::cellWidth(double width, int columns) const
{
    // Removes the `columns - 1` gaps and splits the rest evenly, never below zero: width 300,
    // spacing 10 and 4 columns give (300 - 30) / 4 = 67.5. Both subclasses return at least one
    // column, so the division is never by zero.
    return std::max(0.0, (width - m_spacing * (columns - 1)) / columns);
}

std::vector<double> EqualCellGridLayout::rowHeights(int count, double width, const MeasureHeight &measure) const
{
    std::vector<double> heights;
    if (count < 1)
        return heights;
    const int columns = columnCount(count, width);
    const double cell = cellWidth(width, columns);
    // Steps one row at a time, and the last row may be short: 5 children in 2 columns measure rows
    // {0,1}, {2,3} and {4}.
    for (int start = 0; start < count; start += columns) {
        double height = 0;
        for (int child = start; child < std::min(count, start + columns); ++child)
            height = std::max(height, measure(child, cell));
        heights.push_back(height);
    }
    return heights;
}

QSizeF EqualCellGridLayout::sizeThatFits(std::optional<double> proposedWidth, int count,
                                         const MeasureHeight &measure) const
{
    const double width = proposedWidth ? *proposedWidth : idealWidth(count);
    const std::vector<double> heights = rowHeights(count, width, measure);
    if (heights.empty())
        return {width, 0};
    // The gaps fall only between rows: three rows of 20 with spacing 8 give 2 × 8 + 60 = 76.
    double height = m_spacing * double(heights.size() - 1);
    for (double row : heights)
        height += row;
    return {width, height};
}

std::vector<QRectF> EqualCellGridLayout::place(const QRectF &bounds, int count, const MeasureHeight &measure) const
{
    // Sized before any early return, so a positive count with no rows still gets one default frame
    // per child; a count below 1 gives an empty vector.
    std::vector<QRectF> frames(size_t(std::max(0, count)));
    const std::vector<double> heights = rowHeights(count, bounds.width(), measure);
    if (heights.empty())
        return frames;
    // The same width gives the same columns and cell that `rowHeights` used, so each frame matches
    // its measured row.
    const int columns = columnCount(count, bounds.width());
    const double cell = cellWidth(bounds.width(), columns);
    double y = bounds.top();
    for (size_t row = 0; row < heights.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const int child = int(row) * columns + column;
            if (child >= count)
                break;
            // With cell 67.5 and spacing 10, column 2 starts 155 to the right of the bounds' left
            // edge.
            frames[size_t(child)] = QRectF(bounds.left() + column * (cell + m_spacing), y, cell, heights[row]);
        }
        y += heights[row] + m_spacing;
    }
    return frames;
}

int BalancedGridLayout::columnCount(int count, double width) const
{
    // Four columns only with at least four children and each of the four cells at least the
    // minimum width. With minimum 100 and spacing 10, width 430 gives cells of 100, so 4 columns.
    // Width 420 gives 97.5, so it tries two cells of 205 and uses 2 columns.
    if (count >= 4 && m_minimumWidth <= std::max(0.0, (width - 3 * m_spacing) / 4))
        return 4;
    if (count >= 2 && m_minimumWidth <= std::max(0.0, (width - m_spacing) / 2))
        return 2;
    return 1;
}

double BalancedGridLayout::idealWidth(int count) const
{
    // Minimum width times the child count clamped to 0..4: three children give 3 × minimum, and
    // ten give 4 × minimum.
    return m_minimumWidth * std::clamp(count, 0, 4);
}

int EqualRowsGridLayout::columnCount(int count, double width) const
{
    // n cells fit when n × minimum + (n - 1) × spacing ≤ width, that is n ≤ (width + spacing) /
    // (minimum + spacing). Minimum 100, spacing 10 and width 430 give 440 / 110 = 4.
    const double quotient = (width + m_spacing) / (m_minimumWidth + m_spacing);
    // A zero or negative divisor, or an infinite or NaN width, yields one column instead of a
    // nonsense count.
    if (!std::isfinite(quotient) || m_minimumWidth + m_spacing <= 0)
        return 1;
    const double truncated = std::trunc(quotient);
    if (truncated < 1)
        return 1;
    // Capped at the child count, and at least 1, so two children never spread over four columns.
    return int(std::min<double>(truncated, std::max(1, count)));
}

double EqualRowsGridLayout::idealWidth(int count) const
{
    if (count < 1)
        return 0;
    // The width of one row of all children at minimum width: 3 children, minimum 100 and spacing
    // 10 give 320, and `columnCount` turns 320 back into (320 + 10) / 110 = 3 columns.
    return m_minimumWidth * count + m_spacing * (count - 1);
}
