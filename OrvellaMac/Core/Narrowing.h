#pragma once

#include <concepts>
#include <optional>
#include <utility>

// Checked narrowing of integers: an out-of-range value gives no value, never a wrapped one.
template<std::integral To, std::integral From>
constexpr std::optional<To> narrowChecked(From value) noexcept
{
    if (!std::in_range<To>(value))
        return std::nullopt;
    return static_cast<To>(value);
}
