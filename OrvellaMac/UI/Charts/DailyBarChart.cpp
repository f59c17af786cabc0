#include "UI/Charts/DailyBarChart.h"

#include "UI/Charts/ChartPainting.h"
#include "UI/Formatters.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double axisLabelHeight = 18;
constexpr double valueLabelWidth = 44;

} // namespace

DailyBarChart::DailyBarChart(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void DailyBarChart::setModel(DailyBarChartModel model)
{
    m_model = std::move(model);
    setAccessibleName(m_model.title);
    setAccessibleDescription(DailySeriesDescriptor::spokenSummary(m_model.descriptor().makeChartDescriptor(locale())));
    update();
}

double DailyBarChart::legendHeight() const
{
    return m_model.showsLegend() ? QFontMetricsF(ChartPainting::captionFont(font())).height() + 8 : 0;
}

QRectF DailyBarChart::plotRect() const
{
    if (!m_model.showsAxes())
        return QRectF(rect()).adjusted(1, 1, -1, -1);
    return QRectF(4, 10, std::max(0.0, width() - 8 - valueLabelWidth),
                  std::max(0.0, height() - 14 - axisLabelHeight - legendHeight()));
}

void DailyBarChart::setHoveredDate(std::optional<QDateTime> date)
{
    if (m_hoveredDate == date)
        return;
    m_hoveredDate = std::move(date);
    update();
}

void DailyBarChart::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF plot = plotRect();
    const auto day = m_model.dayScale().dayAt(event->position().x() - plot.left(), plot.width());
    if (day && plot.contains(event->position()))
        setHoveredDate(day->startOfDay());
    else
        setHoveredDate(std::nullopt);
}

void DailyBarChart::leaveEvent(QEvent *)
{
    setHoveredDate(std::nullopt);
}

void DailyBarChart::paintAxes(QPainter &painter, const QRectF &plot, const ValueAxis &axis) const
{
    ChartPainting::paintValueGrid(
        painter, plot, axis, [this](double tick) { return ChartValues::axisLabel(m_model.format, tick, locale()); },
        valueLabelWidth, palette(), font());
    const auto scale = m_model.dayScale();
    // About six labelled days, evenly spread.
    const qint64 every = std::max<qint64>(1, (scale.dayCount + 5) / 6);
    for (qint64 i = 0; i < scale.dayCount; i += every) {
        const QDate day = scale.first.addDays(i);
        const double x = plot.left() + scale.bandStart(day, plot.width()) + scale.bandWidth(plot.width()) / 2;
        ChartPainting::paintCategoryMark(painter, plot, x, formatDateSkeleton(day.startOfDay(), "MMMd", locale()), palette(), font());
    }
}

void DailyBarChart::paintBars(QPainter &painter, const QRectF &plot, const ValueAxis &axis,
                              std::optional<qsizetype> hovered) const
{
    const auto scale = m_model.dayScale();
    const double band = scale.bandWidth(plot.width());
    const double barWidth = std::max(1.0, band * 0.7);
    for (qsizetype i = 0; i < m_model.stacks.size(); ++i) {
        const DailyStack &stack = m_model.stacks.at(i);
        const double x = plot.left() + scale.bandStart(stack.date.toLocalTime().date(), plot.width()) + (band - barWidth) / 2;
        double base = 0;
        painter.setOpacity(m_model.barOpacity(i, hovered));
        for (const DailyStack::Segment &segment : stack.segments) {
            const double top = plot.top() + axis.y(base + segment.value, plot.height());
            const double bottom = plot.top() + axis.y(base, plot.height());
            const auto color = m_model.seriesColor(segment.series);
            painter.fillRect(QRectF(x, top, barWidth, bottom - top),
                             color ? color->resolved(palette()) : palette().color(QPalette::Mid));
            base += segment.value;
        }
    }
    painter.setOpacity(1);
}

void DailyBarChart::paintAverage(QPainter &painter, const QRectF &plot, const ValueAxis &axis) const
{
    if (!m_model.showsAverageRule())
        return;
    const double y = plot.top() + axis.y(*m_model.average, plot.height());
    QPen pen(palette().color(QPalette::PlaceholderText), 1);
    pen.setDashPattern({4, 3});
    painter.setPen(pen);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setFont(ChartPainting::caption2Font(font()));
    painter.drawText(QRectF(plot.left(), y - 16, plot.width(), 14), Qt::AlignRight | Qt::AlignBottom,
                     DailyBarChartModel::averageLabel(*m_model.average, m_model.format, locale()));
}

void DailyBarChart::paintLegend(QPainter &painter) const
{
    if (!m_model.showsLegend())
        return;
    const QFont legendFont = ChartPainting::captionFont(font());
    const QFontMetricsF metrics(legendFont);
    painter.setFont(legendFont);
    double x = 4;
    const double y = height() - legendHeight() + 4;
    for (const ChartSeries &entry : m_model.series) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(entry.color.resolved(palette()));
        painter.drawEllipse(QRectF(x, y + metrics.height() / 2 - 4, 8, 8));
        painter.setPen(VisualColors::muted().resolved(palette()));
        painter.drawText(QPointF(x + 12, y + metrics.ascent()), entry.name);
        x += 12 + metrics.horizontalAdvance(entry.name) + 14;
    }
}

double DailyBarChart::centreX(const QRectF &plot, const DailyStack &stack) const
{
    const auto scale = m_model.dayScale();
    return plot.left() + scale.bandStart(stack.date.toLocalTime().date(), plot.width()) + scale.bandWidth(plot.width()) / 2;
}

void DailyBarChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotRect();
    const ValueAxis axis = m_model.valueScale();
    const std::optional<qsizetype> hovered = m_model.hoveredStack(m_hoveredDate);
    if (m_model.showsAxes())
        paintAxes(painter, plot, axis);
    if (hovered) {
        ChartPainting::paintHoverRule(painter, plot, centreX(plot, m_model.stacks.at(*hovered)), palette());
    }
    paintBars(painter, plot, axis, hovered);
    paintAverage(painter, plot, axis);
    paintLegend(painter);
    if (hovered) {
        const DailyStack &stack = m_model.stacks.at(*hovered);
        const double x = centreX(plot, stack);
        const ChartReadoutData readout = m_model.readout(stack, locale());
        ChartPainting::paintReadout(painter, ChartPainting::readoutFrame(readout, font(), rect(), x), readout, palette(), font());
    }
}

TokensByDayChart::TokensByDayChart(const QList<DailyTokenData> &data, bool isCompact, QWidget *parent)
    : DailyBarChart(parent)
{
    setModel(DailyBarChartModel::tokensByDay(data, isCompact));
}

CostByDayChart::CostByDayChart(const QList<DailyCostData> &data, bool isCompact, QWidget *parent)
    : DailyBarChart(parent)
{
    setModel(DailyBarChartModel::costByDay(data, isCompact));
}

DailyDurationChart::DailyDurationChart(const QList<DailyActivityData> &data, bool isCompact, QWidget *parent)
    : DailyBarChart(parent)
{
    setModel(DailyBarChartModel::durationByDay(data, isCompact, locale()));
}

CreditsByDayChart::CreditsByDayChart(const QList<DailyCreditData> &data, QWidget *parent)
    : DailyBarChart(parent)
{
    setModel(DailyBarChartModel::creditsByDay(data, locale()));
}
