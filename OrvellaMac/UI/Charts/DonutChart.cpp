/*
 * Draws a donut chart from a DonutChartModel, with the ring on the left and a legend on the right.
 * Pointer moves inside the ring turn the pointer's angle into a cumulative value through the model
 * and store it in m_hoveredValue. paintEvent turns that value back into a slice index on each
 * paint, so a new model is matched against the same pointer position. The ring, centre text and
 * legend are then painted in that order, and the first two share the one hovered index.
 */
#include "UI/Charts/DonutChart.h"

#include "UI/Charts/ChartPainting.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Radius of the hole as a fraction of the outer radius; it is also used to hit-test the ring and
// to limit the width of the centre text.
constexpr double innerRatio = 0.62;
constexpr double spacing = 20;
constexpr double legendMinimum = 160;
constexpr double legendMaximum = 240;
constexpr double centreWidth = 90;

} // namespace

DonutChart::DonutChart(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void DonutChart::setModel(DonutChartModel model)
{
    m_model = std::move(model);
    setAccessibleName(m_model.accessibilityLabel(locale()));
    update();
}

QRectF DonutChart::ringRect() const
{
    // The legend takes half the width, held between 160 and 240. The ring is the largest square
    // that fits both the height and the rest of the width, with 2 px margins. Example: at 420×180
    // the legend is 210, side = min(176, 420−210−20−4 = 186) = 176, giving a rect of (2, 2, 176,
    // 176).
    const double legend = std::clamp(width() * 0.5, legendMinimum, legendMaximum);
    const double side = std::max(0.0, std::min(double(height()) - 4, width() - legend - spacing - 4));
    return QRectF(2, (height() - side) / 2, side, side);
}

QRectF DonutChart::legendRect() const
{
    const QRectF ring = ringRect();
    const double left = ring.right() + spacing;
    // The legend starts one spacing right of the ring and is capped at legendMaximum wide.
    return QRectF(left, 0, std::min(legendMaximum, width() - left), height());
}

void DonutChart::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF ring = ringRect();
    const QPointF offset = event->position() - ring.center();
    const double distance = std::hypot(offset.x(), offset.y());
    std::optional<double> value;
    // Only points inside the band between the hole and the outer edge count; the hole and the area
    // outside clear the hover.
    if (distance <= ring.width() / 2 && distance >= ring.width() / 2 * innerRatio) {
        // atan2(x, −y) gives 0 at the top and grows clockwise, because widget y grows downward.
        // The result lies in −180..180, which valueAtAngle wraps. Example: a point straight right
        // of the centre, offset (r, 0), gives 90°.
        const double degrees = std::atan2(offset.x(), -offset.y()) * 180.0 / M_PI;
        value = m_model.valueAtAngle(degrees);
    }
    // Repaints only when the value changes, not on every move.
    if (value != m_hoveredValue) {
        m_hoveredValue = value;
        update();
    }
}

void DonutChart::leaveEvent(QEvent *)
{
    m_hoveredValue.reset();
    update();
}

void DonutChart::paintRing(QPainter &painter, std::optional<qsizetype> hovered) const
{
    const QRectF ring = ringRect();
    const double total = m_model.total();
    // This form also rejects a NaN total, so an empty or all-zero model draws no ring.
    if (!(total > 0))
        return;
    const double outer = ring.width() / 2;
    const double inner = outer * innerRatio;
    // Sectors run clockwise from the top; a small gap separates neighbours.
    const double gapDegrees = 1.2 / std::max(1.0, outer) * 180.0 / M_PI;
    // Qt arc angles put 90 at the top and run counter-clockwise, so negative sweeps and a falling
    // start go clockwise.
    double start = 90.0;
    for (qsizetype i = 0; i < m_model.slices.size(); ++i) {
        const double sweep = m_model.slices.at(i).value / total * 360.0;
        // Zero or negative slices draw nothing and do not advance start.
        if (sweep <= 0)
            continue;
        // Half the gap is trimmed from each side of the sector. A sweep narrower than the gap
        // draws nothing but still advances start.
        const double drawn = std::max(0.0, sweep - gapDegrees);
        QPainterPath sector;
        sector.arcMoveTo(ring, start - gapDegrees / 2);
        sector.arcTo(ring, start - gapDegrees / 2, -drawn);
        // The hole rect is inset by the band width on every side. The inner arc is traced back the
        // other way, so the path closes into one band segment.
        const QRectF hole = ring.adjusted(outer - inner, outer - inner, inner - outer, inner - outer);
        sector.arcTo(hole, start - gapDegrees / 2 - drawn, drawn);
        sector.closeSubpath();
        // Opacity is set per sector; it is reset to 1 after the loop so the centre text and legend
        // are not faded.
        painter.setOpacity(m_model.sectorOpacity(i, hovered));
        painter.fillPath(sector, m_model.sliceColor(i).resolved(palette()));
        start -= sweep;
    }
    painter.setOpacity(1);
}

void DonutChart::paintCentre(QPainter &painter, std::optional<qsizetype> hovered) const
{
    const auto shown = m_model.centreSlice(hovered);
    if (!shown)
        return;
    const QRectF ring = ringRect();
    QFont shareFont = font();
    shareFont.setPointSizeF(font().pointSizeF() + 4);
    shareFont.setWeight(QFont::DemiBold);
    const QFont labelFont = ChartPainting::captionFont(font());
    const QFontMetricsF shareMetrics(shareFont);
    const QFontMetricsF labelMetrics(labelFont);
    // Text is no wider than 90 px and no wider than the hole's diameter.
    const double width = std::min(centreWidth, ring.width() * innerRatio);
    // The share line and the label line, with 2 px between them, are centred vertically on the
    // ring.
    const double top = ring.center().y() - (shareMetrics.height() + 2 + labelMetrics.height()) / 2;
    painter.setFont(shareFont);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(ring.center().x() - width / 2, top, width, shareMetrics.height()), Qt::AlignCenter,
                     m_model.shareText(*shown, locale()));
    painter.setFont(labelFont);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(QRectF(ring.center().x() - width / 2, top + shareMetrics.height() + 2, width, labelMetrics.height()),
                     Qt::AlignCenter, labelMetrics.elidedText(m_model.slices.at(*shown).label, Qt::ElideRight, width));
}

void DonutChart::paintLegend(QPainter &painter) const
{
    const QRectF area = legendRect();
    const QFontMetricsF metrics(font());
    const double rowHeight = metrics.height();
    // Height of all rows: n rows plus 6 px gaps between them, centred vertically. Example: 3 rows
    // of 16 px give 48 + 12 = 60.
    const double total = double(m_model.slices.size()) * rowHeight + double(std::max<qsizetype>(0, m_model.slices.size() - 1)) * 6;
    double y = area.center().y() - total / 2;
    painter.setFont(font());
    for (qsizetype i = 0; i < m_model.slices.size(); ++i) {
        const QRectF row(area.left(), y, area.width(), rowHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_model.sliceColor(i).resolved(palette()));
        // An 8 px dot, centred vertically in the row.
        painter.drawEllipse(QRectF(row.left(), row.center().y() - 4, 8, 8));
        const QString value = ChartValues::format(m_model.format, m_model.slices.at(i).value, locale());
        const double valueWidth = metrics.horizontalAdvance(value);
        // The label gets what is left after the 14 px dot indent, an 8 px gap and the value text.
        // The value is drawn right-aligned over the whole row.
        const double labelWidth = std::max(0.0, row.width() - 14 - 8 - valueWidth);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(row.left() + 14, row.top(), labelWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(m_model.slices.at(i).label, Qt::ElideRight, labelWidth));
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, value);
        y += rowHeight + 6;
    }
}

void DonutChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Resolved once, so the faded sectors and the centre text name the same slice.
    const std::optional<qsizetype> hovered = m_model.hoveredSlice(m_hoveredValue);
    paintRing(painter, hovered);
    paintCentre(painter, hovered);
    paintLegend(painter);
}

#include "moc_DonutChart.cpp"
