#pragma once

#include "Stores/Commands/CommandRecords.h"

#include <QWidget>

#include <optional>

// A small painted map around where a command ran: an 8-by-8-degree region centred on the
// coordinate, coarse land shapes, a graticule and one pin titled with the place. It takes no
// input: it cannot be panned, zoomed or clicked.
class CommandLocationMap : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kSpanDegrees = 8.0;

    CommandLocationMap(Coordinate coordinate, std::optional<QString> title, QWidget *parent = nullptr);

    Coordinate coordinate() const { return m_coordinate; }
    QString title() const { return m_title.value_or(QString()); }
    // Where a coordinate lies in a rect that shows the map's region.
    QPointF project(const Coordinate &point, const QRectF &rect) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Coordinate m_coordinate;
    std::optional<QString> m_title;
};
