/*
 * Paints a `DailyBarChartModel` as a widget and turns pointer movement into a hovered day.
 * `setModel` stores the model and refreshes the accessible name and description. Every rectangle
 * is recomputed on demand from `plotRect` and the model's day and value scales, so the public rect
 * queries match what `paintEvent` draws at the current size. A mouse move maps x to a calendar day
 * and stores that day's start as the hovered date. The model then picks the stack for it, and
 * painting dims the other bars and adds a hover rule and a readout. The subclasses only build a
 * model from their data rows.
 */
#include "UI/Charts/DailyBarChart.h"

#include "UI/Charts/ChartPainting.h"
#include "UI/Formatters.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The bottom strip for day labels and the right-hand strip for value labels; `plotRect` and
// `chromeHeight` subtract both.
constexpr double axisLabelHeight = 18;
constexpr double valueLabelWidth = 44;
constexpr double averageLabelPadding = 4;

} // namespace

DailyBarChart::DailyBarChart(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is held, so hovering would not
    // work.
    setMouseTracking(true);
}

void DailyBarChart::setModel(DailyBarChartModel model)
{
    m_model = std::move(model);
    setAccessibleName(m_model.title);
    // The spoken summary lists every stack's total by day, so it must be rebuilt whenever the
    // model changes.
    setAccessibleDescription(DailySeriesDescriptor::spokenSummary(m_model.descriptor().makeChartDescriptor(locale())));
    update();
}

double DailyBarChart::legendHeight() const
{
    // The caption line plus 8 px of padding. It is zero when no legend shows, which gives the plot
    // that height back.
    return m_model.showsLegend() ? QFontMetricsF(ChartPainting::captionFont(font())).height() + 8 : 0;
}

QRectF DailyBarChart::plotRect() const
{
    // The compact form has no axes, so the plot fills the widget, inset by 1 px.
    if (!m_model.showsAxes())
        return QRectF(rect()).adjusted(1, 1, -1, -1);
    // For a 480×180 widget without a legend, the plot is 428 wide (480 − 8 − 44) and 148 tall (180
    // − 14 − 18). Both sizes are clamped at zero for tiny widgets.
    return QRectF(4, 10, std::max(0.0, width() - 8 - valueLabelWidth),
                  std::max(0.0, height() - 14 - axisLabelHeight - legendHeight()));
}

void DailyBarChart::setHoveredDate(std::optional<QDateTime> date)
{
    // Mouse moves within the same day arrive constantly; returning early avoids a repaint for each
    // of them.
    if (m_hoveredDate == date)
        return;
    m_hoveredDate = std::move(date);
    update();
}

void DailyBarChart::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF plot = plotRect();
    // `dayAt` checks only the horizontal offset inside the plot, so `contains` is also needed to
    // clear the hover when the pointer is above or below the plot.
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
    for (const QDate &day : labelledDays())
        ChartPainting::paintCategoryMark(painter, plot, dayCentreX(plot, day),
                                         formatDateSkeleton(day.startOfDay(), "MMMd", locale()), palette(), font());
}

QList<QDate> DailyBarChart::labelledDays() const
{
    const auto scale = m_model.dayScale();
    // About six labelled days, evenly spread.
    const qint64 every = std::max<qint64>(1, (scale.dayCount + 5) / 6);
    QList<QDate> days;
    for (qint64 i = 0; i < scale.dayCount; i += every)
        days.append(scale.first.addDays(i));
    return days;
}

double DailyBarChart::dayCentreX(const QRectF &plot, const QDate &day) const
{
    const auto scale = m_model.dayScale();
    return plot.left() + scale.bandStart(day, plot.width()) + scale.bandWidth(plot.width()) / 2;
}

QRectF DailyBarChart::barRect(const QRectF &plot, const ValueAxis &axis, const DailyStack &stack) const
{
    const auto scale = m_model.dayScale();
    const double band = scale.bandWidth(plot.width());
    // A bar fills 70% of its day band, at least 1 px, and is centred in it: a 10 px band gives a 7
    // px bar offset by 1.5 px.
    const double barWidth = std::max(1.0, band * 0.7);
    const double x = plot.left() + scale.bandStart(stack.date.toLocalTime().date(), plot.width()) + (band - barWidth) / 2;
    // The bar spans from the stack's total down to the plot bottom, so it encloses all the
    // segments that `paintBars` stacks inside it.
    const double top = plot.top() + axis.y(stack.total(), plot.height());
    return QRectF(x, top, barWidth, plot.bottom() - top);
}

QList<QRectF> DailyBarChart::barRects() const
{
    const QRectF plot = plotRect();
    const ValueAxis axis = m_model.valueScale();
    QList<QRectF> bars;
    for (const DailyStack &stack : m_model.stacks)
        bars.append(barRect(plot, axis, stack));
    return bars;
}

QList<QRectF> DailyBarChart::axisLabelRects() const
{
    QList<QRectF> labels;
    // The compact form draws no axis labels, so it reports none.
    if (!m_model.showsAxes())
        return labels;
    const QRectF plot = plotRect();
    const ValueAxis axis = m_model.valueScale();
    for (const double tick : axis.ticks)
        labels.append(ChartPainting::valueLabelRect(plot, plot.top() + axis.y(tick, plot.height()), valueLabelWidth));
    for (const QDate &day : labelledDays())
        labels.append(ChartPainting::categoryLabelRect(plot, dayCentreX(plot, day)));
    return labels;
}

QSizeF DailyBarChart::averageLabelSize() const
{
    const QFontMetricsF metrics(ChartPainting::caption2Font(font()));
    // Falling back to zero lets the size be measured even without an average, although a placement
    // is only made when the rule shows.
    const QString text = DailyBarChartModel::averageLabel(m_model.average.value_or(0), m_model.format, locale());
    return {metrics.horizontalAdvance(text) + 2 * averageLabelPadding, metrics.height() + 2};
}

std::optional<ChartPainting::RuleLabelPlacement> DailyBarChart::averageLabelPlacement() const
{
    if (!m_model.showsAverageRule())
        return std::nullopt;
    const QRectF plot = plotRect();
    const double y = plot.top() + m_model.valueScale().y(*m_model.average, plot.height());
    // The bar rectangles let the label placement look for a spot beside the rule that no bar
    // covers; `isClear` reports whether it found one.
    return ChartPainting::placeRuleLabel(averageLabelSize(), plot, rect(), y, barRects());
}

std::optional<QRectF> DailyBarChart::readoutRect() const
{
    // No readout unless some stack lies on the hovered calendar day. Hovering a day inside the
    // range that has no stack shows nothing.
    const std::optional<qsizetype> hovered = m_model.hoveredStack(m_hoveredDate);
    if (!hovered)
        return std::nullopt;
    const QRectF plot = plotRect();
    const DailyStack &stack = m_model.stacks.at(*hovered);
    const ChartReadoutData readout = m_model.readout(stack, locale());
    const double x = centreX(plot, stack);
    // The compact form fits the readout anywhere in the widget. The full form first measures it
    // and then places it over the plot.
    if (!m_model.showsAxes())
        return ChartPainting::readoutFrame(readout, font(), rect(), x);
    return ChartPainting::readoutFrameOverPlot(ChartPainting::readoutSize(readout, font()), plot, rect(), x);
}

double DailyBarChart::chromeHeight() const
{
    // This must stay equal to the vertical space `plotRect` subtracts, so that `minimumSizeHint`
    // reserves the same chrome.
    return 14 + axisLabelHeight + legendHeight();
}

QSize DailyBarChart::minimumSizeHint() const
{
    if (!m_model.showsAxes())
        return QWidget::minimumSizeHint();
    double tallest = 0;
    for (const DailyStack &stack : m_model.stacks)
        tallest = std::max(tallest, ChartPainting::readoutSize(m_model.readout(stack, locale()), font()).height());
    // The width is the value-label strip, the 8 px of margins and 140 px of plot: 192 in all.
    return QSize(int(valueLabelWidth) + 8 + 140, int(std::ceil(tallest + chromeHeight())));
}

QSize DailyBarChart::sizeHint() const
{
    return QSize(480, std::max(180, minimumSizeHint().height()));
}

void DailyBarChart::paintBars(QPainter &painter, const QRectF &plot, const ValueAxis &axis,
                              std::optional<qsizetype> hovered) const
{
    for (qsizetype i = 0; i < m_model.stacks.size(); ++i) {
        const DailyStack &stack = m_model.stacks.at(i);
        const QRectF bar = barRect(plot, axis, stack);
        // Segments stack upward from `base`. For input 100 and output 50, input spans 0 to 100 and
        // output spans 100 to 150, ending at the bar's top.
        double base = 0;
        // Opacity is set per stack and reset to 1 after the loop, so the average rule, legend and
        // readout are never faded.
        painter.setOpacity(m_model.barOpacity(i, hovered));
        for (const DailyStack::Segment &segment : stack.segments) {
            const double top = plot.top() + axis.y(base + segment.value, plot.height());
            const double bottom = plot.top() + axis.y(base, plot.height());
            const auto color = m_model.seriesColor(segment.series);
            // A segment whose series has no entry in the model falls back to the palette's mid
            // colour.
            painter.fillRect(QRectF(bar.left(), top, bar.width(), bottom - top),
                             color ? color->resolved(palette()) : palette().color(QPalette::Mid));
            base += segment.value;
        }
    }
    painter.setOpacity(1);
}

void DailyBarChart::paintAverage(QPainter &painter, const QRectF &plot, const ValueAxis &axis) const
{
    const std::optional<ChartPainting::RuleLabelPlacement> label = averageLabelPlacement();
    if (!label)
        return;
    // This is the same y that `averageLabelPlacement` used, so the rule and its label line up.
    const double y = plot.top() + axis.y(*m_model.average, plot.height());
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    QPen pen(secondary, 1);
    pen.setDashPattern({4, 3});
    painter.setPen(pen);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    if (!label->isClear) {
        // No spot beside the rule is free of bars: the label gets a plate of its own.
        painter.setPen(QPen(VisualColors::hairline().resolved(palette()), 1));
        painter.setBrush(VisualColors::elevatedBackground().resolved(palette()));
        painter.drawRoundedRect(label->frame.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    painter.setPen(secondary);
    painter.setFont(ChartPainting::caption2Font(font()));
    painter.drawText(label->frame, Qt::AlignCenter, DailyBarChartModel::averageLabel(*m_model.average, m_model.format, locale()));
}

void DailyBarChart::paintLegend(QPainter &painter) const
{
    if (!m_model.showsLegend())
        return;
    const QFont legendFont = ChartPainting::captionFont(font());
    const QFontMetricsF metrics(legendFont);
    painter.setFont(legendFont);
    double x = 4;
    // The legend occupies the bottom `legendHeight` of the widget, with its text starting 4 px
    // below the top of that strip.
    const double y = height() - legendHeight() + 4;
    for (const ChartSeries &entry : m_model.series) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(entry.color.resolved(palette()));
        painter.drawEllipse(QRectF(x, y + metrics.height() / 2 - 4, 8, 8));
        painter.setPen(VisualColors::muted().resolved(palette()));
        painter.drawText(QPointF(x + 12, y + metrics.ascent()), entry.name);
        // Each entry advances by the 8 px dot and a 4 px gap, then the name, then 14 px before the
        // next entry.
        x += 12 + metrics.horizontalAdvance(entry.name) + 14;
    }
}

double DailyBarChart::centreX(const QRectF &plot, const DailyStack &stack) const
{
    return dayCentreX(plot, stack.date.toLocalTime().date());
}

void DailyBarChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotRect();
    const ValueAxis axis = m_model.valueScale();
    const std::optional<qsizetype> hovered = m_model.hoveredStack(m_hoveredDate);
    // Paint order sets the layering: axes, then the hover rule behind the bars, then the bars, the
    // average rule over them, the legend, and the readout last, on top.
    if (m_model.showsAxes())
        paintAxes(painter, plot, axis);
    if (hovered) {
        ChartPainting::paintHoverRule(painter, plot, centreX(plot, m_model.stacks.at(*hovered)), palette());
    }
    paintBars(painter, plot, axis, hovered);
    paintAverage(painter, plot, axis);
    paintLegend(painter);
    // `readoutRect` is set only when a stack is hovered, so `*hovered` is valid here.
    if (const std::optional<QRectF> frame = readoutRect())
        ChartPainting::paintReadout(painter, *frame, m_model.readout(m_model.stacks.at(*hovered), locale()), palette(), font());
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
    // Session counts in the readout are grouped with the widget's locale.
    setModel(DailyBarChartModel::durationByDay(data, isCompact, locale()));
}

CreditsByDayChart::CreditsByDayChart(const QList<DailyCreditData> &data, QWidget *parent)
    : DailyBarChart(parent)
{
    setModel(DailyBarChartModel::creditsByDay(data, locale()));
}

#include "moc_DailyBarChart.cpp"
