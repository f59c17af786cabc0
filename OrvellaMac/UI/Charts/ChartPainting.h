#pragma once

#include "UI/Charts/ChartValueFormat.h"
#include "UI/Charts/ValueAxis.h"

#include <QFont>
#include <QRectF>

#include <functional>

class QPainter;
class QPalette;

// Drawing shared by the chart widgets: the floating readout card and the kit's small fonts.
namespace ChartPainting {

QFont captionFont(const QFont &base, bool semibold = false);
QFont caption2Font(const QFont &base);
QSizeF readoutSize(const ChartReadoutData &readout, const QFont &base);
// The readout's frame: centred over anchorX at the top of the area, moved sideways to stay
// inside it rather than being clipped.
QRectF readoutFrame(const ChartReadoutData &readout, const QFont &base, const QRectF &area, double anchorX);
void paintReadout(QPainter &painter, const QRectF &frame, const ChartReadoutData &readout,
                  const QPalette &palette, const QFont &base);

// Horizontal grid lines at the axis ticks, with their labels right of the plot.
void paintValueGrid(QPainter &painter, const QRectF &plot, const ValueAxis &axis,
                    const std::function<QString(double)> &label, double labelWidth, const QPalette &palette,
                    const QFont &base);
// A vertical grid line at x with its label under the plot, kept inside the widget on the left.
void paintCategoryMark(QPainter &painter, const QRectF &plot, double x, const QString &label,
                       const QPalette &palette, const QFont &base);
// The faint rule behind the hovered mark.
void paintHoverRule(QPainter &painter, const QRectF &plot, double x, const QPalette &palette);

} // namespace ChartPainting
