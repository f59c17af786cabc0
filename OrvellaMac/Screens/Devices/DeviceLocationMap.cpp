#include "DeviceLocationMap.h"

#include "UI/CardSurface.h"
#include "UI/Palette.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDotSize = 7;
constexpr double kDotHalo = 3.5;
constexpr double kSpacing = 6;
constexpr double kMinimumSpan = 4;

QFont labelFont(const QFont &base)
{
    QFont font = base;
    font.setWeight(QFont::DemiBold);
    font.setPointSizeF(std::max(8.0, base.pointSizeF() - 1));
    return font;
}

} // namespace

DeviceLocationMap::DeviceLocationMap(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("deviceLocationMap"));
    setMouseTracking(true);
    setMinimumHeight(220);
}

QSize DeviceLocationMap::sizeHint() const
{
    return {640, 220};
}

void DeviceLocationMap::setAnnotations(std::vector<ServerLocationAnnotation> annotations,
                                       std::optional<DeviceMapRegion> region)
{
    m_annotations = std::move(annotations);
    if (m_annotations.size() == 1 && region) {
        m_camera = {region->center, region->longitudeSpan, region->latitudeSpan};
    } else if (const auto framed = deviceMapRegion(m_annotations)) {
        // Several pins: the map frames them itself, with the same margins as the store's region.
        m_camera = {framed->center, framed->longitudeSpan, framed->latitudeSpan};
    } else {
        m_camera = {};
    }
    update();
}

void DeviceLocationMap::setSelectedCountry(const std::optional<QString> &code)
{
    m_selectedCountry = code;
    update();
}

double DeviceLocationMap::degreesPerPixel() const
{
    const double w = std::max(1, width());
    const double h = std::max(1, height());
    return std::max(m_camera.longitudeSpan / w, m_camera.latitudeSpan / h);
}

QPointF DeviceLocationMap::project(const GeoCoordinate &coordinate) const
{
    const double scale = degreesPerPixel();
    return {width() / 2.0 + (coordinate.longitude - m_camera.center.longitude) / scale,
            height() / 2.0 - (coordinate.latitude - m_camera.center.latitude) / scale};
}

bool DeviceLocationMap::isSelected(size_t index) const
{
    return m_selectedCountry
        && m_selectedCountry->compare(m_annotations.at(index).countryCode, Qt::CaseInsensitive) == 0;
}

std::optional<QString> DeviceLocationMap::toggledFilter(size_t index) const
{
    if (isSelected(index))
        return std::nullopt;
    return m_annotations.at(index).countryCode;
}

QString DeviceLocationMap::pinLabel(size_t index) const
{
    const auto &pin = m_annotations.at(index);
    return QStringLiteral("%1 · %2").arg(pin.countryCode.toUpper(), QLocale().toString(pin.hostCount));
}

QString DeviceLocationMap::pinToolTip(size_t index) const
{
    // Host names are the user's text: escaped inside an explicit rich-text block, so a name that
    // looks like markup shows as written.
    return QStringLiteral("<p style='white-space:pre-wrap'>")
         + m_annotations.at(index).hostnames.join(QStringLiteral(", ")).toHtmlEscaped() + QStringLiteral("</p>");
}

QRectF DeviceLocationMap::pinRect(size_t index) const
{
    // The dot sits on the coordinate and the label runs to its right.
    const QPointF anchor = project(m_annotations.at(index).coordinate);
    const QFontMetricsF metrics(labelFont(font()));
    const double dot = kDotSize + 2 * kDotHalo;
    const double labelWidth = metrics.horizontalAdvance(pinLabel(index)) + 14;
    const double height = std::max(dot, metrics.height() + 2);
    return {anchor.x() - dot / 2, anchor.y() - height / 2, dot + kSpacing + labelWidth, height};
}

std::optional<size_t> DeviceLocationMap::pinAt(const QPointF &point) const
{
    // The last drawn pin is on top.
    for (size_t i = m_annotations.size(); i-- > 0;) {
        if (pinRect(i).contains(point))
            return i;
    }
    return std::nullopt;
}

void DeviceLocationMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 14, 14);
    painter.setClipPath(clip);
    painter.fillRect(rect(), Palette::color(Palette::wellBackground, palette()));
    paintGraticule(painter);
    for (size_t i = 0; i < m_annotations.size(); ++i)
        paintPin(painter, i);
}

void DeviceLocationMap::paintGraticule(QPainter &painter) const
{
    const double step = m_camera.longitudeSpan > 90 ? 30 : (m_camera.longitudeSpan > 30 ? 10 : 5);
    painter.setPen(QPen(Palette::color(Palette::cardBorder, palette()), 1));
    for (double lon = -180; lon <= 180; lon += step) {
        const double x = project({0, lon}).x();
        painter.drawLine(QPointF(x, project({90, lon}).y()), QPointF(x, project({-90, lon}).y()));
    }
    for (double lat = -90; lat <= 90; lat += step) {
        const double y = project({lat, 0}).y();
        painter.drawLine(QPointF(project({lat, -180}).x(), y), QPointF(project({lat, 180}).x(), y));
    }
    // The equator and the prime meridian a little stronger, to give the eye a hold.
    painter.setPen(QPen(Palette::color(Palette::controlBorder, palette()), 1));
    painter.drawLine(project({0, -180}), project({0, 180}));
    painter.drawLine(project({90, 0}), project({-90, 0}));
}

void DeviceLocationMap::paintPin(QPainter &painter, size_t index) const
{
    const QRectF area = pinRect(index);
    const QColor tint = isSelected(index) ? palette().color(QPalette::Highlight) : Palette::color(Palette::mutedText, palette());
    const double dot = kDotSize + 2 * kDotHalo;
    const QRectF halo(area.left(), area.center().y() - dot / 2, dot, dot);
    QColor haloColor = tint;
    haloColor.setAlphaF(0.3f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(haloColor);
    painter.drawEllipse(halo);
    painter.setBrush(tint);
    painter.drawEllipse(halo.adjusted(kDotHalo, kDotHalo, -kDotHalo, -kDotHalo));

    const QRectF label(halo.right() + kSpacing, area.top(), area.right() - halo.right() - kSpacing, area.height());
    painter.setPen(QPen(Palette::color(Palette::controlBorder, palette()), 1));
    painter.setBrush(Palette::color(Palette::subtleBackground, palette()));
    painter.drawRoundedRect(label.adjusted(0.5, 0.5, -0.5, -0.5), label.height() / 2, label.height() / 2);
    painter.setPen(tint);
    painter.setFont(labelFont(font()));
    painter.drawText(label, Qt::AlignCenter, pinLabel(index));
}

void DeviceLocationMap::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressPoint = event->position();
    m_lastDragPoint = event->position();
    m_dragged = false;
}

void DeviceLocationMap::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressPoint)
        return QWidget::mouseMoveEvent(event);
    const QPointF delta = event->position() - m_lastDragPoint;
    if (!m_dragged && (event->position() - *m_pressPoint).manhattanLength() < 4)
        return;
    m_dragged = true;
    m_lastDragPoint = event->position();
    const double scale = degreesPerPixel();
    m_camera.center.longitude = std::clamp(m_camera.center.longitude - delta.x() * scale, -180.0, 180.0);
    m_camera.center.latitude = std::clamp(m_camera.center.latitude + delta.y() * scale, -90.0, 90.0);
    update();
}

void DeviceLocationMap::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressPoint)
        return QWidget::mouseReleaseEvent(event);
    const bool wasClick = !m_dragged;
    m_pressPoint.reset();
    if (!wasClick)
        return;
    if (const auto pin = pinAt(event->position()))
        Q_EMIT selectedCountryRequested(toggledFilter(*pin));
}

void DeviceLocationMap::wheelEvent(QWheelEvent *event)
{
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0)
        return;
    const double factor = std::pow(0.8, steps);
    m_camera.longitudeSpan = std::clamp(m_camera.longitudeSpan * factor, kMinimumSpan, 360.0);
    m_camera.latitudeSpan = std::clamp(m_camera.latitudeSpan * factor, kMinimumSpan / 2, 180.0);
    update();
    event->accept();
}

bool DeviceLocationMap::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (const auto pin = pinAt(help->pos())) {
            QToolTip::showText(help->globalPos(), pinToolTip(*pin), this, pinRect(*pin).toRect());
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}
