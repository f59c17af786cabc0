#pragma once

#include <QString>
#include <QUrl>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// The ranking boards, in the order the ranking screen offers them. The raw value is the case
// name; the slug is the last segment of the board's page on the web site.
enum class RankingCategory {
    commands, time, tokens, cost, aiUsage, teamAiUsage, teamTime, teamTokens, teamCost, global
};

// The scope picker of the ranking screen: whose boards are shown.
enum class RankingSection { personal, team, global };

// How a board's values are written: a command count, seconds, tokens, US dollars, or tokens
// with a cost beside them.
enum class RankingMetric { commands, duration, tokens, cost, aiUsage };

namespace RankingCategories {

inline constexpr std::array<RankingCategory, 10> all{
    RankingCategory::commands,    RankingCategory::time,     RankingCategory::tokens,
    RankingCategory::cost,        RankingCategory::aiUsage,  RankingCategory::teamAiUsage,
    RankingCategory::teamTime,    RankingCategory::teamTokens, RankingCategory::teamCost,
    RankingCategory::global};

inline constexpr std::array<RankingSection, 3> allSections{
    RankingSection::personal, RankingSection::team, RankingSection::global};

QString rawValue(RankingCategory category);
QString slug(RankingCategory category);
std::optional<RankingCategory> fromSlug(const QString &slug);
// <site>/ranking/<slug>
QUrl webURL(RankingCategory category);

RankingSection section(RankingCategory category);
RankingMetric metric(RankingCategory category);
// The category to show when the user picks `section` while `current` is shown: `current` when
// it already belongs there, else its counterpart in that scope.
RankingCategory forSection(RankingSection section, RankingCategory current);

// "AI Usage", "Commands", "Time", "Tokens", "Cost" or "Global".
QString label(RankingCategory category);
// "Personal", "Team" or "Global".
QString sectionTitle(RankingSection section);
// The chips offered beside `category`: the personal list for the categories before
// teamAiUsage, the team list otherwise (the screen shows none for the global board).
std::vector<RankingCategory> chipCategories(RankingCategory category);

} // namespace RankingCategories
