/*
 * A widget that paints the activity heatmap from its cells: setCells rebuilds m_grid, a hash of
 * week to weekday to cell, which painting and hit-testing read, and keeps the list for the week
 * count in sizeHint. Across the widget run the weekday label column, a 6-point gap, then the grid
 * from the top edge, with the legend 8 points below the grid. Setters that change the layout call
 * updateGeometry before repainting; setTint only repaints.
 */
#include "UI/Charts/ContributionHeatmap.h"

#include "UI/Charts/ChartPainting.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace {

QFont labelFont(const QFont &base)
{
    QFont font = base;
    // The label font is 9 points whatever the base size.
    font.setPointSizeF(9);
    return font;
}

double measureLabelWidth(const QFont &base, const QLocale &locale)
{
    const QFontMetricsF metrics(labelFont(base));
    double widest = 0;
    // The widest of rows 1, 3 and 5, rounded up to a whole point.
    for (const int row : {1, 3, 5})
        widest = std::max(widest, metrics.horizontalAdvance(ContributionHeatmapModel::weekdayLabel(row, locale)));
    return std::ceil(widest);
}

} // namespace

ContributionHeatmap::ContributionHeatmap(QWidget *parent)
    : QWidget(parent)
    , m_tint(VisualColors::emerald())
{
    setAccessibleName(tr("Activity"));
}

void ContributionHeatmap::setCells(QList<ContributionCell> cells)
{
    m_cells = std::move(cells);
    m_grid = ContributionHeatmapModel::cellGrid(m_cells);
    // The week count can change, and with it the size hint, so the layout is told before the
    // repaint.
    updateGeometry();
    update();
}

void ContributionHeatmap::setCellSize(double cellSize)
{
    m_cellSize = cellSize;
    updateGeometry();
    update();
}

void ContributionHeatmap::setSpacing(double spacing)
{
    m_spacing = spacing;
    updateGeometry();
    update();
}

void ContributionHeatmap::setTint(const DualColor &tint)
{
    m_tint = tint;
    update();
}

double ContributionHeatmap::labelWidth() const
{
    // Measured once per run and shared by every heatmap, so label columns line up.
    static const double width = measureLabelWidth(font(), locale());
    return width;
}

QRectF ContributionHeatmap::cellRect(qint64 week, qint64 weekday) const
{
    // With cells of 12 and spacing 3 the step is 15: week 2, weekday 1 sits at gridLeft plus 30
    // across and 15 down.
    return QRectF(gridLeft() + double(week) * (m_cellSize + m_spacing), double(weekday) * (m_cellSize + m_spacing),
                  m_cellSize, m_cellSize);
}

QSize ContributionHeatmap::sizeHint() const
{
    const qint64 weeks = ContributionHeatmapModel::weekCount(m_cells);
    // n weeks take n steps less the trailing spacing, so 52 weeks at the defaults are 777 wide and
    // no weeks are 0.
    const double gridWidth = std::max(0.0, double(weeks) * (m_cellSize + m_spacing) - m_spacing);
    const double legendHeight = std::max(m_cellSize, QFontMetricsF(ChartPainting::caption2Font(font())).height());
    const double width = std::max(gridLeft() + gridWidth, 200.0);
    // Seven rows and six gaps, the 8-point gap, then the legend row, which is as tall as a cell or
    // a caption line, whichever is taller; the defaults give 110 before the legend.
    return QSize(int(std::ceil(width)), int(std::ceil(7 * m_cellSize + 6 * m_spacing + 8 + legendHeight)));
}

std::optional<ContributionCell> ContributionHeatmap::cellAt(const QPointF &point) const
{
    const double step = m_cellSize + m_spacing;
    // floor, not truncation, so a point just left of the grid gives week -1 and is rejected rather
    // than read as week 0.
    const qint64 week = qint64(std::floor((point.x() - gridLeft()) / step));
    const qint64 weekday = qint64(std::floor(point.y() / step));
    // The contains check rejects points in the spacing between squares; weekday above 6 rejects
    // the legend and anything below the grid.
    if (week < 0 || weekday < 0 || weekday > 6 || !cellRect(week, weekday).contains(point))
        return std::nullopt;
    const auto column = m_grid.constFind(week);
    // Weeks or weekdays with no cell in the grid answer nothing.
    if (column == m_grid.constEnd() || !column->contains(weekday))
        return std::nullopt;
    return column->value(weekday);
}

bool ContributionHeatmap::event(QEvent *event)
{
    // After retranslating, the event still goes on to QWidget::event.
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Activity"));
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (const auto cell = cellAt(help->pos()))
            QToolTip::showText(help->globalPos(), ContributionHeatmapModel::cellHelpText(*cell, locale()), this);
        else
            QToolTip::hideText();
        // Every tooltip event is consumed, and away from a cell any showing tooltip is hidden.
        return true;
    }
    return QWidget::event(event);
}

void ContributionHeatmap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor muted = VisualColors::muted().resolved(palette());
    painter.setFont(labelFont(font()));
    painter.setPen(muted);
    // Each of the seven rows gets its label right-aligned within the label column, one cell high
    // beside its row.
    for (int row = 0; row < 7; ++row)
        painter.drawText(QRectF(0, cellRect(0, row).top(), labelWidth(), m_cellSize), Qt::AlignRight | Qt::AlignVCenter,
                         ContributionHeatmapModel::weekdayLabel(row, locale()));
    const double radius = ContributionHeatmapModel::cornerRadius(m_cellSize);
    painter.setPen(Qt::NoPen);
    for (auto column = m_grid.constBegin(); column != m_grid.constEnd(); ++column) {
        for (auto cell = column->constBegin(); cell != column->constEnd(); ++cell) {
            // Cells the grid holds at a negative week or outside weekdays 0 to 6 are not drawn.
            if (column.key() < 0 || cell.key() < 0 || cell.key() > 6)
                continue;
            painter.setBrush(ContributionHeatmapModel::fillColor(cell->intensity, m_tint).resolved(palette()));
            painter.drawRoundedRect(cellRect(column.key(), cell.key()), radius, radius);
        }
    }
    const QFont legendFont = ChartPainting::caption2Font(font());
    const QFontMetricsF metrics(legendFont);
    const QString less = tr("Less");
    const QString more = tr("More");
    // "Less" plus a spacing, five squares each followed by a spacing, then "More": the advances of
    // both words, five cells and six spacings, right-aligned to the widget's width.
    const double legendWidth = metrics.horizontalAdvance(less) + metrics.horizontalAdvance(more) + 5 * m_cellSize + 6 * m_spacing;
    const double top = 7 * m_cellSize + 6 * m_spacing + 8;
    double x = width() - legendWidth;
    painter.setFont(legendFont);
    painter.setPen(muted);
    painter.drawText(QRectF(x, top, metrics.horizontalAdvance(less), m_cellSize), Qt::AlignVCenter, less);
    x += metrics.horizontalAdvance(less) + m_spacing;
    painter.setPen(Qt::NoPen);
    for (int level = 0; level <= 4; ++level) {
        painter.setBrush(ContributionHeatmapModel::legendColor(level, m_tint).resolved(palette()));
        painter.drawRoundedRect(QRectF(x, top, m_cellSize, m_cellSize), 2, 2);
        x += m_cellSize + m_spacing;
    }
    painter.setPen(muted);
    // The "More" box is one point wider than its measured advance.
    painter.drawText(QRectF(x, top, metrics.horizontalAdvance(more) + 1, m_cellSize), Qt::AlignVCenter, more);
}

#include "moc_ContributionHeatmap.cpp"
