#pragma once

#include "UI/Charts/ChartPainting.h"
#include "UI/Charts/DailyBarChartModel.h"

#include <QWidget>

#include <optional>

// The chart of daily quantities: one stacked bar per day, an optional dashed average rule and
// a readout of the day under the pointer. The compact form has no axes and no legend.
class DailyBarChart : public QWidget
{
    Q_OBJECT

public:
    explicit DailyBarChart(QWidget *parent = nullptr);

    void setModel(DailyBarChartModel model);
    const DailyBarChartModel &model() const { return m_model; }
    std::optional<QDateTime> hoveredDate() const { return m_hoveredDate; }
    QRectF plotRect() const;

    // Where the parts are drawn at the current size, in the chart's coordinates: the whole bar of
    // every stack in stack order, the labels of both axes, the average's label and the readout of
    // the hovered day.
    QList<QRectF> barRects() const;
    QList<QRectF> axisLabelRects() const;
    std::optional<ChartPainting::RuleLabelPlacement> averageLabelPlacement() const;
    std::optional<QRectF> readoutRect() const;

    QSize sizeHint() const override;
    // The full form is tall enough for the readout of its busiest day to fit over the plot.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    double legendHeight() const;
    double centreX(const QRectF &plot, const DailyStack &stack) const;
    double dayCentreX(const QRectF &plot, const QDate &day) const;
    QList<QDate> labelledDays() const;
    QRectF barRect(const QRectF &plot, const ValueAxis &axis, const DailyStack &stack) const;
    QSizeF averageLabelSize() const;
    double chromeHeight() const;
    void paintAxes(QPainter &painter, const QRectF &plot, const ValueAxis &axis) const;
    void paintBars(QPainter &painter, const QRectF &plot, const ValueAxis &axis, std::optional<qsizetype> hovered) const;
    void paintAverage(QPainter &painter, const QRectF &plot, const ValueAxis &axis) const;
    void paintLegend(QPainter &painter) const;
    void setHoveredDate(std::optional<QDateTime> date);

    DailyBarChartModel m_model;
    std::optional<QDateTime> m_hoveredDate;
};

// The daily charts over the rows of one kind of daily data each.
class TokensByDayChart : public DailyBarChart
{
    Q_OBJECT

public:
    TokensByDayChart(const QList<DailyTokenData> &data, bool isCompact, QWidget *parent = nullptr);
};

class CostByDayChart : public DailyBarChart
{
    Q_OBJECT

public:
    CostByDayChart(const QList<DailyCostData> &data, bool isCompact, QWidget *parent = nullptr);
};

class DailyDurationChart : public DailyBarChart
{
    Q_OBJECT

public:
    DailyDurationChart(const QList<DailyActivityData> &data, bool isCompact, QWidget *parent = nullptr);
    static std::optional<double> activeDayAverage(const QList<DailyActivityData> &data)
    {
        return DailyBarChartModel::activeDayAverage(data);
    }
};

class CreditsByDayChart : public DailyBarChart
{
    Q_OBJECT

public:
    explicit CreditsByDayChart(const QList<DailyCreditData> &data, QWidget *parent = nullptr);
};
