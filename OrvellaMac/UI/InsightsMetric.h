#pragma once

#include "UI/InsightsMetricRowGeometry.h"
#include "UI/VisualColors.h"

#include <QLayout>
#include <QWidget>

#include <optional>

// One headline number over its label, for rows of key figures.
class InsightsMetric : public QWidget
{
    Q_OBJECT

public:
    InsightsMetric(const QString &label, const QString &value, bool showsDot, DualColor tint,
                   std::optional<QString> help = std::nullopt, QWidget *parent = nullptr);
};

// Lays metric tiles out in one row while each can have its minimum width, otherwise in two
// columns; the last row of an odd count keeps its tile at the left.
class InsightsMetricRowLayout : public QLayout
{
    Q_OBJECT

public:
    explicit InsightsMetricRowLayout(double minimumWidth, QWidget *parent = nullptr);
    ~InsightsMetricRowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return int(m_items.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    QList<std::function<double(double)>> heights() const;

    InsightsMetricRowGeometry m_geometry;
    QList<QLayoutItem *> m_items;
};
