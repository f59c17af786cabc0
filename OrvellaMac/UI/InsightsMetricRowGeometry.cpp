/*
 * Computes metric tile frames from one height-for-width function per tile. columns chooses between
 * one row of every tile and two columns, and tileWidth splits the width evenly after spacing.
 * rowHeights takes each row's tallest tile at that width. sizeThatFits and place both build on
 * these three, so measured and placed heights match.
 */
#include "UI/InsightsMetricRowGeometry.h"

#include <algorithm>

int InsightsMetricRowGeometry::columns(qsizetype count, double width) const
{
    if (count <= 1)
        return 1;
    if (count == 2)
        return 2;
    // With 4 tiles, a width of 760 and spacing 16, the share is (760 - 48) / 4 = 178. A minimum of
    // 170 keeps them in one row, while 180 drops them to two columns. Two tiles always sit side by
    // side, whatever the width.
    const double share = std::max(0.0, (width - spacing * double(count - 1)) / double(count));
    return minimumWidth <= share ? int(count) : 2;
}

double InsightsMetricRowGeometry::tileWidth(int columns, double width) const
{
    // The width is clamped at zero, so a too-narrow width gives empty tiles instead of negative
    // widths.
    return std::max(0.0, (width - spacing * double(columns - 1)) / double(columns));
}

QList<double> InsightsMetricRowGeometry::rowHeights(qsizetype count, int columns, double tile,
                                                     const QList<std::function<double(double)>> &heightForWidth) const
{
    QList<double> heights;
    // Rows step by the column count and the last one may be short: 5 tiles in 2 columns make rows
    // of 2, 2 and 1.
    for (qsizetype first = 0; first < count; first += columns) {
        double tallest = 0;
        for (qsizetype i = first; i < std::min(count, first + columns); ++i)
            tallest = std::max(tallest, heightForWidth.at(i)(tile));
        heights.append(tallest);
    }
    return heights;
}

QSizeF InsightsMetricRowGeometry::sizeThatFits(std::optional<double> width,
                                               const QList<std::function<double(double)>> &heightForWidth) const
{
    const qsizetype count = heightForWidth.size();
    // The tile count is the number of height functions.
    const double w = width ? *width : minimumWidth * double(count);
    const int cols = columns(count, w);
    const QList<double> heights = rowHeights(count, cols, tileWidth(cols, w), heightForWidth);
    double height = 0;
    for (const double row : heights)
        height += row;
    // No tiles give a zero height with no spacing added.
    if (!heights.isEmpty())
        height += spacing * double(heights.size() - 1);
    return {w, height};
}

QList<QRectF> InsightsMetricRowGeometry::place(const QRectF &bounds,
                                               const QList<std::function<double(double)>> &heightForWidth) const
{
    const qsizetype count = heightForWidth.size();
    const int cols = columns(count, bounds.width());
    const double tile = tileWidth(cols, bounds.width());
    const QList<double> heights = rowHeights(count, cols, tile, heightForWidth);
    QList<QRectF> frames;
    double y = bounds.top();
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype row = i / cols;
        const int column = int(i % cols);
        // Each column starts at a multiple of tile plus spacing from the left edge, so a short
        // last row stays on the left.
        frames.append(QRectF(bounds.left() + column * (tile + spacing), y, tile, heights.at(row)));
        // y moves down only after a row's last column or the last tile, so every frame in a row
        // shares one top.
        if (column == cols - 1 || i == count - 1)
            y += heights.at(row) + spacing;
    }
    return frames;
}
