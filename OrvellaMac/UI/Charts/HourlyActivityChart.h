#pragma once

#include "UI/Charts/HourlyActivityModel.h"

#include <QWidget>

#include <optional>

// A bar chart of activity by hour of the day. Pointing at an hour fades the other bars,
// marks the hour with a faint rule and shows its readout above the plot.
class HourlyActivityChart : public QWidget
{
    Q_OBJECT

public:
    explicit HourlyActivityChart(QWidget *parent = nullptr);

    void setModel(HourlyActivityModel model);
    void setTint(const DualColor &tint);
    const HourlyActivityModel &model() const { return m_model; }
    std::optional<int> hoveredHour() const { return m_hoveredHour; }
    QRectF plotRect() const;

    QSize sizeHint() const override { return {420, 180}; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHoveredHour(std::optional<int> hour);

    HourlyActivityModel m_model;
    DualColor m_tint;
    std::optional<int> m_hoveredHour;
};
