/*
 * Keeps one band size for every caller and, when ORVELLA_BANDED_FILLS is defined, runs a paint
 * callback once per strip of the area in device pixels. Each run is clipped to its strip.
 * Otherwise the callback runs once.
 */
#include "BandedPainting.h"

#include <QPaintEngine>
#include <QPainter>
#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace BandedPainting {

namespace {

int currentBandSize = 64;

} // namespace

int bandSize()
{
    return currentBandSize;
}

int setBandSize(int size)
{
    // Sizes below 1 become 1, so the band loop always advances.
    return std::exchange(currentBandSize, std::max(1, size));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define ORVELLA_BANDED_FILLS 1
#endif

void paint(QPainter &painter, const QRect &area, Qt::Orientation stacking, const std::function<void()> &paint,
           Content content)
{
#ifndef ORVELLA_BANDED_FILLS
    Q_UNUSED(painter)
    Q_UNUSED(area)
    Q_UNUSED(stacking)
    Q_UNUSED(content)
    paint();
#else
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) {
        paint();
        return;
    }
    // Shape bands are a quarter of the band size, 16 rows at 64. The `max` keeps band sizes 1 to 3
    // from giving zero-row bands.
    const int bandRows = content == Content::Shape ? std::max(1, currentBandSize / 4) : currentBandSize;
    // Bands are cut in device pixels: at scale 2 a 100-row area is 200 device rows, painted in
    // bands of 64, 64, 64 and 8.
    const QRect device = painter.deviceTransform().mapRect(area);
    const bool rows = stacking == Qt::Vertical;
    const int length = rows ? device.height() : device.width();
    if (length <= bandRows) {
        paint();
        return;
    }
    // The engine's own clip is saved and put back after the loop. An empty one stands for no clip,
    // so the band alone is used.
    const QRegion outer = engine->systemClip();
    const QTransform toLogical = painter.deviceTransform().inverted();
    for (int start = 0; start < length; start += bandRows) {
        const int size = std::min(bandRows, length - start);
        const QRect band = rows ? QRect(device.left(), device.top() + start, device.width(), size)
                                : QRect(device.left() + start, device.top(), size, device.height());
        engine->setSystemClip(outer.isEmpty() ? QRegion(band) : outer & band);
        painter.save();
        // The painter clip needs logical coordinates, hence the inverse transform. `IntersectClip`
        // keeps any clip the caller already set.
        painter.setClipRegion(toLogical.map(QRegion(band)), Qt::IntersectClip);
        paint();
        painter.restore();
    }
    engine->setSystemClip(outer);
#endif
}

} // namespace BandedPainting
