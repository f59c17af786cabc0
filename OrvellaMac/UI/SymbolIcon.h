#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// Icons for the symbol names that models carry ("arrow.clockwise", "xmark", ...), for widgets
// that take a QIcon or QPixmap. A name the SymbolPainter draws (bundled icon or drawn mark) is
// drawn by it; other names as a glyph of the text font, tinted; a name without either as a
// small dot, so a view never shows an empty space where a symbol belongs.
namespace SymbolIcon {

// The glyph drawn for a symbol name; empty for a name without one.
QString glyph(const QString &name);
// The icon of a symbol, in `color` (the text colour of the application palette when invalid).
QIcon icon(const QString &name, const QColor &color = {});
QPixmap pixmap(const QString &name, int size, const QColor &color = {}, qreal devicePixelRatio = 1);
// A filled circle of `size` points, the marker before labels and chip captions.
QPixmap dot(const QColor &color, int size);

} // namespace SymbolIcon
