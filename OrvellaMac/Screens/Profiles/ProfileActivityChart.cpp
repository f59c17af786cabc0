/*
 * Draws one rounded bar per day, scaled against the highest count, with weekday labels in an axis
 * strip below and a reserved band above for the hovered count. Hover is tracked from mouse
 * movement. mouseMoveEvent maps the pointer's x to a day slot and sets m_hovered through
 * setHoveredDate, which repaints only on change. leaveEvent clears the hover. paintEvent asks
 * highlightedDate which bar to draw at full strength. barRect and axisRect both divide the plot
 * width evenly by the number of days, so a bar and its label share one slot.
 */
#include "ProfileActivityChart.h"

#include "UI/Palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr double kAxisHeight = 18;
constexpr double kAnnotationHeight = 16;
constexpr int kAxisFontSize = 11;
} // namespace

ProfileActivityChart::ProfileActivityChart(std::vector<ProfileDailyCount> days, QWidget *parent)
    : QWidget(parent), m_days(std::move(days))
{
    setObjectName(QStringLiteral("profileActivityChart"));
    setMouseTracking(true);
    setAccessibleName(tr("Commands per day, last 7 days"));
    setAccessibleDescription(accessibilityValue());
    setMinimumHeight(80);
    // Twenty points per day for a week of seven bars.
    setMinimumWidth(7 * 20);
}

void ProfileActivityChart::setHoveredDate(std::optional<QDate> date)
{
    // Moving within the same slot leaves the date unchanged, so there is no repaint on every mouse
    // move.
    if (m_hovered == date)
        return;
    m_hovered = date;
    update();
}

// A hovered date counts only if it is one of the chart's days. Otherwise the busiest day wins;
// when every count is zero, that is the first day.
std::optional<QDate> ProfileActivityChart::highlightedDate() const
{
    if (m_hovered) {
        for (const ProfileDailyCount &day : m_days) {
            if (day.date.date() == *m_hovered)
                return *m_hovered;
        }
    }
    if (m_days.empty())
        return std::nullopt;
    const auto busiest = std::max_element(m_days.begin(), m_days.end(), [](const auto &a, const auto &b) {
        return a.count < b.count; // the first of equal maxima stays
    });
    return busiest->date.date();
}

QString ProfileActivityChart::accessibilityValue() const
{
    QStringList parts;
    for (const ProfileDailyCount &day : m_days)
        parts << locale().dayName(day.date.date().dayOfWeek(), QLocale::LongFormat) + QStringLiteral(": ")
                     + QString::number(day.count);
    return parts.join(QStringLiteral(", "));
}

QRectF ProfileActivityChart::plotRect() const
{
    // The plot leaves 16 points on top for the hovered count and 18 below for the weekday axis. At
    // a fixed height of 140 it is 106 tall.
    return QRectF(0, kAnnotationHeight, width(), height() - kAnnotationHeight - kAxisHeight);
}

QRectF ProfileActivityChart::barRect(int index) const
{
    const QRectF plot = plotRect();
    // Worked case: a 280-point plot with 7 days gives 40-point slots and a 6-point inset on each
    // side, so bars are 28 wide. A count of 150 against a maximum of 300 is half of 106, that is
    // 53 points tall, drawn up from the plot's bottom.
    const double slot = m_days.empty() ? plot.width() : plot.width() / double(m_days.size());
    qint64 maximum = 0;
    for (const ProfileDailyCount &day : m_days)
        maximum = std::max(maximum, day.count);
    // When every count is zero the fraction is 0 and all bars are flat. The maximum is found again
    // on each call.
    const double fraction = maximum > 0 ? double(m_days[size_t(index)].count) / double(maximum) : 0;
    const double barHeight = plot.height() * fraction;
    const double inset = slot * 0.15;
    return QRectF(plot.left() + slot * index + inset, plot.bottom() - barHeight, slot - 2 * inset, barHeight);
}

QRectF ProfileActivityChart::axisRect(int index) const
{
    const QRectF plot = plotRect();
    const double slot = m_days.empty() ? plot.width() : plot.width() / double(m_days.size());
    return QRectF(plot.left() + slot * index, height() - kAxisHeight, slot, kAxisHeight);
}

QString ProfileActivityChart::axisLabel(const QDate &date, double width) const
{
    QFont axisFont = font();
    axisFont.setPixelSize(kAxisFontSize);
    const QFontMetricsF metrics(axisFont);
    // The abbreviated weekday where it fits its day's slot, else the narrow one ("M"), so that
    // neighbouring labels never run into each other.
    const QString name = locale().dayName(date.dayOfWeek(), QLocale::ShortFormat);
    // The 2 points of slack leave a point of space on each side of the label.
    if (metrics.horizontalAdvance(name) <= width - 2)
        return name;
    return locale().dayName(date.dayOfWeek(), QLocale::NarrowFormat);
}

void ProfileActivityChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue = Palette::color(Palette::accentBlue, palette());
    QColor faded = blue;
    faded.setAlphaF(0.45f);
    const std::optional<QDate> highlighted = highlightedDate();
    QFont axisFont = font();
    axisFont.setPixelSize(kAxisFontSize);
    for (int i = 0; i < int(m_days.size()); ++i) {
        const ProfileDailyCount &day = m_days[size_t(i)];
        const QRectF bar = barRect(i);
        QPainterPath path;
        // The corner radii are capped at half the bar's width and height, so short or narrow bars
        // still round into a valid shape. A zero-height bar draws nothing visible.
        path.addRoundedRect(bar, std::min(4.0, bar.width() / 2), std::min(4.0, bar.height() / 2));
        painter.fillPath(path, day.date.date() == highlighted ? blue : faded);
        painter.setFont(axisFont);
        painter.setPen(Palette::color(Palette::mutedText, palette()));
        const QRectF axis = axisRect(i);
        painter.drawText(axis, Qt::AlignCenter, axisLabel(day.date.date(), axis.width()));
        if (m_hovered && day.date.date() == *m_hovered) {
            painter.setPen(palette().color(QPalette::Text));
            // The count's box is 20 points wider than the bar on each side and ends 2 points above
            // the bar's top. Even a full-height bar keeps its count inside the reserved top band.
            painter.drawText(QRectF(bar.left() - 20, bar.top() - kAnnotationHeight - 2, bar.width() + 40, kAnnotationHeight),
                             Qt::AlignHCenter | Qt::AlignBottom, locale().toString(day.count));
        }
    }
}

void ProfileActivityChart::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF plot = plotRect();
    if (m_days.empty() || plot.width() <= 0) {
        setHoveredDate(std::nullopt);
        return;
    }
    // The slot is found by dividing the offset by the slot width. For example, with 40-point slots
    // an x of 95 falls in slot 2.
    const int index = int((event->position().x() - plot.left()) / (plot.width() / double(m_days.size())));
    if (index < 0 || index >= int(m_days.size()))
        setHoveredDate(std::nullopt);
    else
        setHoveredDate(m_days[size_t(index)].date.date());
}

void ProfileActivityChart::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Without the hover, the highlight goes back to the busiest day.
    setHoveredDate(std::nullopt);
}

#include "moc_ProfileActivityChart.cpp"
