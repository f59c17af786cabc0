#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The five groups under which timeline events are counted, filtered and offered as chips.
enum class TimelineCategory : std::uint8_t { Prompts, Tools, Api, Errors, System };

inline constexpr std::array<TimelineCategory, 5> allTimelineCategories{
    TimelineCategory::Prompts, TimelineCategory::Tools, TimelineCategory::Api,
    TimelineCategory::Errors, TimelineCategory::System,
};

// "prompts", "tools", "api", "errors", "system".
QString rawValue(TimelineCategory category);
// The category whose raw value is exactly this text (case-sensitive, nothing trimmed).
std::optional<TimelineCategory> timelineCategoryFromRawValue(const QString &text);

// A set of categories as one small value: each timeline store keeps its own copy.
class TimelineCategorySet
{
public:
    constexpr TimelineCategorySet() = default;
    constexpr TimelineCategorySet(std::initializer_list<TimelineCategory> categories)
    {
        for (TimelineCategory category : categories)
            insert(category);
    }

    // Every category but System, as a new timeline shows them.
    static constexpr TimelineCategorySet defaultEnabled()
    {
        return {TimelineCategory::Prompts, TimelineCategory::Tools, TimelineCategory::Api, TimelineCategory::Errors};
    }

    constexpr bool contains(TimelineCategory category) const { return (m_bits & bit(category)) != 0; }
    constexpr void insert(TimelineCategory category) { m_bits |= bit(category); }
    constexpr void remove(TimelineCategory category) { m_bits &= static_cast<std::uint8_t>(~bit(category)); }
    constexpr int size() const
    {
        int n = 0;
        for (TimelineCategory category : allTimelineCategories)
            n += contains(category) ? 1 : 0;
        return n;
    }
    constexpr bool isEmpty() const { return m_bits == 0; }

    constexpr bool operator==(const TimelineCategorySet &) const = default;

private:
    static constexpr std::uint8_t bit(TimelineCategory category)
    {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(category));
    }

    std::uint8_t m_bits = 0;
};
