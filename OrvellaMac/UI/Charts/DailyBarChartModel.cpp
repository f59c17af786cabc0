/*
 * Turns daily data rows into a chart model and answers the chart's questions about hover, readout,
 * colours and scales. Each stack is one timestamp with named segments. Every day comparison goes
 * through the local calendar date, so hovering, bar opacity and the day scale agree on which day a
 * timestamp belongs to. `dayScale` maps calendar days to equal bands, and `valueScale` picks a
 * tick scheme from the value format. The factories name each segment after its series so that
 * `seriesColor` finds the colour by name.
 */
#include "UI/Charts/DailyBarChartModel.h"

#include "Core/Narrowing.h"
#include "UI/Formatters.h"
#include "UI/SharedVocabulary.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Gives the strings below a `tr` under the translation context "DailyBarChart".
struct DailyBarChartText
{
    Q_DECLARE_TR_FUNCTIONS(DailyBarChart)
};

QDate localDay(const QDateTime &date)
{
    return date.toLocalTime().date();
}

} // namespace

double DailyStack::total() const
{
    double sum = 0;
    for (const Segment &segment : segments)
        sum += segment.value;
    return sum;
}

std::optional<qsizetype> DailyBarChartModel::hoveredStack(const std::optional<QDateTime> &hoveredDate) const
{
    if (!hoveredDate)
        return std::nullopt;
    const QDate day = localDay(*hoveredDate);
    // This is a linear scan. When two stacks fall on the same day, the first one wins.
    for (qsizetype i = 0; i < stacks.size(); ++i) {
        if (localDay(stacks.at(i).date) == day)
            return i;
    }
    return std::nullopt;
}

ChartReadoutData DailyBarChartModel::readout(const DailyStack &stack, const QLocale &locale) const
{
    return {formatDateSkeleton(stack.date, "EEEMMMd", locale), readoutRows(stack, locale)};
}

QList<ReadoutRow> DailyBarChartModel::readoutRows(const DailyStack &stack, const QLocale &locale) const
{
    QList<ReadoutRow> rows;
    for (const DailyStack::Segment &segment : stack.segments)
        rows.append({segment.series, ChartValues::format(format, segment.value, locale), seriesColor(segment.series)});
    // A Total row is added only when there is more than one segment, and the stack's extra detail
    // rows always come last.
    if (stack.segments.size() > 1)
        rows.append({DailyBarChartText::tr("Total"), ChartValues::format(format, stack.total(), locale), std::nullopt});
    rows.append(stack.details);
    return rows;
}

QString DailyBarChartModel::averageLabel(double average, ChartValueFormat format, const QLocale &locale)
{
    return DailyBarChartText::tr("Avg %1").arg(ChartValues::format(format, average, locale));
}

double DailyBarChartModel::barOpacity(qsizetype stackIndex, std::optional<qsizetype> hovered) const
{
    if (!hovered)
        return 1.0;
    // Comparing days rather than indexes keeps every stack on the hovered day opaque.
    return localDay(stacks.at(stackIndex).date) == localDay(stacks.at(*hovered).date) ? 1.0 : 0.45;
}

std::optional<DualColor> DailyBarChartModel::seriesColor(const QString &name) const
{
    for (const ChartSeries &entry : series) {
        if (entry.name == name)
            return entry.color;
    }
    return std::nullopt;
}

DailySeriesDescriptor DailyBarChartModel::descriptor() const
{
    // The title serves as both the chart title and the value title, and each point carries a
    // stack's total.
    DailySeriesDescriptor descriptor {title, title, {}, format};
    for (const DailyStack &stack : stacks)
        descriptor.points.append({stack.date, stack.total()});
    return descriptor;
}

double DailyBarChartModel::DayScale::bandStart(const QDate &day, double plotWidth) const
{
    // With `first` on March 1, a stack on March 4 starts 3 band widths from the left. A day before
    // `first` gives a negative start.
    return double(first.daysTo(day)) * bandWidth(plotWidth);
}

std::optional<QDate> DailyBarChartModel::DayScale::dayAt(double x, double plotWidth) const
{
    if (dayCount <= 0 || plotWidth <= 0 || x < 0 || x >= plotWidth)
        return std::nullopt;
    // With 4 days on a 100 px plot, each band is 25 px, so x = 25 gives floor(1) = 1, the second
    // day. x equal to the plot width is excluded by the check above.
    return first.addDays(qint64(std::floor(x / bandWidth(plotWidth))));
}

DailyBarChartModel::DayScale DailyBarChartModel::dayScale() const
{
    // With no stacks, the scale has an invalid first day and zero days, and `bandWidth` returns 0.
    if (stacks.isEmpty())
        return {};
    QDate first = localDay(stacks.constFirst().date);
    QDate last = first;
    // Stacks need not be sorted, so the scan takes both the minimum and the maximum. The count
    // includes both ends: March 1 to March 3 gives 3 bands.
    for (const DailyStack &stack : stacks) {
        first = std::min(first, localDay(stack.date));
        last = std::max(last, localDay(stack.date));
    }
    return {first, first.daysTo(last) + 1};
}

bool DailyBarChartModel::holdsWholeValues() const
{
    return std::all_of(stacks.begin(), stacks.end(), [](const DailyStack &stack) {
        return std::all_of(stack.segments.begin(), stack.segments.end(),
                           [](const auto &segment) { return segment.value == std::floor(segment.value); });
    });
}

ValueAxis DailyBarChartModel::valueScale() const
{
    // The average seeds the maximum so that the dashed rule stays inside the axis even when it
    // exceeds every day's total.
    double maximum = showsAverageRule() ? *average : 0;
    for (const DailyStack &stack : stacks)
        maximum = std::max(maximum, stack.total());
    switch (format) {
    case ChartValueFormat::duration:
        return ValueAxis::fittingDuration(maximum);
    case ChartValueFormat::tokens:
    case ChartValueFormat::count:
        return ValueAxis::fittingWhole(maximum);
    case ChartValueFormat::credits:
        // Credits step in whole units only when every value is whole; one fractional value
        // switches to the general scale.
        return holdsWholeValues() ? ValueAxis::fittingWhole(maximum) : ValueAxis::fitting(maximum);
    case ChartValueFormat::currency:
        break;
    }
    return ValueAxis::fitting(maximum);
}

DailyBarChartModel DailyBarChartModel::tokensByDay(const QList<DailyTokenData> &data, bool isCompact)
{
    DailyBarChartModel model {DailyBarChartText::tr("Daily Tokens"), {}, {}, ChartValueFormat::tokens, std::nullopt, isCompact};
    // The series names must equal the segment names below, because colours are looked up by name.
    // Input takes the lighter amber.
    model.series = {{DailyBarChartText::tr("Input"), VisualColors::amber().withOpacity(0.45)}, {DailyBarChartText::tr("Output"), VisualColors::amber()}};
    for (const DailyTokenData &day : data)
        model.stacks.append({day.date, {{DailyBarChartText::tr("Input"), double(day.inputTokens)}, {DailyBarChartText::tr("Output"), double(day.outputTokens)}}, {}});
    return model;
}

DailyBarChartModel DailyBarChartModel::costByDay(const QList<DailyCostData> &data, bool isCompact)
{
    DailyBarChartModel model {DailyBarChartText::tr("Daily Cost"), {}, {{SharedVocabulary::cost(), VisualColors::amber()}}, ChartValueFormat::currency,
                              std::nullopt, isCompact};
    double sum = 0;
    for (const DailyCostData &day : data) {
        model.stacks.append({day.date, {{SharedVocabulary::cost(), day.costUsd}}, {}});
        sum += day.costUsd;
    }
    // The cost average divides by every day, including zero-cost days. An empty list leaves no
    // average, so no rule is drawn.
    if (!data.isEmpty())
        model.average = sum / double(data.size());
    return model;
}

DailyBarChartModel DailyBarChartModel::durationByDay(const QList<DailyActivityData> &data, bool isCompact,
                                                     const QLocale &locale)
{
    DailyBarChartModel model {DailyBarChartText::tr("Daily Coding Time"), {}, {{DailyBarChartText::tr("Coding Time"), VisualColors::emerald()}},
                              ChartValueFormat::duration, activeDayAverage(data), isCompact};
    for (const DailyActivityData &day : data) {
        const ReadoutRow sessions {DailyBarChartText::tr("Sessions"), formatGroupedInteger(day.sessionCount, locale), std::nullopt};
        model.stacks.append({day.date, {{DailyBarChartText::tr("Coding Time"), double(day.durationSeconds)}}, {sessions}});
    }
    return model;
}

DailyBarChartModel DailyBarChartModel::creditsByDay(const QList<DailyCreditData> &data, const QLocale &locale)
{
    DailyBarChartModel model {DailyBarChartText::tr("Daily Credits"), {}, {{DailyBarChartText::tr("Credits"), VisualColors::accent()}},
                              ChartValueFormat::credits, std::nullopt, false};
    for (const DailyCreditData &day : data) {
        const ReadoutRow calls {DailyBarChartText::tr("Calls"), formatGroupedInteger(day.calls, locale), std::nullopt};
        model.stacks.append({day.date, {{DailyBarChartText::tr("Credits"), day.credits}}, {calls}});
    }
    return model;
}

std::optional<double> DailyBarChartModel::activeDayAverage(const QList<DailyActivityData> &data)
{
    qint64 sum = 0;
    qint64 activeDays = 0;
    for (const DailyActivityData &day : data) {
        if (day.durationSeconds > 0) {
            // Held at the largest time: the service's durations once overflowed the sum.
            sum = addSaturated(sum, day.durationSeconds);
            ++activeDays;
        }
    }
    if (activeDays == 0)
        return std::nullopt;
    // Durations 3600, 0 and 1800 give 5400 / 2 = 2700 seconds.
    return double(sum) / double(activeDays);
}
