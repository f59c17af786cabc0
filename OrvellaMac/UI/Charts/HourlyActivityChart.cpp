/*
 * Paints a bar chart of hourly counts from HourlyActivityModel and tracks the hour under the
 * pointer. paintEvent draws the value grid, the hour marks, the hover rule, the bars and then the
 * readout, so the readout sits on top. The hover is set only through setHoveredHour, which
 * repaints on change.
 */
#include "UI/Charts/HourlyActivityChart.h"

#include "UI/Charts/ChartPainting.h"
#include "UI/Charts/ValueAxis.h"
#include "UI/Formatters.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Height kept below the plot for hour labels, and width kept to its right for value labels.
constexpr double hourAxisLabelHeight = 18;
constexpr double hourValueLabelWidth = 34;

} // namespace

HourlyActivityChart::HourlyActivityChart(QWidget *parent)
    : QWidget(parent)
    , m_tint(VisualColors::accent())
{
    setMouseTracking(true);
    // Set here and again on language change, so the spoken name follows the current translation.
    setAccessibleName(tr("Activity by hour"));
}

void HourlyActivityChart::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Activity by hour"));
}

void HourlyActivityChart::setModel(HourlyActivityModel model)
{
    // The hovered hour survives new data, as the pointer has not moved.
    m_model = std::move(model);
    update();
}

void HourlyActivityChart::setTint(const DualColor &tint)
{
    m_tint = tint;
    update();
}

QRectF HourlyActivityChart::plotRect() const
{
    // The plot is inset 4 px on the left and 10 px on top, leaving the right column and the bottom
    // band free. Both sizes are clamped at zero for tiny widgets.
    return QRectF(4, 10, std::max(0.0, width() - 8 - hourValueLabelWidth),
                  std::max(0.0, height() - 14 - hourAxisLabelHeight));
}

void HourlyActivityChart::setHoveredHour(std::optional<int> hour)
{
    if (m_hoveredHour == hour)
        return;
    m_hoveredHour = hour;
    update();
}

void HourlyActivityChart::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF plot = plotRect();
    if (plot.contains(event->position()))
        setHoveredHour(HourlyActivityModel::hourAt(event->position().x() - plot.left(), plot.width()));
    else
        setHoveredHour(std::nullopt);
}

void HourlyActivityChart::leaveEvent(QEvent *)
{
    setHoveredHour(std::nullopt);
}

void HourlyActivityChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotRect();
    // The axis top comes from the tallest bar; a maximum of zero gives a 0 to 1 axis.
    const ValueAxis axis = ValueAxis::fitting(double(m_model.maximum()));
    ChartPainting::paintValueGrid(painter, plot, axis, [](double tick) { return formatCompactCount(qint64(tick)); },
                                  hourValueLabelWidth, palette(), font());
    for (const int hour : HourlyActivityModel::axisHours())
        ChartPainting::paintCategoryMark(painter, plot, plot.left() + HourlyActivityModel::xForHour(hour, plot.width()),
                                         formatHourLabel(hour), palette(), font());
    // Each hour gets a 24th of the width; bars are 60% of it, centred on the hour.
    const double band = plot.width() / 24.0;
    // Present only when the hovered hour has a bar, which also guards the *m_hoveredHour reads
    // below.
    const std::optional<ChartReadoutData> readout = m_model.readout(m_hoveredHour);
    if (readout) {
        ChartPainting::paintHoverRule(painter, plot, plot.left() + HourlyActivityModel::xForHour(*m_hoveredHour, plot.width()),
                                      palette());
    }
    const QColor tint = m_tint.resolved(palette());
    // Only the first 24 counts become bars.
    for (int hour = 0; hour < m_model.barCount(); ++hour) {
        const double x = plot.left() + HourlyActivityModel::xForHour(hour, plot.width());
        // The bar runs from the axis position of its count down to the plot bottom.
        const double top = plot.top() + axis.y(double(m_model.counts.at(hour)), plot.height());
        painter.setOpacity(m_model.barOpacity(hour, m_hoveredHour));
        painter.fillRect(QRectF(x - band * 0.3, top, band * 0.6, plot.bottom() - top), tint);
    }
    // Reset so the readout is painted at full opacity.
    painter.setOpacity(1);
    if (readout) {
        const double x = plot.left() + HourlyActivityModel::xForHour(*m_hoveredHour, plot.width());
        // Sized to the readout's text and placed from the hovered hour's x.
        const QRectF frame =
            ChartPainting::readoutFrameOverPlot(ChartPainting::readoutSize(*readout, font()), plot, rect(), x);
        ChartPainting::paintReadout(painter, frame, *readout, palette(), font());
    }
}

#include "moc_HourlyActivityChart.cpp"
