/*
 * Splits `count` children into balanced rows and stretches each row's cells across the full width.
 * For example, with 7 children and 4 columns there are (7+3)/4 = 2 rows, base 3 and extra 1, so
 * the rows hold 4 and 3. Each row computes its cell width from its own count, so the shorter row's
 * cells come out wider.
 */
#include "StretchingRowsLayout.h"

#include <algorithm>

StretchingRowsLayout::StretchingRowsLayout(int maxColumns, double minimumWidth, double spacing)
    : m_maxColumns(maxColumns)
    , m_minimumWidth(minimumWidth)
    , m_spacing(spacing)
{
}

double StretchingRowsLayout::cellWidth(double width, int columns) const
{
    // Clamped at zero, so a width narrower than the gaps never gives a negative cell.
    return std::max(0.0, (width - m_spacing * (columns - 1)) / columns);
}

int StretchingRowsLayout::columnCount(int count, double width) const
{
    int columns = std::min(count, m_maxColumns);
    if (columns < 2)
        return 1;
    // Columns are dropped until cells reach the minimum width. With width 500, spacing 0, minimum
    // 180 and 4 columns: 125, then 166.7, then 250, which gives 2 columns.
    while (columns > 1 && cellWidth(width, columns) < m_minimumWidth)
        --columns;
    return columns;
}

std::vector<StretchingRowsLayout::Row> StretchingRowsLayout::rows(int count, double width,
                                                                 const MeasureHeight &measure) const
{
    std::vector<Row> result;
    if (count < 1)
        return result;
    const int columns = columnCount(count, width);
    // Ceiling division gives the fewest rows that fit.
    const int rowCount = (count + columns - 1) / columns;
    const int base = count / rowCount;
    const int extra = count - base * rowCount;
    int start = 0;
    for (int i = 0; i < rowCount; ++i) {
        Row row;
        row.first = start;
        // The first `extra` rows take one more child each, so row sizes differ by at most one.
        row.end = start + base + (i < extra ? 1 : 0);
        const double cell = cellWidth(width, row.count());
        for (int child = row.first; child < row.end; ++child)
            row.height = std::max(row.height, measure(child, cell));
        result.push_back(row);
        start = row.end;
    }
    return result;
}

QSizeF StretchingRowsLayout::sizeThatFits(std::optional<double> proposedWidth, int count,
                                          const MeasureHeight &measure) const
{
    // With no proposed width, the natural width is one minimum cell per column that could be used.
    const double width = proposedWidth ? *proposedWidth : m_minimumWidth * std::max(0, std::min(m_maxColumns, count));
    const std::vector<Row> computed = rows(count, width, measure);
    if (computed.empty())
        return {width, 0};
    double height = m_spacing * double(computed.size() - 1);
    for (const Row &row : computed)
        height += row.height;
    return {width, height};
}

std::vector<QRectF> StretchingRowsLayout::place(const QRectF &bounds, int count, const MeasureHeight &measure) const
{
    // One frame per child; all stay empty when the count is zero.
    std::vector<QRectF> frames(size_t(std::max(0, count)));
    const std::vector<Row> computed = rows(count, bounds.width(), measure);
    if (computed.empty())
        return frames;
    double total = m_spacing * double(computed.size() - 1);
    for (const Row &row : computed)
        total += row.height;
    // Any extra height is shared equally among the rows, and each row grows by that share.
    const double spareShare = std::max(0.0, bounds.height() - total) / double(computed.size());
    double y = bounds.top();
    for (const Row &row : computed) {
        const double height = row.height + spareShare;
        const double cell = cellWidth(bounds.width(), row.count());
        for (int child = row.first; child < row.end; ++child) {
            const int column = child - row.first;
            frames[size_t(child)] = QRectF(bounds.left() + column * (cell + m_spacing), y, cell, height);
        }
        y += height + m_spacing;
    }
    return frames;
}
