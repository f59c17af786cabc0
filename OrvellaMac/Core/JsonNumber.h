#pragma once

#include <QJsonValue>

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace JsonNumberDetail {

// The ends of To's range as doubles, both exact: the lowest value is zero or minus a power of
// two, and one past the highest is a power of two (max / 2 + 1 is one, so doubling it is exact
// where double(max) + 1 would already have been rounded).
template<std::integral To>
constexpr double lowest = double(std::numeric_limits<To>::min());
template<std::integral To>
constexpr double pastHighest = 2.0 * double(std::numeric_limits<To>::max() / 2 + 1);

} // namespace JsonNumberDetail

// A number from the service as an integer of type To, its fraction dropped: none when it is not
// finite or its whole part lies outside To's range. Converting such a double unchecked is
// undefined, so every double that becomes an integer goes through here or integerClamped().
template<std::integral To>
std::optional<To> integerChecked(double number) noexcept
{
    if (!std::isfinite(number))
        return std::nullopt;
    const double whole = std::trunc(number);
    if (whole < JsonNumberDetail::lowest<To> || whole >= JsonNumberDetail::pastHighest<To>)
        return std::nullopt;
    return static_cast<To>(whole);
}

// The same for a field that shows a count or an amount: a number beyond To's range gives the
// nearest end of it, and NaN gives zero.
template<std::integral To>
To integerClamped(double number) noexcept
{
    if (std::isnan(number))
        return 0;
    if (const std::optional<To> whole = integerChecked<To>(number))
        return *whole;
    return number < 0 ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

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
    return integerChecked<qint64>(number);
}
