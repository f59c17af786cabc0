#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

// The arrangement of a row of metric tiles: one row while every tile gets its minimum width,
// otherwise two columns; never a count in between.
struct InsightsMetricRowGeometry
{
    double minimumWidth = 0;
    double spacing = 16;

    int columns(qsizetype count, double width) const;
    double tileWidth(int columns, double width) const;
    // Height of the arrangement; a missing width is taken as minimumWidth times the count.
    QSizeF sizeThatFits(std::optional<double> width, const QList<std::function<double(double)>> &heightForWidth) const;
    // Frames of the tiles inside the bounds, in order.
    QList<QRectF> place(const QRectF &bounds, const QList<std::function<double(double)>> &heightForWidth) const;

private:
    QList<double> rowHeights(qsizetype count, int columns, double tile,
                             const QList<std::function<double(double)>> &heightForWidth) const;
};
