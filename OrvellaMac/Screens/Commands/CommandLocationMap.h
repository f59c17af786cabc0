#pragma once

#include "Stores/Commands/CommandRecords.h"

#include "UI/WorldMap.h"

#include <optional>

// The kit's world map around where a command ran: at least 8 by 8 degrees centred on the
// coordinate, with one pin titled with the place. It takes no input: it cannot be panned,
// zoomed or clicked.
class CommandLocationMap : public WorldMap
{
    Q_OBJECT

public:
    static constexpr double kSpanDegrees = 8.0;

    CommandLocationMap(Coordinate coordinate, std::optional<QString> title, QWidget *parent = nullptr);

    Coordinate coordinate() const { return m_coordinate; }
    QString title() const { return m_title.value_or(QString()); }
    QSize sizeHint() const override;

protected:
    void paintOverlay(QPainter &painter) const override;

private:
    Coordinate m_coordinate;
    std::optional<QString> m_title;
};
