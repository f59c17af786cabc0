/*
 * Writes chart values by kind, in a full form and a shorter axis form that differs for counts,
 * currency, durations and credits. Both pass integral kinds through wholeNumber before formatting.
 */
#include "UI/Charts/ChartValueFormat.h"

#include "Core/JsonNumber.h"

#include "UI/Formatters.h"

#include <cmath>
#include <limits>

namespace ChartValues {

qint64 wholeNumber(double value)
{
    return integerClamped<qint64>(value);
}

QString format(ChartValueFormat kind, double value, const QLocale &locale)
{
    switch (kind) {
    case ChartValueFormat::tokens:
        return formatCompactCount(wholeNumber(value));
    case ChartValueFormat::currency:
        return formatCostCentsUSD(value);
    case ChartValueFormat::duration:
        return formatCompactDuration(wholeNumber(value));
    case ChartValueFormat::count:
        return formatGroupedInteger(wholeNumber(value), locale);
    case ChartValueFormat::credits:
        return formatDecimal(value, 2, locale);
    }
    // Reached only for a value outside the enum's named members, which gets an empty string.
    return {};
}

QString axisLabel(ChartValueFormat kind, double value, const QLocale &locale)
{
    switch (kind) {
    case ChartValueFormat::tokens:
    case ChartValueFormat::count:
        // On the axis, counts share the compact form of tokens instead of grouped digits.
        return formatCompactCount(wholeNumber(value));
    case ChartValueFormat::currency:
        // Whole amounts drop to a dollar sign and the bare integer, so 25.0 reads "$25" and 1200.0
        // reads "$1200" with no grouping; any fraction falls back to the full currency form.
        if (value == std::round(value))
            return QStringLiteral("$") + QString::number(wholeNumber(value));
        return formatCostCentsUSD(value);
    case ChartValueFormat::duration:
        return formatDurationDecimalHours(wholeNumber(value));
    case ChartValueFormat::credits:
        // Credits keep one decimal on the axis against two in the full form.
        return formatDecimal(value, 1, locale);
    }
    return {};
}

} // namespace ChartValues
