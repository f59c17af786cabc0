/*
 * Converts categories to and from their raw text through one table indexed by the enum's value, so
 * the table's order must follow the enum's order and size.
 */
#include "TimelineCategory.h"

namespace {

constexpr std::array<const char *, 5> categoryRawValues{"prompts", "tools", "api", "errors", "system"};

} // namespace

QString rawValue(TimelineCategory category)
{
    return QString::fromLatin1(categoryRawValues[static_cast<std::size_t>(category)]);
}

std::optional<TimelineCategory> timelineCategoryFromRawValue(const QString &text)
{
    for (TimelineCategory category : allTimelineCategories) {
        if (text == QLatin1StringView(categoryRawValues[static_cast<std::size_t>(category)]))
            return category;
    }
    return std::nullopt;
}
