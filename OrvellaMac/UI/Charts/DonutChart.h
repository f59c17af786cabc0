#pragma once

#include "UI/Charts/DonutChartModel.h"

#include <QWidget>

#include <optional>

// A ring of sectors with a legend beside it. The hole names the hovered part, or the largest,
// with its share; hovering fades the other sectors.
class DonutChart : public QWidget
{
    Q_OBJECT

public:
    explicit DonutChart(QWidget *parent = nullptr);

    void setModel(DonutChartModel model);
    const DonutChartModel &model() const { return m_model; }
    std::optional<double> hoveredValue() const { return m_hoveredValue; }
    QRectF ringRect() const;

    QSize sizeHint() const override { return {420, 180}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintRing(QPainter &painter, std::optional<qsizetype> hovered) const;
    void paintCentre(QPainter &painter, std::optional<qsizetype> hovered) const;
    void paintLegend(QPainter &painter) const;
    QRectF legendRect() const;

    DonutChartModel m_model;
    std::optional<double> m_hoveredValue;
};
