#pragma once

#include "UI/Charts/ChartValueFormat.h"
#include "UI/Charts/DailyChartData.h"
#include "UI/Charts/DailySeriesDescriptor.h"
#include "UI/Charts/ValueAxis.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <optional>

// One day of the daily bar chart: its parts stacked bottom first and extra readout rows.
struct DailyStack
{
    struct Segment
    {
        QString series;
        double value = 0;
    };

    QDateTime date;
    QList<Segment> segments;
    QList<ReadoutRow> details;

    double total() const;
};

// What the daily bar chart draws, with its hover, readout and scale rules; the chart widget
// only paints it. Built directly by screens or by the wrappers over the daily data rows.
struct DailyBarChartModel
{
    QString title;
    QList<DailyStack> stacks;
    QList<ChartSeries> series;
    ChartValueFormat format = ChartValueFormat::count;
    std::optional<double> average;
    bool isCompact = false;

    // The first stack on the calendar day of the hovered date, if any.
    std::optional<qsizetype> hoveredStack(const std::optional<QDateTime> &hoveredDate) const;
    ChartReadoutData readout(const DailyStack &stack, const QLocale &locale = QLocale()) const;
    QList<ReadoutRow> readoutRows(const DailyStack &stack, const QLocale &locale = QLocale()) const;
    static QString averageLabel(double average, ChartValueFormat format, const QLocale &locale = QLocale());

    bool showsAverageRule() const { return average && *average > 0; }
    bool showsLegend() const { return !isCompact && series.size() >= 2; }
    bool showsAxes() const { return !isCompact; }
    // Bars of the hovered day stay opaque, the others fade while a day is hovered.
    double barOpacity(qsizetype stackIndex, std::optional<qsizetype> hovered) const;
    std::optional<DualColor> seriesColor(const QString &name) const;
    DailySeriesDescriptor descriptor() const;

    // The day axis: one band per calendar day from the earliest to the latest stack.
    struct DayScale
    {
        QDate first;
        qint64 dayCount = 0;

        double bandWidth(double plotWidth) const { return dayCount > 0 ? plotWidth / double(dayCount) : 0; }
        double bandStart(const QDate &day, double plotWidth) const;
        // The day under an x position, or none outside the plot.
        std::optional<QDate> dayAt(double x, double plotWidth) const;
    };
    DayScale dayScale() const;

    // The value axis, tall enough for every day and the average rule.
    ValueAxis valueScale() const;
    // Whether every part of every day is a whole number, so its axis steps in whole units.
    bool holdsWholeValues() const;

    static DailyBarChartModel tokensByDay(const QList<DailyTokenData> &data, bool isCompact);
    static DailyBarChartModel costByDay(const QList<DailyCostData> &data, bool isCompact);
    static DailyBarChartModel durationByDay(const QList<DailyActivityData> &data, bool isCompact,
                                            const QLocale &locale = QLocale());
    static DailyBarChartModel creditsByDay(const QList<DailyCreditData> &data, const QLocale &locale = QLocale());
    // The mean coding time of the days with any activity; none when no day had any.
    static std::optional<double> activeDayAverage(const QList<DailyActivityData> &data);
};
