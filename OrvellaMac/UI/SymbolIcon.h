#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// Icons for the symbol names that models carry ("arrow.clockwise", "xmark", ...). Each name is
// drawn as a glyph of the bundled text font, tinted; a name without a glyph draws a small dot,
// so a view never shows an empty space where a symbol belongs.
namespace SymbolIcon {

// The glyph drawn for a symbol name; empty for a name without one.
QString glyph(const QString &name);
// The icon of a symbol, in `color` (the text colour of the application palette when invalid).
QIcon icon(const QString &name, const QColor &color = {});
QPixmap pixmap(const QString &name, int size, const QColor &color = {}, qreal devicePixelRatio = 1);
// A filled circle of `size` points, the marker before labels and chip captions.
QPixmap dot(const QColor &color, int size);

} // namespace SymbolIcon
