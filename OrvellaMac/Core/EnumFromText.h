#pragma once

#include <QString>

#include <optional>
#include <ranges>

// Reads an enumeration back from the text it is written as: the member of `all` whose
// `textOf` is `text`, or none when no member is written that way.
template<std::ranges::input_range Range, typename TextOf>
std::optional<std::ranges::range_value_t<Range>> enumFromText(const Range &all, TextOf textOf, const QString &text)
{
    for (const auto &value : all) {
        if (textOf(value) == text)
            return value;
    }
    return std::nullopt;
}
