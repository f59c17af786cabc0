#pragma once

#include "UI/Charts/ContributionHeatmapModel.h"

#include <QWidget>

#include <optional>

// A calendar wall of coding activity: weeks as columns, weekdays as rows, each day shaded by
// its intensity, with weekday names on the left, a legend below and a tooltip per day.
class ContributionHeatmap : public QWidget
{
    Q_OBJECT

public:
    explicit ContributionHeatmap(QWidget *parent = nullptr);

    void setCells(QList<ContributionCell> cells);
    void setCellSize(double cellSize);
    void setSpacing(double spacing);
    void setTint(const DualColor &tint);

    // The day square under a point, if any.
    std::optional<ContributionCell> cellAt(const QPointF &point) const;
    QRectF cellRect(qint64 week, qint64 weekday) const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double labelWidth() const;
    double gridLeft() const { return labelWidth() + 6; }

    QList<ContributionCell> m_cells;
    QHash<qint64, QHash<qint64, ContributionCell>> m_grid;
    double m_cellSize = 12;
    double m_spacing = 3;
    DualColor m_tint;
};
