#pragma once

#include "UI/Charts/ChartValueFormat.h"

#include <QFont>
#include <QRectF>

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

} // namespace ChartPainting
