#pragma once

#include "UI/Charts/ChartValueFormat.h"
#include "UI/Charts/ValueAxis.h"

#include <QFont>
#include <QList>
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
// The readout's frame over a chart's plot: centred over anchorX at the plot's top and kept within
// the plot's width, so it never covers the value labels beside the plot; a readout taller than the
// plot rises into the space above it (down to the top of `area`) rather than over the labels below.
QRectF readoutFrameOverPlot(const QSizeF &size, const QRectF &plot, const QRectF &area, double anchorX);
void paintReadout(QPainter &painter, const QRectF &frame, const ChartReadoutData &readout,
                  const QPalette &palette, const QFont &base);

// Where the value label of the grid line at y and the label of the category mark at x are drawn.
QRectF valueLabelRect(const QRectF &plot, double y, double labelWidth);
QRectF categoryLabelRect(const QRectF &plot, double x);

// A label beside a horizontal rule: its frame, and whether it stays clear of every obstacle.
struct RuleLabelPlacement
{
    QRectF frame;
    bool isClear = true;
};
// Places a label of `size` on the rule at ruleY: just above the rule at the plot's trailing end,
// else moved towards the leading end, else just below the rule, to the first spot that meets no
// obstacle; with no such spot it stays above the rule at the trailing end and is not clear. It
// never leaves `area` vertically nor the plot's width.
RuleLabelPlacement placeRuleLabel(const QSizeF &size, const QRectF &plot, const QRectF &area, double ruleY,
                                  const QList<QRectF> &obstacles);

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
