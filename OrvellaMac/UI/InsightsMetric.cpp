/*
 * Builds a metric tile: a value label sized 20 over a secondary-coloured caption, with an optional
 * tint dot. A row widget arranges such tiles through an AlgorithmLayout driven by
 * InsightsMetricRowLayout.
 */
#include "UI/InsightsMetric.h"

#include "UI/AlgorithmLayout.h"
#include "UI/ColorDot.h"
#include "UI/InsightsMetricRowLayout.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

InsightsMetric::InsightsMetric(const QString &label, const QString &value, bool showsDot, DualColor tint,
                               std::optional<QString> help, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("insightsMetric"));
    auto *layout = Layouts::column(this, 2);
    layout->addWidget(Labels::sized(Labels::plain(value, this, QStringLiteral("metricValue")), 20, true));
    auto *caption = new QHBoxLayout;
    caption->setSpacing(6);
    if (showsDot) {
        auto *dot = new ColorDot(tint, 6, this);
        dot->setObjectName(QStringLiteral("metricDot"));
        caption->addWidget(dot);
    }
    caption->addWidget(Labels::secondary(Labels::plain(label, this, QStringLiteral("metricLabel"))), 1);
    layout->addLayout(caption);
    // The tooltip falls back to the label when no help is given, and the accessible name reads the
    // value first, as in "12, Sessions".
    setToolTip(help.value_or(label));
    setAccessibleName(value + QStringLiteral(", ") + label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

InsightsMetricRow::InsightsMetricRow(double minimumWidth, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("insightsMetricRow"));
    // addMetric relies on this layout being the widget's layout().
    new AlgorithmLayout(std::make_unique<InsightsMetricRowLayout>(minimumWidth, 16), this);
}

void InsightsMetricRow::addMetric(QWidget *metric)
{
    // QLayout::addWidget reparents the metric to this row.
    layout()->addWidget(metric);
}

#include "moc_InsightsMetric.cpp"
