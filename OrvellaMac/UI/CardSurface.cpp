/*
 * Paints the rounded card surface, either as a CardSurface widget's own background or into any
 * rectangle through the static paint, which the paint event calls with the widget's radius, fill
 * and border. The setters only store a colour and schedule a repaint. Colours are resolved against
 * the palette at paint time, so a palette change shows on the next paint without touching the
 * widget.
 */
#include "CardSurface.h"

#include "BandedPainting.h"
#include "Layouts.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

CardSurface::CardSurface(qreal radius, QWidget *parent)
    : QFrame(parent)
    , m_radius(radius)
{
}

CardSurface *CardSurface::framing(QWidget *content, qreal radius)
{
    // The one-point margin on every side keeps the content off the one-point border stroke, so the
    // border stays visible around it.
    auto *card = new CardSurface(radius);
    auto *layout = Layouts::column(card, -1, QMargins(1, 1, 1, 1));
    layout->addWidget(content);
    return card;
}

void CardSurface::setFill(const AdaptiveColor &fill)
{
    m_fill = fill;
    update();
}

void CardSurface::setBorder(std::optional<AdaptiveColor> border)
{
    m_border = border;
    update();
}

void CardSurface::paint(QPainter &painter, const QRectF &rect, qreal radius, const QPalette &palette,
                        const AdaptiveColor &fill, const std::optional<AdaptiveColor> &border)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fillColor = fill.resolved(palette);
    // Both colours are resolved once, outside the band callback, so each band reuses them.
    const std::optional<QColor> borderColor = border ? std::optional(border->resolved(palette)) : std::nullopt;
    // A tall card is filled and stroked a band of rows at a time, on this thread.
    BandedPainting::paint(painter, rect.toAlignedRect(), Qt::Vertical, [&] {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fillColor);
        painter.drawRoundedRect(rect, radius, radius);
        if (borderColor) {
            // Inset by half the line width, so the stroke lies entirely inside the shape.
            painter.setPen(QPen(*borderColor, 1));
            painter.setBrush(Qt::NoBrush);
            const QRectF inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
            // The corner radius shrinks by the same half point as the rectangle, so the stroke's
            // curve stays concentric with the fill's outline.
            painter.drawRoundedRect(inner, radius - 0.5, radius - 0.5);
        }
    });
    painter.restore();
}

void CardSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_radius, palette(), m_fill, m_border);
    // QFrame's own painting comes after the surface, so any frame it draws lies on top of the
    // fill.
    QFrame::paintEvent(event);
}

#include "moc_CardSurface.cpp"
