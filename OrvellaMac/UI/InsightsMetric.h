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

class AlgorithmLayout;

// A row of metric tiles on InsightsMetricRowGeometry with a spacing of 16, for the widget given.
AlgorithmLayout *makeInsightsMetricRowLayout(double minimumWidth, QWidget *parent = nullptr);
