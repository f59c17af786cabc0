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
