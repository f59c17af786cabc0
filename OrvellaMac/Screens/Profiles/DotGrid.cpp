/*
 * Paints a grid of small round dots over the whole widget. It lets mouse events pass through to
 * whatever lies beneath it.
 */
#include "DotGrid.h"

#include "UI/Palette.h"

#include <QPainter>

namespace {
constexpr AdaptiveColor kDot{0xFFFFFF, 0.12, 0x0F172A, 0.14};
} // namespace

DotGrid::DotGrid(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// For example, a 30 by 20 canvas gets dots at (7, 7) and (21, 7): 35 is past the width and 21 is
// past the height. A height of 7 or less gives no rows either.
std::vector<QPointF> DotGrid::dotCenters(double width, double height)
{
    std::vector<QPointF> centers;
    if (width <= 7)
        return centers;
    for (double x = 7; x < width; x += 14) {
        for (double y = 7; y < height; y += 14)
            centers.emplace_back(x, y);
    }
    return centers;
}

void DotGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::color(kDot, palette()));
    for (const QPointF &center : dotCenters(width(), height()))
        painter.drawEllipse(center, 1.0, 1.0);
}

#include "moc_DotGrid.cpp"
