/*
 * Geometry and painting helpers for the chart widgets: fonts one or two points below the base, the
 * readout card's size and placement, grid and category labels, rule labels that dodge obstacles,
 * and the hover rule. Measuring and painting share the same constants and fonts, so a readout
 * painted into a frame of readoutSize fills it exactly. Each paint function sets its own pen,
 * brush and font; only paintReadout saves and restores the painter's state.
 */
#include "UI/Charts/ChartPainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>

namespace {

// Readout spacing in points: the insets pad inside the card's edge, minimumGap is the least space
// between a row's label and value, minimumWidth the card's narrowest width.
constexpr double horizontalInset = 10;
constexpr double verticalInset = 8;
constexpr double lineSpacing = 3;
constexpr double dotSize = 6;
constexpr double itemSpacing = 6;
constexpr double minimumGap = 12;
constexpr double minimumWidth = 140;
// The space left between a rule label and the rule, or between the label and an obstacle it sits
// before.
constexpr double ruleLabelGap = 2;

} // namespace

namespace ChartPainting {

QFont captionFont(const QFont &base, bool semibold)
{
    QFont font = base;
    // Floored at 7 points: a 13-point base gives 12, a 7.5-point base gives 7.
    font.setPointSizeF(std::max(7.0, base.pointSizeF() - 1));
    if (semibold)
        font.setWeight(QFont::DemiBold);
    return font;
}

QFont caption2Font(const QFont &base)
{
    QFont font = base;
    font.setPointSizeF(std::max(6.5, base.pointSizeF() - 2));
    return font;
}

QSizeF readoutSize(const ChartReadoutData &readout, const QFont &base)
{
    const QFontMetricsF title(captionFont(base, true));
    const QFontMetricsF body(captionFont(base));
    double width = title.horizontalAdvance(readout.title);
    double height = title.height();
    for (const ReadoutRow &row : readout.rows) {
        const double dot = row.color ? dotSize + itemSpacing : 0;
        // A row needs its dot and spacing when coloured, the label, spacing, the minimum gap,
        // spacing again and the value; the card is as wide as its widest row or its title.
        width = std::max(width, dot + body.horizontalAdvance(row.label) + itemSpacing + minimumGap + itemSpacing
                                    + body.horizontalAdvance(row.value));
        height += lineSpacing + body.height();
    }
    // A widest line of 100 points becomes 120 with both insets, then is raised to the 140-point
    // minimum.
    return {std::max(minimumWidth, width + 2 * horizontalInset), height + 2 * verticalInset};
}

QRectF readoutFrame(const ChartReadoutData &readout, const QFont &base, const QRectF &area, double anchorX)
{
    const QSizeF size = readoutSize(readout, base);
    double left = anchorX - size.width() / 2;
    // The upper bound is never below the area's left, so a readout wider than the area starts at
    // its left edge. For an area 0 to 300, a card 140 wide anchored at 280 wants left 210 and is
    // clamped to 160.
    left = std::clamp(left, area.left(), std::max(area.left(), area.right() - size.width()));
    return QRectF(QPointF(left, area.top()), size);
}

QRectF readoutFrameOverPlot(const QSizeF &size, const QRectF &plot, const QRectF &area, double anchorX)
{
    const double left = std::clamp(anchorX - size.width() / 2, plot.left(), std::max(plot.left(), plot.right() - size.width()));
    // A readout 130 high over a plot 100 high overflows by 30, so its top rises 30 above the
    // plot's top, but never above the area's top.
    const double overflow = std::max(0.0, size.height() - plot.height());
    const double top = std::max(area.top(), plot.top() - overflow);
    return QRectF(QPointF(left, top), size);
}

QRectF valueLabelRect(const QRectF &plot, double y, double labelWidth)
{
    // A label box 16 high centred on the grid line, starting 4 points right of the plot.
    return QRectF(plot.right() + 4, y - 8, labelWidth - 4, 16);
}

QRectF categoryLabelRect(const QRectF &plot, double x)
{
    // A box 60 wide centred on x, pushed right so it never starts left of 0; near the left edge
    // the label is no longer centred on its mark.
    return QRectF(std::max(0.0, x - 30), plot.bottom() + 2, 60, 16);
}

RuleLabelPlacement placeRuleLabel(const QSizeF &size, const QRectF &plot, const QRectF &area, double ruleY,
                                  const QList<QRectF> &obstacles)
{
    const auto isClear = [&obstacles](const QRectF &frame) {
        return std::none_of(obstacles.begin(), obstacles.end(), [&frame](const QRectF &each) { return frame.intersects(each); });
    };
    // Trailing edges to try, from the plot's end towards its start: the end itself and just
    // before every obstacle.
    QList<double> rights{plot.right()};
    for (const QRectF &each : obstacles)
        rights.append(each.left() - ruleLabelGap);
    // Sorted from right to left, so positions nearer the plot's trailing end are tried first.
    std::sort(rights.begin(), rights.end(), std::greater<>());
    const double above = ruleY - ruleLabelGap - size.height();
    const double below = ruleY + ruleLabelGap;
    QList<double> tops;
    // The spot above is kept only if it stays below the area's top, the spot below only if its
    // bottom stays within the plot.
    if (above >= area.top())
        tops.append(above);
    if (below + size.height() <= plot.bottom())
        tops.append(below);
    // Every trailing edge is tried above the rule before any spot below it.
    for (const double top : tops) {
        for (const double right : rights) {
            // Trailing edges past the plot's end, as from obstacles beyond it, and edges that
            // would push the label past the plot's start are skipped.
            if (right > plot.right() || right - size.width() < plot.left())
                continue;
            const QRectF frame(QPointF(right - size.width(), top), size);
            if (isClear(frame))
                return {frame, true};
        }
    }
    // With no clear spot the label takes the first row tried; with neither row usable it goes
    // above the rule, clamped to the area's top. Its clearness is checked again for the result.
    const double top = tops.isEmpty() ? std::max(area.top(), above) : tops.constFirst();
    const QRectF frame(QPointF(plot.right() - size.width(), top), size);
    return {frame, isClear(frame)};
}

void paintReadout(QPainter &painter, const QRectF &frame, const ChartReadoutData &readout,
                  const QPalette &palette, const QFont &base)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow below the card, 4 points down.
    for (int i = 0; i < 4; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 12));
        painter.drawRoundedRect(frame.translated(0, 4).adjusted(-i, -i + 2, i, i), 10 + i, 10 + i);
    }
    painter.setBrush(VisualColors::elevatedBackground().resolved(palette));
    painter.setPen(QPen(VisualColors::strongHairline().resolved(palette), 1));
    // Inset by half the pen width, so the one-point border lies inside the frame.
    painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

    const QFont titleFont = captionFont(base, true);
    const QFont bodyFont = captionFont(base);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF bodyMetrics(bodyFont);
    const QRectF content = frame.adjusted(horizontalInset, verticalInset, -horizontalInset, -verticalInset);
    painter.setFont(titleFont);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(QRectF(content.left(), content.top(), content.width(), titleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, readout.title);
    // y is the top of the next row; each row adds lineSpacing before its line and the line's
    // height after it.
    double y = content.top() + titleMetrics.height();
    painter.setFont(bodyFont);
    for (const ReadoutRow &row : readout.rows) {
        y += lineSpacing;
        const QRectF line(content.left(), y, content.width(), bodyMetrics.height());
        double x = line.left();
        if (row.color) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(row.color->resolved(palette));
            painter.drawEllipse(QRectF(x, line.center().y() - dotSize / 2, dotSize, dotSize));
            x += dotSize + itemSpacing;
        }
        painter.setPen(palette.color(QPalette::PlaceholderText));
        painter.drawText(QRectF(x, line.top(), line.right() - x, line.height()), Qt::AlignLeft | Qt::AlignVCenter, row.label);
        painter.setPen(palette.color(QPalette::WindowText));
        // The value is right-aligned across the whole line, so only the measured minimumGap keeps
        // it apart from the label.
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, row.value);
        y += bodyMetrics.height();
    }
    painter.restore();
}

void paintValueGrid(QPainter &painter, const QRectF &plot, const ValueAxis &axis,
                    const std::function<QString(double)> &label, double labelWidth, const QPalette &palette,
                    const QFont &base)
{
    painter.setFont(caption2Font(base));
    for (const double tick : axis.ticks) {
        // axis.y gives the tick's distance from the plot's top for the plot's height.
        const double y = plot.top() + axis.y(tick, plot.height());
        painter.setPen(VisualColors::hairline().resolved(palette));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(VisualColors::muted().resolved(palette));
        painter.drawText(valueLabelRect(plot, y, labelWidth), Qt::AlignLeft | Qt::AlignVCenter, label(tick));
    }
}

void paintCategoryMark(QPainter &painter, const QRectF &plot, double x, const QString &label,
                       const QPalette &palette, const QFont &base)
{
    painter.setFont(caption2Font(base));
    painter.setPen(VisualColors::hairline().resolved(palette));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(VisualColors::muted().resolved(palette));
    painter.drawText(categoryLabelRect(plot, x), Qt::AlignHCenter | Qt::AlignTop, label);
}

void paintHoverRule(QPainter &painter, const QRectF &plot, double x, const QPalette &palette)
{
    // Window text at 18 percent opacity, so the rule follows the palette's light or dark text.
    QColor rule = palette.color(QPalette::WindowText);
    rule.setAlphaF(0.18f);
    painter.setPen(QPen(rule, 1));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
}

} // namespace ChartPainting
