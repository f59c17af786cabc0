#pragma once

#include <QString>
#include <QUrl>

#include <array>
#include <optional>

// The ranking boards, in the order the ranking screen offers them. The raw value is the case
// name; the slug is the last segment of the board's page on the web site.
enum class RankingCategory {
    commands, time, tokens, cost, aiUsage, teamAiUsage, teamTime, teamTokens, teamCost, global
};

namespace RankingCategories {

inline constexpr std::array<RankingCategory, 10> all{
    RankingCategory::commands,    RankingCategory::time,     RankingCategory::tokens,
    RankingCategory::cost,        RankingCategory::aiUsage,  RankingCategory::teamAiUsage,
    RankingCategory::teamTime,    RankingCategory::teamTokens, RankingCategory::teamCost,
    RankingCategory::global};

QString rawValue(RankingCategory category);
QString slug(RankingCategory category);
std::optional<RankingCategory> fromSlug(const QString &slug);
// <site>/ranking/<slug>
QUrl webURL(RankingCategory category);

} // namespace RankingCategories
