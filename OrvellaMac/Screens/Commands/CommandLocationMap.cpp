#include "CommandLocationMap.h"

#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace {

// Coarse outlines of the land masses as (longitude, latitude) pairs: enough to place a pin
// among coasts at a glance, not a map to navigate by.
const std::vector<std::vector<QPointF>> &landShapes()
{
    static const std::vector<std::vector<QPointF>> shapes{
        // North America
        {{-168, 65}, {-140, 70}, {-95, 72}, {-80, 63}, {-60, 55}, {-52, 47}, {-67, 44}, {-75, 35}, {-81, 25},
         {-97, 26}, {-97, 18}, {-87, 15}, {-78, 8}, {-83, 9}, {-105, 20}, {-117, 32}, {-124, 40}, {-124, 48},
         {-135, 57}, {-150, 60}, {-165, 60}},
        // South America
        {{-78, 8}, {-60, 10}, {-50, 0}, {-35, -7}, {-40, -22}, {-48, -28}, {-58, -38}, {-65, -55}, {-72, -50},
         {-74, -37}, {-71, -18}, {-81, -5}, {-80, 1}},
        // Europe and Asia
        {{-10, 36}, {-9, 43}, {-1, 46}, {-5, 48}, {2, 51}, {8, 54}, {10, 58}, {5, 62}, {15, 69}, {28, 71},
         {40, 67}, {60, 70}, {80, 73}, {105, 77}, {140, 72}, {180, 68}, {170, 60}, {160, 58}, {142, 50},
         {135, 43}, {128, 35}, {121, 31}, {122, 25}, {110, 20}, {108, 11}, {100, 14}, {104, 1}, {98, 8},
         {92, 21}, {80, 15}, {77, 8}, {72, 20}, {67, 25}, {57, 25}, {50, 30}, {48, 29}, {56, 24}, {59, 22},
         {52, 16}, {43, 13}, {35, 28}, {34, 31}, {36, 36}, {27, 37}, {26, 40}, {23, 38}, {20, 40}, {13, 45},
         {15, 41}, {9, 44}, {3, 43}, {-5, 36}},
        // Africa
        {{-17, 15}, {-16, 24}, {-10, 30}, {-5, 36}, {10, 37}, {20, 32}, {32, 31}, {35, 28}, {43, 12}, {51, 12},
         {40, -3}, {40, -15}, {33, -26}, {20, -35}, {17, -29}, {12, -17}, {13, -5}, {8, 4}, {-8, 4}, {-13, 8}},
        // Australia
        {{114, -22}, {122, -18}, {131, -12}, {137, -12}, {142, -11}, {146, -19}, {153, -26}, {150, -37},
         {140, -38}, {131, -31}, {115, -34}},
        // Great Britain
        {{-5, 50}, {1, 51}, {0, 53}, {-2, 56}, {-3, 58.6}, {-6, 58}, {-5, 55}, {-3, 54}, {-4.5, 52}},
        // Japan
        {{130, 31}, {135, 34}, {140, 35}, {142, 40}, {141, 45}, {140, 42}, {136, 37}, {132, 34}},
    };
    return shapes;
}

} // namespace

CommandLocationMap::CommandLocationMap(Coordinate coordinate, std::optional<QString> title, QWidget *parent)
    : QWidget(parent)
    , m_coordinate(coordinate)
    , m_title(std::move(title))
{
    setObjectName(QStringLiteral("commandLocationMap"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Map of %1").arg(m_title.value_or(tr("the command's location"))));
}

QSize CommandLocationMap::sizeHint() const
{
    return {320, 160};
}

QPointF CommandLocationMap::project(const Coordinate &point, const QRectF &rect) const
{
    // The region spans 8 degrees of longitude across the width and 8 of latitude down the
    // height, so the pin sits in the middle whatever the widget's shape.
    const double x = (point.longitude - m_coordinate.longitude) / kSpanDegrees + 0.5;
    const double y = 0.5 - (point.latitude - m_coordinate.latitude) / kSpanDegrees;
    return {rect.left() + x * rect.width(), rect.top() + y * rect.height()};
}

void CommandLocationMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QPainterPath clip;
    clip.addRoundedRect(area, 10, 10);
    painter.setClipPath(clip);

    const bool dark = Palette::appearanceOf(palette()) == Appearance::Dark;
    painter.fillRect(area, dark ? QColor(0x1B2A3C) : QColor(0xCFE3F3));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark ? QColor(0x2C3A2E) : QColor(0xE8EDDC));
    for (const auto &shape : landShapes()) {
        QPolygonF polygon;
        for (const QPointF &lonLat : shape)
            polygon << project(Coordinate{lonLat.y(), lonLat.x()}, area);
        painter.drawPolygon(polygon);
    }

    QColor grid = palette().color(QPalette::Text);
    grid.setAlphaF(0.08f);
    painter.setPen(QPen(grid, 1));
    const double west = m_coordinate.longitude - kSpanDegrees / 2;
    const double south = m_coordinate.latitude - kSpanDegrees / 2;
    for (double lon = std::ceil(west / 2) * 2; lon <= west + kSpanDegrees; lon += 2) {
        const double x = project(Coordinate{0, lon}, area).x();
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (double lat = std::ceil(south / 2) * 2; lat <= south + kSpanDegrees; lat += 2) {
        const double y = project(Coordinate{lat, 0}, area).y();
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }

    const QPointF pin = project(m_coordinate, area);
    const QColor accent = Palette::color(Palette::accentBlue, palette());
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(accent);
    painter.drawEllipse(pin, 11, 11);
    painter.drawPixmap(QRectF(pin.x() - 7, pin.y() - 7, 14, 14), SymbolIcon::pixmap(QStringLiteral("terminal"), 14, Qt::white),
                       QRectF(0, 0, 14, 14));
    if (m_title && !m_title->isEmpty()) {
        painter.setPen(palette().color(QPalette::Text));
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        const QRectF label(pin.x() - 120, pin.y() + 14, 240, painter.fontMetrics().height());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, *m_title);
    }
}
