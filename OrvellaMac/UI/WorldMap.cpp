/*
 * Draws a world map in equirectangular form: the sea fill, the land polygons and the graticule all
 * pass through project, which maps latitude and longitude linearly around the camera's centre
 * using one degrees-per-pixel scale. Painting goes sea, land, graticule, then the derived widget's
 * overlay, all inside a rounded clip. Dragging pans and the wheel zooms the camera, both only
 * while interactive. A press and release that never became a drag goes to clicked, interactive or
 * not, because the press is always recorded.
 */
#include "WorldMap.h"

#include "Palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

WorldMap::WorldMap(QWidget *parent) : QWidget(parent) {}

void WorldMap::setCamera(const Camera &camera)
{
    m_camera = camera;
    update();
}

void WorldMap::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

// Each ring is a list of points in degrees with x as longitude and y as latitude, held in a
// function-local static that is built on the first call and shared by every map.
const std::vector<std::vector<QPointF>> &WorldMap::landOutline()
{
    // Coarse coasts of the continents and the larger islands: enough to place a pin among them
    // at a glance, not a map to navigate by.
    static const std::vector<std::vector<QPointF>> rings{
        // North America
        {{-168, 65}, {-140, 70}, {-95, 72}, {-80, 63}, {-60, 55}, {-52, 47}, {-67, 44}, {-75, 35}, {-81, 25},
         {-97, 26}, {-97, 18}, {-87, 15}, {-78, 8}, {-83, 9}, {-105, 20}, {-117, 32}, {-124, 40}, {-124, 48},
         {-135, 57}, {-150, 60}, {-165, 60}},
        // Greenland
        {{-55, 60}, {-43, 60}, {-20, 70}, {-18, 77}, {-30, 83}, {-60, 82}, {-72, 78}, {-56, 70}},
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
        // Madagascar
        {{44, -25}, {47, -25}, {50, -15}, {49, -12}, {44, -17}},
        // Australia
        {{114, -22}, {122, -18}, {131, -12}, {137, -12}, {142, -11}, {146, -19}, {153, -26}, {150, -37},
         {140, -38}, {131, -31}, {115, -34}},
        // New Zealand
        {{172, -34}, {178, -38}, {175, -41}, {171, -46}, {167, -46}, {172, -41}},
        // Great Britain and Ireland
        {{-5, 50}, {1, 51}, {0, 53}, {-2, 56}, {-3, 58.6}, {-6, 58}, {-5, 55}, {-3, 54}, {-4.5, 52}},
        {{-10, 51.5}, {-6, 52}, {-6, 55}, {-8, 55}, {-10, 54}},
        // Japan
        {{130, 31}, {135, 34}, {140, 35}, {142, 40}, {141, 45}, {140, 42}, {136, 37}, {132, 34}},
        // Indonesia and the Philippines, coarsely
        {{95, 5}, {106, -6}, {104, -5}, {98, 2}},
        {{106, -6}, {115, -8}, {114, -7}, {106, -7}},
        {{109, 1}, {117, 7}, {119, 0}, {116, -4}, {110, -3}},
        {{131, -1}, {141, -3}, {150, -10}, {141, -9}, {134, -4}},
        {{120, 18}, {122, 18}, {126, 7}, {122, 7}, {120, 14}},
        // Iceland
        {{-24, 65}, {-14, 66}, {-14, 64}, {-22, 63}},
    };
    return rings;
}

double WorldMap::graticuleStep(double longitudeSpan)
{
    // Wider views get sparser lines: a span of 360 gives 30 degrees, 60 gives 10, 20 gives 5, and
    // the minimum span of 4 gives 2.
    return longitudeSpan > 90 ? 30 : (longitudeSpan > 30 ? 10 : (longitudeSpan > 10 ? 5 : 2));
}

double WorldMap::degreesPerPixel() const
{
    // A zero-size widget counts as one pixel, so the divisions below never divide by zero.
    const double w = std::max(1, width());
    const double h = std::max(1, height());
    // The larger ratio wins so both spans fit: a 400 by 100 widget with a 360 by 180 camera takes
    // max(0.9, 1.8) = 1.8 degrees per pixel, showing 720 degrees of longitude across and exactly
    // 180 of latitude.
    return std::max(m_camera.longitudeSpan / w, m_camera.latitudeSpan / h);
}

QPointF WorldMap::project(double latitude, double longitude) const
{
    const double scale = degreesPerPixel();
    // Screen y grows downward, so latitude is subtracted: the camera's centre lands on the
    // widget's centre and one degree north moves a point up by 1/scale pixels.
    return {width() / 2.0 + (longitude - m_camera.longitude) / scale,
            height() / 2.0 - (latitude - m_camera.latitude) / scale};
}

void WorldMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // Clipping once here makes the sea, land, grid and overlay all follow the rounded corners.
    clip.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    painter.setClipPath(clip);
    const bool dark = Palette::appearanceOf(palette()) == Appearance::Dark;
    painter.fillRect(rect(), dark ? QColor(0x1B2A3C) : QColor(0xCFE3F3));
    paintLand(painter);
    paintGraticule(painter);
    paintOverlay(painter);
}

void WorldMap::paintLand(QPainter &painter) const
{
    const bool dark = Palette::appearanceOf(palette()) == Appearance::Dark;
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark ? QColor(0x2C3A2E) : QColor(0xE8EDDC));
    // Each ring becomes one filled polygon with no outline; drawPolygon joins the last point back
    // to the first, so rings need not repeat their start.
    for (const auto &ring : landOutline()) {
        QPolygonF polygon;
        for (const QPointF &lonLat : ring)
            polygon << project(lonLat.y(), lonLat.x());
        painter.drawPolygon(polygon);
    }
}

void WorldMap::paintGraticule(QPainter &painter) const
{
    const double step = graticuleStep(m_camera.longitudeSpan);
    QColor grid = palette().color(QPalette::Text);
    // A faint tint of the palette's text colour keeps the grid visible in both appearances.
    grid.setAlphaF(0.08f);
    painter.setPen(QPen(grid, 1));
    // Every step divides 180, so lines always fall on 0 and on both edges; lines outside the
    // widget are drawn and clipped away.
    for (double lon = -180; lon <= 180; lon += step)
        painter.drawLine(project(90, lon), project(-90, lon));
    for (double lat = -90; lat <= 90; lat += step)
        painter.drawLine(project(lat, -180), project(lat, 180));
}

// The base map draws no overlay and ignores clicks; both are virtual hooks for derived widgets.
void WorldMap::paintOverlay(QPainter &) const {}

void WorldMap::clicked(const QPointF &) {}

void WorldMap::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // The press is recorded even when the map is not interactive, so clicks still reach clicked.
    m_pressPoint = event->position();
    m_lastDragPoint = event->position();
    m_dragged = false;
}

void WorldMap::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressPoint || !m_interactive)
        return QWidget::mouseMoveEvent(event);
    // Movement under 4 pixels of Manhattan distance from the press counts as jitter; once a drag
    // has started the threshold no longer applies.
    if (!m_dragged && (event->position() - *m_pressPoint).manhattanLength() < 4)
        return;
    // The delta runs from the last drag point, not the press, so each move pans by its increment:
    // 10 pixels right at 1.8 degrees per pixel moves the centre 18 degrees west and the map
    // follows the pointer.
    const QPointF delta = event->position() - m_lastDragPoint;
    m_dragged = true;
    m_lastDragPoint = event->position();
    const double scale = degreesPerPixel();
    m_camera.longitude = std::clamp(m_camera.longitude - delta.x() * scale, -180.0, 180.0);
    // The sign is opposite to x because screen y points south; clamping keeps the centre on the
    // globe.
    m_camera.latitude = std::clamp(m_camera.latitude + delta.y() * scale, -90.0, 90.0);
    update();
}

void WorldMap::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressPoint)
        return QWidget::mouseReleaseEvent(event);
    // Only a press that never passed the drag threshold is a click; a drag ends without one.
    const bool wasClick = !m_dragged;
    // Clearing the press makes later moves without a button fall through to QWidget.
    m_pressPoint.reset();
    if (wasClick)
        clicked(event->position());
}

void WorldMap::wheelEvent(QWheelEvent *event)
{
    // angleDelta counts 120 per standard notch, so smaller deltas give fractional steps.
    const double steps = event->angleDelta().y() / 120.0;
    if (!m_interactive || steps == 0)
        return QWidget::wheelEvent(event);
    // Each notch forward multiplies the spans by 0.8 and each backward by 1.25: two notches in on
    // a 360 degree span give 360 × 0.64 = 230.4.
    const double factor = std::pow(0.8, steps);
    m_camera.longitudeSpan = std::clamp(m_camera.longitudeSpan * factor, kMinimumSpan, 360.0);
    // The latitude floor is half the longitude floor, so spans starting in the default 2:1 ratio
    // reach their limits together.
    m_camera.latitudeSpan = std::clamp(m_camera.latitudeSpan * factor, kMinimumSpan / 2, 180.0);
    update();
    // Accepting keeps the wheel from also scrolling a parent.
    event->accept();
}

#include "moc_WorldMap.cpp"
