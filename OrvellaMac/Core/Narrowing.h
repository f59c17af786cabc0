#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

// Checked narrowing of integers: an out-of-range value gives no value, never a wrapped one.
template<std::integral To, std::integral From>
constexpr std::optional<To> narrowChecked(From value) noexcept
{
    if (!std::in_range<To>(value))
        return std::nullopt;
    return static_cast<To>(value);
}

// The sum of two integers, held at the nearest end of T's range instead of overflowing: for
// totals added up from counts that the service sends.
template<std::integral T>
constexpr T addSaturated(T a, T b) noexcept
{
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    if constexpr (std::is_signed_v<T>)
        return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    else
        return std::numeric_limits<T>::max();
}

// The number a translated text shows through "%n": Qt takes an int, and leaves "%n" unfilled
// for a negative one ("%n characters"). A count is held within 0...INT_MAX instead of wrapping
// ("0 characters" for 2^32). Call it without template arguments: lupdate would read a call
// with them as something other than the text's count.
template<std::integral T>
constexpr int countShown(T count) noexcept
{
    if (std::cmp_less(count, 0))
        return 0;
    if (std::cmp_greater(count, std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(count);
}
