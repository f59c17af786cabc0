#pragma once

#include "UI/AgentBrand.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// Draws the kit's symbols by name, in one colour: from a bundled SVG icon where there is one,
// else as a drawn mark; also the two agents' marks. Views keep symbol names, so what a view
// shows is checked by name, not by pixels.
namespace SymbolPainter {

// Whether the name is drawn from a bundled icon.
bool isBundled(const QString &symbol);
// Whether the name has an icon or a drawing of the kit; other names are drawn as a dot.
bool knows(const QString &symbol);
void paint(QPainter &painter, const QRectF &box, const QString &symbol, const QColor &color);
// The resource of the agent's bundled mark.
QString brandMarkPath(AgentBrand brand);
// The agent's bundled mark in `color`, fitted into the box keeping its square shape.
void paintBrandMark(QPainter &painter, const QRectF &box, AgentBrand brand, const QColor &color);

} // namespace SymbolPainter
