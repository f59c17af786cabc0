#pragma once

#include "Stores/Devices/ServerLocationAnnotation.h"

#include <QWidget>

#include <optional>
#include <vector>

// A painted world map (equirectangular, with a graticule) that pins the countries where the
// user's machines were last used. The user pans by dragging and zooms with the wheel; a click
// on a pin toggles the country filter, which the screen owns: the map only reports the choice.
class DeviceLocationMap : public QWidget
{
    Q_OBJECT

public:
    // The map's view: its centre and the span of longitude that fills the width.
    struct Camera
    {
        GeoCoordinate center;
        double longitudeSpan = 360;
        double latitudeSpan = 180;
    };

    explicit DeviceLocationMap(QWidget *parent = nullptr);

    // One pin opens on the given region; several are framed by the map itself.
    void setAnnotations(std::vector<ServerLocationAnnotation> annotations, std::optional<DeviceMapRegion> region);
    const std::vector<ServerLocationAnnotation> &annotations() const { return m_annotations; }
    // The filter the pins show as selected (compared ignoring letter case).
    void setSelectedCountry(const std::optional<QString> &code);
    const Camera &camera() const { return m_camera; }

    // Where a coordinate lies in the widget; the label rectangle of a pin.
    QPointF project(const GeoCoordinate &coordinate) const;
    QRectF pinRect(size_t index) const;
    // The filter a click on the pin asks for: none when it is selected, else its code.
    std::optional<QString> toggledFilter(size_t index) const;
    bool isSelected(size_t index) const;
    // "DE · 3"
    QString pinLabel(size_t index) const;
    // The pin's machines, in the store's order, as tooltip text.
    QString pinToolTip(size_t index) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user clicked a pin: the new filter (none clears it).
    void selectedCountryRequested(std::optional<QString> code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    double degreesPerPixel() const;
    std::optional<size_t> pinAt(const QPointF &point) const;
    void paintGraticule(QPainter &painter) const;
    void paintPin(QPainter &painter, size_t index) const;

    std::vector<ServerLocationAnnotation> m_annotations;
    std::optional<QString> m_selectedCountry;
    Camera m_camera;
    std::optional<QPointF> m_pressPoint;
    QPointF m_lastDragPoint;
    bool m_dragged = false;
};
