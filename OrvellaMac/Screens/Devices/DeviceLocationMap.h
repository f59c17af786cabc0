#pragma once

#include "Stores/Devices/ServerLocationAnnotation.h"

#include "UI/WorldMap.h"

#include <optional>
#include <vector>

// The kit's world map with a pin for each country where the user's machines were last used.
// The user pans by dragging and zooms with the wheel; a click on a pin toggles the country
// filter, which the screen owns: the map only reports the choice.
class DeviceLocationMap : public WorldMap
{
    Q_OBJECT

public:
    explicit DeviceLocationMap(QWidget *parent = nullptr);

    // One pin opens on the given region; several are framed by the map itself.
    void setAnnotations(std::vector<ServerLocationAnnotation> annotations, std::optional<DeviceMapRegion> region);
    const std::vector<ServerLocationAnnotation> &annotations() const { return m_annotations; }
    // The filter the pins show as selected (compared ignoring letter case).
    void setSelectedCountry(const std::optional<QString> &code);

    // Where a coordinate lies in the widget; the label rectangle of a pin.
    QPointF project(const GeoCoordinate &coordinate) const;
    using WorldMap::project;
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
    void paintOverlay(QPainter &painter) const override;
    void clicked(const QPointF &position) override;
    bool event(QEvent *event) override;

private:
    std::optional<size_t> pinAt(const QPointF &point) const;
    void paintPin(QPainter &painter, size_t index) const;

    std::vector<ServerLocationAnnotation> m_annotations;
    std::optional<QString> m_selectedCountry;
};
