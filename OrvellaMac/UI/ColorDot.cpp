/*
 * Paints a fixed-size mark filled with a DualColor, resolved against the widget's palette each
 * time it paints.
 */
#include "ColorDot.h"

#include <QPainter>

ColorDot::ColorDot(DualColor color, int size, QWidget *parent) : QWidget(parent), m_color(std::move(color))
{
    setFixedSize(size, size);
}

ColorDot::ColorDot(DualColor color, int size, qreal cornerRadius, QWidget *parent)
    : ColorDot(std::move(color), size, parent)
{
    m_cornerRadius = cornerRadius;
}

void ColorDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color.resolved(palette()));
    // A negative radius, which is the default of -1, draws a circle. A radius of 0 draws a plain
    // square.
    if (m_cornerRadius < 0)
        painter.drawEllipse(QRectF(rect()));
    else
        painter.drawRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
}
