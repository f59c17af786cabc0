#pragma once

#include <QJsonValue>

#include <cmath>
#include <optional>

// A JSON number read as a whole integer, checked before any conversion: none when the value is
// no number, is not finite, has a fraction, or lies outside the range in which a double holds
// every integer exactly (±2^53). Converting such a double to an integer unchecked is undefined.
inline std::optional<qint64> jsonWholeNumber(const QJsonValue &value)
{
    constexpr double exactLimit = 9007199254740992.0; // 2^53
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number > exactLimit || number < -exactLimit || std::trunc(number) != number)
        return std::nullopt;
    return static_cast<qint64>(number);
}
