/*
 * Builds the accessible description of a daily series. Each point becomes a day label with its
 * value formatted in the series' format, and `spokenSummary` joins those into a single sentence.
 */
#include "UI/Charts/DailySeriesDescriptor.h"

#include "UI/Formatters.h"

#include <QCoreApplication>

#include <algorithm>

DailySeriesDescriptor::Description DailySeriesDescriptor::makeChartDescriptor(const QLocale &locale) const
{
    Description description;
    description.title = title;
    description.categoryTitle = QCoreApplication::translate("DailySeriesDescriptor", "Day");
    description.valueTitle = valueTitle;
    description.seriesName = valueTitle;
    double maximum = 0;
    for (const Point &point : points) {
        // One label serves both as the category and as the point's day, so the two always match.
        const QString day = formatDateSkeleton(point.date, "MMMd", locale);
        description.categories.append(day);
        description.points.append({day, point.value, ChartValues::format(format, point.value, locale)});
        maximum = std::max(maximum, point.value);
    }
    // The range never tops out below 1, so an empty series or one whose values are all small, such
    // as a maximum of 0.4, still spans 0 to 1.
    description.rangeUpper = maximum <= 1 ? 1 : maximum;
    return description;
}

QString DailySeriesDescriptor::spokenSummary(const Description &description)
{
    QStringList parts;
    for (const DataPoint &point : description.points)
        parts.append(point.day + QStringLiteral(": ") + point.spokenValue);
    // This reads as the title, a full stop, then entries of the form "day: value" separated by
    // commas.
    return description.title + QStringLiteral(". ") + parts.join(QStringLiteral(", "));
}
