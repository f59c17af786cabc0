#pragma once

#include <QPointF>
#include <QWidget>

#include <optional>
#include <vector>

// A painted equirectangular world map (sea, a coarse land outline and a graticule) seen through
// a camera. The command page's location map and the devices map derive from it and draw their
// pins over it; panning by dragging and zooming with the wheel are on only when interactive.
class WorldMap : public QWidget
{
    Q_OBJECT

public:
    // The centre of the view and the spans of longitude and latitude it must show at least.
    struct Camera
    {
        double latitude = 0;
        double longitude = 0;
        double longitudeSpan = 360;
        double latitudeSpan = 180;

        bool operator==(const Camera &) const = default;
    };

    static constexpr double kMinimumSpan = 4;

    explicit WorldMap(QWidget *parent = nullptr);

    void setCamera(const Camera &camera);
    const Camera &camera() const { return m_camera; }
    void setInteractive(bool interactive) { m_interactive = interactive; }
    bool isInteractive() const { return m_interactive; }
    void setCornerRadius(double radius);

    // Where a place lies in the widget: one scale for both axes, so the camera's spans both fit.
    QPointF project(double latitude, double longitude) const;
    // The land outline as closed rings of (longitude, latitude) points.
    static const std::vector<std::vector<QPointF>> &landOutline();
    // The spacing of the graticule's lines for a span of longitude.
    static double graticuleStep(double longitudeSpan);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Drawn over the map, inside its rounded clip.
    virtual void paintOverlay(QPainter &painter) const;
    // A press and release without a drag.
    virtual void clicked(const QPointF &position);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    double degreesPerPixel() const;

private:
    void paintLand(QPainter &painter) const;
    void paintGraticule(QPainter &painter) const;

    Camera m_camera;
    bool m_interactive = false;
    double m_cornerRadius = 14;
    std::optional<QPointF> m_pressPoint;
    QPointF m_lastDragPoint;
    bool m_dragged = false;
};
