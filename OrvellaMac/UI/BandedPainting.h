#pragma once

#include <Qt>

#include <functional>

class QPainter;
class QRect;

// Painting of tall (or wide) shapes a band at a time. Qt 6.0 to 6.4's raster engine hands a
// fill of more than about a hundred spans (a hundred rows of a rectangle; a wide horizontal
// scroll bar's groove makes that many in its 15 rows) to QThreadPool::globalInstance() and
// waits for it; on a loaded machine waking those threads costs more than the fill. A band of
// bandSize() rows or columns is filled on the calling thread. The gain is measured by
// bench_ScreenSteps (the commands screen's steps and its frames while rows are freed, with and
// without bands; DEVELOPMENT.md has the figures). With any other Qt version, and on any engine
// but the raster one (a PDF or print engine has no such pool), `paint` runs once, unclipped.
namespace BandedPainting {

// The rows (or columns) of one band: 64 unless a test changes it.
int bandSize();
// Sets the band size and returns the one before; a size as large as the area paints it in one
// pass, as a test compares against.
int setBandSize(int size);

// What is painted: plain fills make a span or so a row; an antialiased outline or rounded shape
// makes several (its edges' partial pixels), so its bands are a quarter of bandSize().
enum class Content { Fill, Shape };

// Runs `paint` once per band of `area` (in the painter's coordinates): bands of rows stacked
// down the area with Qt::Vertical, of columns across it with Qt::Horizontal. Each run is limited
// to its band by the paint engine's clip, which the painting's own clipping cannot widen, and
// by the painter's, so every pixel is drawn by one run and comes out as one pass draws it. An
// area no longer than a band is painted in one run, unclipped.
void paint(QPainter &painter, const QRect &area, Qt::Orientation stacking, const std::function<void()> &paint,
           Content content = Content::Fill);

} // namespace BandedPainting
