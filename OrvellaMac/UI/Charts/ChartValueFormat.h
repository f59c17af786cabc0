#pragma once

#include "UI/VisualColors.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

// How a chart writes its values: a full form for readouts, legends and spoken values, and a
// shorter form for axis ticks.
enum class ChartValueFormat : std::uint8_t { tokens, currency, duration, count, credits };

namespace ChartValues {

QString format(ChartValueFormat kind, double value, const QLocale &locale = QLocale());
QString axisLabel(ChartValueFormat kind, double value, const QLocale &locale = QLocale());
// A value truncated toward zero. Not-a-number reads as 0 and values beyond the 64-bit range
// as its ends, so a broken value shows as a number instead of undefined behaviour.
qint64 wholeNumber(double value);

} // namespace ChartValues

// A legend entry: a series name and the colour of its marks.
struct ChartSeries
{
    QString name;
    DualColor color;

    bool operator==(const ChartSeries &) const = default;
};

// One line of a readout: a label, a formatted value and an optional leading dot colour.
struct ReadoutRow
{
    QString label;
    QString value;
    std::optional<DualColor> color;

    bool operator==(const ReadoutRow &) const = default;
};

// The card shown over a hovered mark: a title and its rows in order.
struct ChartReadoutData
{
    QString title;
    QList<ReadoutRow> rows;

    bool operator==(const ChartReadoutData &) const = default;
};
