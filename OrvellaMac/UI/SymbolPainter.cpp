#include "UI/SymbolPainter.h"

#include "UI/SymbolIcon.h"

#include <QPainter>
#include <QHash>
#include <QPainterPath>
#include <QSet>

#include <cmath>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter &, const QRectF &, const QColor &)>;

QRectF square(const QRectF &box)
{
    const double side = std::min(box.width(), box.height());
    return QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
}

QPen strokePen(const QColor &color, const QRectF &box, double fraction = 0.11)
{
    return QPen(color, std::max(1.0, box.width() * fraction), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath checkPath(const QRectF &b)
{
    QPainterPath path;
    path.moveTo(b.left() + b.width() * 0.18, b.top() + b.height() * 0.52);
    path.lineTo(b.left() + b.width() * 0.42, b.top() + b.height() * 0.76);
    path.lineTo(b.left() + b.width() * 0.84, b.top() + b.height() * 0.26);
    return path;
}

void drawCheck(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(strokePen(c, b, 0.13));
    p.drawPath(checkPath(b));
}

void drawCircleMark(QPainter &p, const QRectF &b, const QColor &c, bool cross)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(b.adjusted(1, 1, -1, -1));
    const QRectF inner = b.adjusted(b.width() * 0.22, b.height() * 0.22, -b.width() * 0.22, -b.height() * 0.22);
    p.setPen(strokePen(Qt::white, b, 0.12));
    p.setBrush(Qt::NoBrush);
    if (cross) {
        p.drawLine(inner.topLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomLeft());
    } else {
        p.drawPath(checkPath(inner));
    }
}

void drawCopy(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(strokePen(c, b, 0.09));
    p.setBrush(Qt::NoBrush);
    const double w = b.width() * 0.55;
    p.drawRoundedRect(QRectF(b.left() + b.width() * 0.1, b.top() + b.height() * 0.1, w, w), 2, 2);
    p.drawRoundedRect(QRectF(b.right() - b.width() * 0.1 - w, b.bottom() - b.height() * 0.1 - w, w, w), 2, 2);
}

void drawLines(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(strokePen(c, b, 0.09));
    for (const double y : {0.28, 0.5, 0.72})
        p.drawLine(QPointF(b.left() + b.width() * 0.15, b.top() + b.height() * y),
                   QPointF(b.right() - b.width() * (y == 0.72 ? 0.4 : 0.15), b.top() + b.height() * y));
}

void drawPerson(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double head = b.width() * 0.36;
    p.drawEllipse(QRectF(b.center().x() - head / 2, b.top() + b.height() * 0.12, head, head));
    p.drawPie(QRectF(b.left() + b.width() * 0.16, b.top() + b.height() * 0.55, b.width() * 0.68, b.height() * 0.7), 0, 180 * 16);
}

void drawTerminal(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(strokePen(c, b, 0.1));
    p.setBrush(Qt::NoBrush);
    QPainterPath prompt;
    prompt.moveTo(b.left() + b.width() * 0.2, b.top() + b.height() * 0.3);
    prompt.lineTo(b.left() + b.width() * 0.42, b.center().y());
    prompt.lineTo(b.left() + b.width() * 0.2, b.top() + b.height() * 0.7);
    p.drawPath(prompt);
    p.drawLine(QPointF(b.left() + b.width() * 0.5, b.top() + b.height() * 0.7), QPointF(b.right() - b.width() * 0.2, b.top() + b.height() * 0.7));
}

void drawArchive(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(strokePen(c, b, 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(b.left() + b.width() * 0.12, b.top() + b.height() * 0.18, b.width() * 0.76, b.height() * 0.2));
    p.drawRect(QRectF(b.left() + b.width() * 0.18, b.top() + b.height() * 0.38, b.width() * 0.64, b.height() * 0.46));
    p.drawLine(QPointF(b.center().x() - b.width() * 0.1, b.top() + b.height() * 0.52), QPointF(b.center().x() + b.width() * 0.1, b.top() + b.height() * 0.52));
}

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
    drawFilled(p, starPath(b.adjusted(0, b.height() * 0.1, -b.width() * 0.25, -b.height() * 0.05), 4, 0.3), c);
    drawFilled(p, starPath(QRectF(b.right() - b.width() * 0.38, b.top(), b.width() * 0.38, b.height() * 0.38), 4, 0.3), c);
}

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

void drawMagnifier(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(strokePen(c, b, 0.12));
    p.setBrush(Qt::NoBrush);
    const QRectF lens(b.left() + b.width() * 0.12, b.top() + b.height() * 0.12, b.width() * 0.52, b.height() * 0.52);
    p.drawEllipse(lens);
    p.drawLine(lens.center() + QPointF(lens.width() * 0.36, lens.height() * 0.36), b.bottomRight() - QPointF(b.width() * 0.12, b.height() * 0.12));
}

void drawWind(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(strokePen(c, b, 0.09));
    for (const double y : {0.35, 0.55, 0.75}) {
        QPainterPath gust;
        gust.moveTo(b.left() + b.width() * 0.1, b.top() + b.height() * y);
        gust.cubicTo(b.left() + b.width() * 0.5, b.top() + b.height() * y, b.right(), b.top() + b.height() * (y - 0.2),
                     b.left() + b.width() * 0.7, b.top() + b.height() * (y - 0.15));
        p.drawPath(gust);
    }
}

void drawHexGrid(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double r = b.width() * 0.12;
    for (const QPointF offset : {QPointF(0, 0), QPointF(-0.26, 0), QPointF(0.26, 0), QPointF(-0.13, -0.23),
                                 QPointF(0.13, -0.23), QPointF(-0.13, 0.23), QPointF(0.13, 0.23)})
        p.drawEllipse(b.center() + QPointF(offset.x() * b.width(), offset.y() * b.height()), r, r);
}

void drawLetterCircle(QPainter &p, const QRectF &b, const QColor &c)
{
    drawCircleMark(p, b, c, false);
}

void drawCalendar(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(strokePen(c, b, 0.09));
    p.setBrush(Qt::NoBrush);
    const QRectF page = b.adjusted(b.width() * 0.12, b.height() * 0.18, -b.width() * 0.12, -b.height() * 0.1);
    p.drawRoundedRect(page, 2, 2);
    p.drawLine(QPointF(page.left(), page.top() + page.height() * 0.3), QPointF(page.right(), page.top() + page.height() * 0.3));
}

void drawSquare(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(strokePen(c, b, 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(b.adjusted(b.width() * 0.15, b.height() * 0.15, -b.width() * 0.15, -b.height() * 0.15), 2, 2);
}

const QHash<QString, Drawing> &drawings()
{
    static const QHash<QString, Drawing> table {
        {QStringLiteral("checkmark"), drawCheck},
        {QStringLiteral("checkmark.circle.fill"), [](QPainter &p, const QRectF &b, const QColor &c) { drawCircleMark(p, b, c, false); }},
        {QStringLiteral("xmark.circle.fill"), [](QPainter &p, const QRectF &b, const QColor &c) { drawCircleMark(p, b, c, true); }},
        {QStringLiteral("doc.on.doc"), drawCopy},
        {QStringLiteral("text.word.spacing"), drawLines},
        {QStringLiteral("person.fill"), drawPerson},
        {QStringLiteral("terminal"), drawTerminal},
        {QStringLiteral("archivebox"), drawArchive},
        {QStringLiteral("flask"), drawFlask},
        {QStringLiteral("sparkles"), drawSparkles},
        {QStringLiteral("diamond.fill"), drawDiamond},
        {QStringLiteral("bolt.fill"), drawBolt},
        {QStringLiteral("magnifyingglass"), drawMagnifier},
        {QStringLiteral("wind"), drawWind},
        {QStringLiteral("circle.hexagongrid.fill"), drawHexGrid},
        {QStringLiteral("q.circle.fill"), drawLetterCircle},
        {QStringLiteral("calendar"), drawCalendar},
        {QStringLiteral("square"), drawSquare},
    };
    return table;
}

} // namespace

namespace SymbolPainter {

bool knows(const QString &symbol)
{
    return drawings().contains(symbol) || !SymbolIcon::glyph(symbol).isEmpty();
}

void paint(QPainter &painter, const QRectF &box, const QString &symbol, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF b = square(box);
    if (const auto found = drawings().constFind(symbol); found != drawings().constEnd()) {
        (*found)(painter, b, color);
    } else if (!SymbolIcon::glyph(symbol).isEmpty()) {
        // The view kit's glyph for names this painter has no drawing of.
        painter.drawPixmap(b, SymbolIcon::pixmap(symbol, qRound(b.width()), color, 2), QRectF(0, 0, b.width() * 2, b.height() * 2));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(b.center(), b.width() * 0.3, b.height() * 0.3);
    }
    painter.restore();
}

void paintBrandMark(QPainter &painter, const QRectF &box, AgentBrand brand, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF b = square(box);
    if (brand == AgentBrand::claude) {
        drawFilled(painter, starPath(b, 12, 0.38), color);
    } else {
        QPainterPath ring;
        ring.addEllipse(b.adjusted(b.width() * 0.06, b.height() * 0.06, -b.width() * 0.06, -b.height() * 0.06));
        ring.addEllipse(b.adjusted(b.width() * 0.26, b.height() * 0.26, -b.width() * 0.26, -b.height() * 0.26));
        ring.setFillRule(Qt::OddEvenFill);
        drawFilled(painter, ring, color);
        painter.setPen(strokePen(color, b, 0.09));
        painter.drawLine(QPointF(b.center().x() - b.width() * 0.1, b.center().y() - b.height() * 0.08),
                         QPointF(b.center().x() + b.width() * 0.02, b.center().y()));
    }
    painter.restore();
}

} // namespace SymbolPainter
