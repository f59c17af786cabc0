#include "UI/InsightsMetric.h"

#include "UI/AlgorithmLayout.h"
#include "UI/ColorDot.h"
#include "UI/InsightsMetricRowLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

InsightsMetric::InsightsMetric(const QString &label, const QString &value, bool showsDot, DualColor tint,
                               std::optional<QString> help, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("insightsMetric"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *number = new QLabel(value, this);
    number->setObjectName(QStringLiteral("metricValue"));
    number->setTextFormat(Qt::PlainText);
    QFont numberFont = number->font();
    numberFont.setPixelSize(20);
    numberFont.setWeight(QFont::DemiBold);
    number->setFont(numberFont);
    layout->addWidget(number);
    auto *caption = new QHBoxLayout;
    caption->setSpacing(6);
    if (showsDot) {
        auto *dot = new ColorDot(tint, 6, this);
        dot->setObjectName(QStringLiteral("metricDot"));
        caption->addWidget(dot);
    }
    auto *text = new QLabel(label, this);
    text->setObjectName(QStringLiteral("metricLabel"));
    text->setTextFormat(Qt::PlainText);
    text->setForegroundRole(QPalette::PlaceholderText);
    caption->addWidget(text, 1);
    layout->addLayout(caption);
    setToolTip(help.value_or(label));
    setAccessibleName(value + QStringLiteral(", ") + label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

InsightsMetricRow::InsightsMetricRow(double minimumWidth, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("insightsMetricRow"));
    new AlgorithmLayout(std::make_unique<InsightsMetricRowLayout>(minimumWidth, 16), this);
}

void InsightsMetricRow::addMetric(QWidget *metric)
{
    layout()->addWidget(metric);
}

#include "moc_InsightsMetric.cpp"
