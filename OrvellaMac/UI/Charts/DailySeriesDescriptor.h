#pragma once

#include "UI/Charts/ChartValueFormat.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The accessible description of a daily series: a category axis of day labels, a value axis
// from zero to the largest value, and one data point per day spoken in the chart's format.
struct DailySeriesDescriptor
{
    struct Point
    {
        QDateTime date;
        double value = 0;
    };

    struct DataPoint
    {
        QString day;
        double value = 0;
        QString spokenValue;
        bool operator==(const DataPoint &) const = default;
    };

    struct Description
    {
        QString title;
        QString categoryTitle;
        QStringList categories;
        QString valueTitle;
        double rangeLower = 0;
        double rangeUpper = 1;
        QString seriesName;
        bool continuous = false;
        QList<DataPoint> points;
    };

    QString title;
    QString valueTitle;
    QList<Point> points;
    ChartValueFormat format = ChartValueFormat::count;

    Description makeChartDescriptor(const QLocale &locale = QLocale()) const;
    // The description as one sentence, for the accessible description of a chart widget.
    static QString spokenSummary(const Description &description);
};
