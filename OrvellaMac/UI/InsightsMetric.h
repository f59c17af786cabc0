#pragma once

#include "UI/VisualColors.h"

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

// A row of metric tiles laid out by InsightsMetricRowLayout with a spacing of 16.
class InsightsMetricRow : public QWidget
{
    Q_OBJECT

public:
    explicit InsightsMetricRow(double minimumWidth, QWidget *parent = nullptr);

    void addMetric(QWidget *metric);
};
