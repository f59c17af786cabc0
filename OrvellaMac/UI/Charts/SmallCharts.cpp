/*
 * Three small widgets. ShareBar paints a capsule track with a filled share, Sparkline paints a
 * smoothed line with an optional tinted area, and BreakdownBarList builds one row per item from a
 * label, a value and a ShareBar.
 */
#include "UI/Charts/SmallCharts.h"

#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/ClampedLabel.h"
#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

ShareBar::ShareBar(double fraction, DualColor color, double height, QWidget *parent)
    : QWidget(parent)
    , m_fraction(fraction)
    , m_color(std::move(color))
    , m_height(height)
{
    // The height is fixed by the constructor; the width expands.
    setFixedHeight(int(height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

double ShareBar::clampedFraction() const
{
    // Zero, negative and NaN fractions all become 0.
    if (!(m_fraction > 0))
        return 0;
    return std::min(m_fraction, 1.0);
}

void ShareBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A radius of half the height gives round ends.
    const double radius = height() / 2.0;
    painter.setBrush(VisualColors::track().resolved(palette()));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    const double filled = width() * clampedFraction();
    if (filled > 0) {
        painter.setBrush(m_color.resolved(palette()));
        // The horizontal radius is capped at half the filled width so a short fill keeps its
        // shape. Example: width 100 and fraction 0.03 give filled 3, an x radius of 1.5 and a y
        // radius of 3.
        painter.drawRoundedRect(QRectF(0, 0, filled, height()), std::min(radius, filled / 2), radius);
    }
}

Sparkline::Sparkline(QList<double> values, DualColor tint, bool showsArea, QWidget *parent)
    : QWidget(parent)
    , m_values(std::move(values))
    , m_tint(std::move(tint))
    , m_showsArea(showsArea)
{
}

void Sparkline::paintEvent(QPaintEvent *)
{
    // The early return keeps points.first() below from running on an empty list.
    if (m_values.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The vertical range runs from zero (or the lowest value, if negative) to the highest.
    const auto [low, high] = std::minmax_element(m_values.cbegin(), m_values.cend());
    // The bottom stays at 0 unless some value is negative.
    const double bottom = std::min(0.0, *low);
    // When every value equals the bottom (for example all zeros), a span of 1 avoids dividing by
    // zero and puts the points on the bottom edge.
    const double span = *high > bottom ? *high - bottom : 1;
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    QList<QPointF> points;
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        // A single value is placed at the horizontal centre.
        const double x = m_values.size() == 1 ? area.center().x()
                                              : area.left() + area.width() * double(i) / double(m_values.size() - 1);
        points.append({x, area.bottom() - (m_values.at(i) - bottom) / span * area.height()});
    }
    QPainterPath line(points.first());
    // A Catmull-Rom curve through the points, drawn as cubic segments.
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        // Clamped indices make each end point its own missing neighbour.
        const QPointF p0 = points.at(std::max<qsizetype>(0, i - 1));
        const QPointF p1 = points.at(i);
        const QPointF p2 = points.at(i + 1);
        const QPointF p3 = points.at(std::min(points.size() - 1, i + 2));
        line.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    const QColor tint = m_tint.resolved(palette());
    if (m_showsArea) {
        QPainterPath fill = line;
        // The area is closed by dropping to the bottom edge at both ends.
        fill.lineTo(points.last().x(), area.bottom());
        fill.lineTo(points.first().x(), area.bottom());
        fill.closeSubpath();
        QColor areaColor = tint;
        // The area uses 15% of the tint's own alpha.
        areaColor.setAlphaF(tint.alphaF() * 0.15f);
        painter.fillPath(fill, areaColor);
    }
    painter.setPen(QPen(tint, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(line);
}

BreakdownBarList::BreakdownBarList(const QList<BreakdownItem> &items, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = Layouts::column(this, 10);
    for (const BreakdownItem &item : items) {
        auto *row = new QWidget(this);
        // The object name carries the item id, so each row has its own name.
        row->setObjectName(QStringLiteral("breakdownRow_") + item.id);
        auto *rowLayout = Layouts::column(row, 4);
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        if (item.agent)
            line->addWidget(new AgentBrandMark(*item.agent, 13, row));
        auto *label = new ClampedLabel(item.label, row);
        label->setObjectName(QStringLiteral("breakdownLabel"));
        // An Ignored width lets the label shrink below its text width and take the stretch, while
        // the value keeps its size.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(label, 1);
        line->addSpacing(8);
        auto *value = new QLabel(item.valueText, row);
        value->setObjectName(QStringLiteral("breakdownValue"));
        value->setTextFormat(Qt::PlainText);
        value->setForegroundRole(QPalette::PlaceholderText);
        line->addWidget(value);
        rowLayout->addLayout(line);
        rowLayout->addWidget(new ShareBar(item.fraction, item.color, 6, row));
        // The spoken name joins the label and the value text.
        row->setAccessibleName(item.label + QStringLiteral(", ") + item.valueText);
        layout->addWidget(row);
    }
}

#include "moc_SmallCharts.cpp"
