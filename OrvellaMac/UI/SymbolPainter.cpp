/*
 * Draws a named symbol in one colour, fitted into the largest square inside a box. paint() first
 * tries the bundled SVG that SymbolTable names for the symbol. That image is rendered at the
 * device's pixel size, cached across calls, and tinted on each draw. If there is none, or it does
 * not read, the name is looked up in a fixed table of hand-drawn marks, then in SymbolIcon's
 * glyphs, and finally drawn as a dot. paint() and paintBrandMark() save and restore the painter,
 * so the pens, brushes and fonts the drawings set do not leak to the caller.
 */
#include "UI/SymbolPainter.h"

#include "UI/SymbolIcon.h"
#include "UI/SymbolTable.h"

#include <QCache>
#include <QPainter>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainterPath>
#include <QPaintDevice>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <unordered_map>

namespace {

using Drawing = std::function<void(QPainter &, const QRectF &, const QColor &)>;

// Centres a square with the shorter side of the box; for example, a 40×20 box at the origin gives
// the square (10, 0, 20, 20).
QRectF square(const QRectF &box)
{
    const double side = std::min(box.width(), box.height());
    return QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
}

// The stroke width scales with the box but never falls below 1. With the default fraction, a
// 16-wide box gets 1.76, and an 8-wide box gets 1.0 instead of 0.88.
QPen strokePen(const QColor &color, const QRectF &box, double fraction = 0.11)
{
    return QPen(color, std::max(1.0, box.width() * fraction), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws a filled disc inset by 1 unit, with a white cross over its middle 40%.
void drawCrossCircle(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(b.adjusted(1, 1, -1, -1));
    // Takes 30% off each side; for example, a 20-wide box gives the cross an inner square from 6
    // to 14.
    const QRectF inner = b.adjusted(b.width() * 0.3, b.height() * 0.3, -b.width() * 0.3, -b.height() * 0.3);
    p.setPen(strokePen(Qt::white, b, 0.12));
    p.drawLine(inner.topLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomLeft());
}

// A narrow neck spans 40–60% of the width from 10% to 40% of the height, then widens to a base
// spanning 15–85% at 90% of the height. The shape is filled with no outline.
void drawFlask(QPainter &p, const QRectF &b, const QColor &c)
{
    QPainterPath flask;
    flask.moveTo(b.left() + b.width() * 0.4, b.top() + b.height() * 0.1);
    flask.lineTo(b.left() + b.width() * 0.4, b.top() + b.height() * 0.4);
    flask.lineTo(b.left() + b.width() * 0.15, b.bottom() - b.height() * 0.1);
    flask.lineTo(b.right() - b.width() * 0.15, b.bottom() - b.height() * 0.1);
    flask.lineTo(b.left() + b.width() * 0.6, b.top() + b.height() * 0.4);
    flask.lineTo(b.left() + b.width() * 0.6, b.top() + b.height() * 0.1);
    flask.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(flask);
}

// Places 2 × rays points, alternating between the outer radius (half the box width) and outer ×
// innerRatio, starting straight up and stepping π/rays. With 4 rays the 8 points are 45° apart.
// Only the width sets the size, so the box should be square.
QPainterPath starPath(const QRectF &b, int rays, double innerRatio)
{
    QPainterPath star;
    const QPointF centre = b.center();
    const double outer = b.width() / 2;
    for (int i = 0; i < rays * 2; ++i) {
        const double angle = M_PI * double(i) / double(rays) - M_PI / 2;
        const double radius = i % 2 == 0 ? outer : outer * innerRatio;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

void drawFilled(QPainter &p, const QPainterPath &path, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void drawSparkles(QPainter &p, const QRectF &b, const QColor &c)
{
    // Draws a large four-point star in the box minus its right quarter, plus a small star in a
    // square 38% of the width at the top-right corner.
    drawFilled(p, starPath(b.adjusted(0, b.height() * 0.1, -b.width() * 0.25, -b.height() * 0.05), 4, 0.3), c);
    drawFilled(p, starPath(QRectF(b.right() - b.width() * 0.38, b.top(), b.width() * 0.38, b.height() * 0.38), 4, 0.3), c);
}

// The diamond's corners sit at the midpoints of the box's edges, pulled in by 1 unit.
void drawDiamond(QPainter &p, const QRectF &b, const QColor &c)
{
    QPainterPath path;
    path.moveTo(b.center().x(), b.top() + 1);
    path.lineTo(b.right() - 1, b.center().y());
    path.lineTo(b.center().x(), b.bottom() - 1);
    path.lineTo(b.left() + 1, b.center().y());
    path.closeSubpath();
    drawFilled(p, path, c);
}

void drawBolt(QPainter &p, const QRectF &b, const QColor &c)
{
    QPainterPath path;
    path.moveTo(b.left() + b.width() * 0.58, b.top() + b.height() * 0.05);
    path.lineTo(b.left() + b.width() * 0.2, b.top() + b.height() * 0.58);
    path.lineTo(b.left() + b.width() * 0.48, b.top() + b.height() * 0.58);
    path.lineTo(b.left() + b.width() * 0.4, b.bottom() - b.height() * 0.05);
    path.lineTo(b.left() + b.width() * 0.8, b.top() + b.height() * 0.42);
    path.lineTo(b.left() + b.width() * 0.52, b.top() + b.height() * 0.42);
    path.closeSubpath();
    drawFilled(p, path, c);
}

// Draws seven dots of radius 12% of the width: one at the centre, two beside it at ±26% of the
// width, and four above and below at ±13% of the width and ±23% of the height.
void drawHexGrid(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double r = b.width() * 0.12;
    for (const QPointF offset : {QPointF(0, 0), QPointF(-0.26, 0), QPointF(0.26, 0), QPointF(-0.13, -0.23),
                                 QPointF(0.13, -0.23), QPointF(-0.13, 0.23), QPointF(0.13, 0.23)})
        p.drawEllipse(b.center() + QPointF(offset.x() * b.width(), offset.y() * b.height()), r, r);
}

// The letter is bold white at 60% of the box height, with a pixel size of at least 1. The font set
// here stays on the painter until paint() restores it.
void drawLetterCircle(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(b.adjusted(1, 1, -1, -1));
    QFont font = p.font();
    font.setPixelSize(std::max(1, qRound(b.height() * 0.6)));
    font.setWeight(QFont::Bold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(b, Qt::AlignCenter, QStringLiteral("Q"));
}

// An outlined square, inset 15% on each side, with a corner radius of 2 and a stroke of 9% of the
// width.
void drawSquare(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(strokePen(c, b, 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(b.adjusted(b.width() * 0.15, b.height() * 0.15, -b.width() * 0.15, -b.height() * 0.15), 2, 2);
}

// Built once on first use. Both knows() and paintDrawn() look names up here, so a new drawing
// needs only an entry in this table.
const QHash<QString, Drawing> &drawings()
{
    static const QHash<QString, Drawing> table {
        {QStringLiteral("xmark.circle.fill"), drawCrossCircle},
        {QStringLiteral("flask"), drawFlask},
        {QStringLiteral("sparkles"), drawSparkles},
        {QStringLiteral("diamond.fill"), drawDiamond},
        {QStringLiteral("bolt.fill"), drawBolt},
        {QStringLiteral("circle.hexagongrid.fill"), drawHexGrid},
        {QStringLiteral("q.circle.fill"), drawLetterCircle},
        {QStringLiteral("square"), drawSquare},
    };
    return table;
}

// Most symbols come in a handful of sizes: about 250 of 32 by 32 device pixels.
constexpr qsizetype kRenderedBytes = 1024 * 1024;

// An icon file drawn at this size in device pixels, in its own colours; null for a file that
// does not read. Read through Qt's SVG image plugin, which loads Qt SVG the first time a symbol
// is drawn rather than at every start. Painting happens on the GUI thread only.
QImage rendered(const QString &path, QSize pixels)
{
    // Cost is counted in bytes; a 32×32 ARGB image is 4096 bytes, so about 256 fit in the 1 MiB
    // budget.
    static QCache<QString, QImage> cache(kRenderedBytes);
    // The key combines path and pixel size, for example "<path>@32x32", so each size of one file
    // is cached separately.
    const QString key = path + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x')
                        + QString::number(pixels.height());
    if (const QImage *found = cache.object(key))
        return *found;
    // Reading with a scaled size renders the vector file directly at the target resolution, rather
    // than scaling a bitmap.
    QImageReader reader(path, "svg");
    reader.setScaledSize(pixels);
    QImage image = reader.read();
    // Premultiplied ARGB is what the SourceIn tint in paintTinted() composites onto.
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A cost of at least 1 lets a null image from a failed read be cached, so that file is not
    // read again. Capping the cost at the budget keeps an oversized image insertable.
    const qsizetype bytes = std::max<qsizetype>(image.sizeInBytes(), 1);
    // QImage is implicitly shared, so tinting the returned copy detaches it and leaves the cached
    // image as read.
    cache.insert(key, new QImage(image), std::min(bytes, kRenderedBytes));
    return image;
}

// Renders a single-colour SVG resource and replaces its colour with the requested one.
bool paintTinted(QPainter &painter, const QRectF &box, const QString &path, const QColor &color)
{
    // An empty path means the table has no icon for the name; returning false lets the caller fall
    // back.
    if (path.isEmpty())
        return false;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The box size times the pixel ratio, at least 1×1; for example, a 16×16 box at ratio 2
    // renders 32×32 pixels.
    QImage image = rendered(path, (box.size() * ratio).toSize().expandedTo(QSize(1, 1)));
    if (image.isNull())
        return false;
    // With the ratio set, the image's logical size equals the box, so the fill below in logical
    // units covers every pixel.
    image.setDevicePixelRatio(ratio);
    QPainter imagePainter(&image);
    // SourceIn keeps the icon's alpha and replaces its colours with `color`; a translucent `color`
    // also scales that alpha.
    imagePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    imagePainter.fillRect(QRectF(QPointF(0, 0), box.size()), color);
    // The image painter must end before the image is drawn into the outer painter.
    imagePainter.end();
    painter.drawImage(box, image);
    return true;
}

bool paintBundled(QPainter &painter, const QRectF &box, const QString &symbol, const QColor &color)
{
    return paintTinted(painter, box, SymbolTable::resourcePath(symbol), color);
}

// Falls back in three steps: a drawing from the table, then SymbolIcon's glyph rendered at ratio 2
// (hence the doubled source rect), then a dot.
void paintDrawn(QPainter &painter, const QRectF &b, const QString &symbol, const QColor &color)
{
    if (const auto found = drawings().constFind(symbol); found != drawings().constEnd()) {
        (*found)(painter, b, color);
    } else if (!SymbolIcon::glyph(symbol).isEmpty()) {
        // The view kit's glyph for names without a drawing of their own.
        painter.drawPixmap(b, SymbolIcon::pixmap(symbol, qRound(b.width()), color, 2), QRectF(0, 0, b.width() * 2, b.height() * 2));
    } else {
        // The dot's radius is 30% of the box, so it spans 60% of it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(b.center(), b.width() * 0.3, b.height() * 0.3);
    }
}

} // namespace

namespace SymbolPainter {

// Every brand other than claude gets the codex mark.
QString brandMarkPath(AgentBrand brand)
{
    return brand == AgentBrand::claude ? QStringLiteral(":/brandmarks/agent-claude.svg")
                                       : QStringLiteral(":/brandmarks/agent-codex.svg");
}

bool isBundled(const QString &symbol)
{
    return !SymbolTable::resourcePath(symbol).isEmpty();
}

// Names drawn only as a glyph or a dot do not count here.
bool knows(const QString &symbol)
{
    return isBundled(symbol) || drawings().contains(symbol);
}

void paint(QPainter &painter, const QRectF &box, const QString &symbol, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF b = square(box);
    // The table drawings are used only when there is no bundled icon or its file fails to read.
    if (!paintBundled(painter, b, symbol, color))
        paintDrawn(painter, b, symbol, color);
    painter.restore();
}

// Only the tinted SVG is drawn here; if the mark's file does not read, nothing is drawn.
void paintBrandMark(QPainter &painter, const QRectF &box, AgentBrand brand, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintTinted(painter, square(box), brandMarkPath(brand), color);
    painter.restore();
}

} // namespace SymbolPainter
