/*
 * Draws one pin per annotation over the WorldMap base widget and turns clicks and tooltip events
 * into pin lookups. Each pin is a haloed dot on the projected coordinate with a rounded "CODE ·
 * count" label to its right, and pinRect gives that whole area, so painting, hit testing and
 * tooltips share one geometry. setAnnotations stores the pins and places the camera;
 * setSelectedCountry only repaints with the highlight tint. A click on a pin emits
 * selectedCountryRequested with the toggled filter, and nothing changes until the screen calls
 * setSelectedCountry back.
 */
#include "DeviceLocationMap.h"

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

// The dot's diameter, the halo ring on each side of it, and the gap before the label: the dot and
// its halo together span 7 + 2 × 3.5 = 14.
constexpr double kDotSize = 7;
constexpr double kDotHalo = 3.5;
constexpr double kSpacing = 6;

QFont labelFont(const QFont &base)
{
    QFont font = base;
    font.setWeight(QFont::DemiBold);
    // One point below the widget's font, but never under 8 points: a 13-point base gives 12, and
    // an 8.5-point base gives 8.
    font.setPointSizeF(std::max(8.0, base.pointSizeF() - 1));
    return font;
}

} // namespace

DeviceLocationMap::DeviceLocationMap(QWidget *parent) : WorldMap(parent)
{
    setObjectName(QStringLiteral("deviceLocationMap"));
    setInteractive(true);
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
    // The store's region is used only for exactly one pin. One pin without a region falls through
    // to the framing below.
    if (m_annotations.size() == 1 && region) {
        // The camera takes latitude and longitude first, then the longitude span before the
        // latitude span, so the spans are swapped relative to their usual order.
        setCamera({region->center.latitude, region->center.longitude, region->longitudeSpan, region->latitudeSpan});
    } else if (const auto framed = deviceMapRegion(m_annotations)) {
        // Several pins: the map frames them itself, with the same margins as the store's region.
        setCamera({framed->center.latitude, framed->center.longitude, framed->longitudeSpan, framed->latitudeSpan});
    } else {
        // The default camera, used when deviceMapRegion derives no region from the pins.
        setCamera({});
    }
}

void DeviceLocationMap::setSelectedCountry(const std::optional<QString> &code)
{
    m_selectedCountry = code;
    // Camera and pins stay as they are; only the tint of the pins changes.
    update();
}

QPointF DeviceLocationMap::project(const GeoCoordinate &coordinate) const
{
    return WorldMap::project(coordinate.latitude, coordinate.longitude);
}

bool DeviceLocationMap::isSelected(size_t index) const
{
    // Without a filter no pin is selected; "de" matches a pin coded "DE". at() throws for an index
    // past the pins.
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
    // The count uses the user's locale, so code "de" with 1234 hosts reads "DE · 1,234" in
    // English.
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
    // The label's own font is measured, not the widget's, so the rectangle matches what paintPin
    // draws.
    const QFontMetricsF metrics(labelFont(font()));
    const double dot = kDotSize + 2 * kDotHalo;
    const double labelWidth = metrics.horizontalAdvance(pinLabel(index)) + 14;
    const double height = std::max(dot, metrics.height() + 2);
    // Starting half the dot to the left centres the dot on the anchor. With a 15-pixel text
    // height, the rectangle is max(14, 17) = 17 tall and 14 + 6 + labelWidth wide.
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

void DeviceLocationMap::paintOverlay(QPainter &painter) const
{
    // Pins are drawn in index order, so a later pin covers an earlier one, which is why pinAt
    // searches from the end.
    for (size_t i = 0; i < m_annotations.size(); ++i)
        paintPin(painter, i);
}

void DeviceLocationMap::paintPin(QPainter &painter, size_t index) const
{
    const QRectF area = pinRect(index);
    const QColor tint = isSelected(index) ? palette().color(QPalette::Highlight) : Palette::color(Palette::mutedText, palette());
    const double dot = kDotSize + 2 * kDotHalo;
    // A square as wide as the dot and halo, vertically centred in the pin's area.
    const QRectF halo(area.left(), area.center().y() - dot / 2, dot, dot);
    QColor haloColor = tint;
    // The halo ring is drawn at 30% opacity; the inner dot on top of it is opaque.
    haloColor.setAlphaF(0.3f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(haloColor);
    painter.drawEllipse(halo);
    painter.setBrush(tint);
    // Insetting by the halo width on every side leaves the 7-pixel dot.
    painter.drawEllipse(halo.adjusted(kDotHalo, kDotHalo, -kDotHalo, -kDotHalo));

    // The label fills the rest of the area after the gap, which is the labelWidth that pinRect
    // measured.
    const QRectF label(halo.right() + kSpacing, area.top(), area.right() - halo.right() - kSpacing, area.height());
    painter.setPen(QPen(Palette::color(Palette::controlBorder, palette()), 1));
    painter.setBrush(Palette::color(Palette::subtleBackground, palette()));
    // The half-pixel inset keeps the 1-pixel border inside the rectangle, and a radius of half the
    // height rounds the ends into a capsule.
    painter.drawRoundedRect(label.adjusted(0.5, 0.5, -0.5, -0.5), label.height() / 2, label.height() / 2);
    painter.setPen(tint);
    painter.setFont(labelFont(font()));
    painter.drawText(label, Qt::AlignCenter, pinLabel(index));
}

void DeviceLocationMap::clicked(const QPointF &position)
{
    // A click that misses every pin emits nothing.
    if (const auto pin = pinAt(position))
        Q_EMIT selectedCountryRequested(toggledFilter(*pin));
}

bool DeviceLocationMap::event(QEvent *event)
{
    // Every tooltip event is handled here, and returning true keeps it from reaching the base map.
    // The pin rectangle passed to showText limits where the tip stays shown.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (const auto pin = pinAt(help->pos())) {
            QToolTip::showText(help->globalPos(), pinToolTip(*pin), this, pinRect(*pin).toRect());
        } else {
            // Hides a tip left over from a pin when the cursor rests on open map.
            QToolTip::hideText();
        }
        return true;
    }
    return WorldMap::event(event);
}

#include "moc_DeviceLocationMap.cpp"
