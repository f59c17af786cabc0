/*
 * Maps each ranking category to two strings: the raw value that names it in code and storage, and
 * the slug used in the website's ranking paths. fromSlug reverses the slug mapping by trying each
 * category in turn. webURL appends "ranking/" plus the slug to the site's base URL.
 */
#include "RankingCategory.h"

#include "App/Links/WebLinks.h"

namespace RankingCategories {

QString rawValue(RankingCategory category)
{
    switch (category) {
    case RankingCategory::commands: return QStringLiteral("commands");
    case RankingCategory::time: return QStringLiteral("time");
    case RankingCategory::tokens: return QStringLiteral("tokens");
    case RankingCategory::cost: return QStringLiteral("cost");
    case RankingCategory::aiUsage: return QStringLiteral("aiUsage");
    case RankingCategory::teamAiUsage: return QStringLiteral("teamAiUsage");
    case RankingCategory::teamTime: return QStringLiteral("teamTime");
    case RankingCategory::teamTokens: return QStringLiteral("teamTokens");
    case RankingCategory::teamCost: return QStringLiteral("teamCost");
    case RankingCategory::global: return QStringLiteral("global");
    }
    return {};
}

// For most categories the slug differs from the raw value. For example, time becomes "cc-time" and
// teamAiUsage becomes "team-ai-usage". Both switches must cover every category, or the fallback
// returns an empty string.
QString slug(RankingCategory category)
{
    switch (category) {
    case RankingCategory::commands: return QStringLiteral("commands");
    case RankingCategory::time: return QStringLiteral("cc-time");
    case RankingCategory::tokens: return QStringLiteral("cc-tokens");
    case RankingCategory::cost: return QStringLiteral("cc-cost");
    case RankingCategory::aiUsage: return QStringLiteral("ai-usage");
    case RankingCategory::teamAiUsage: return QStringLiteral("team-ai-usage");
    case RankingCategory::teamTime: return QStringLiteral("team-time");
    case RankingCategory::teamTokens: return QStringLiteral("team-tokens");
    case RankingCategory::teamCost: return QStringLiteral("team-cost");
    case RankingCategory::global: return QStringLiteral("global");
    }
    return {};
}

std::optional<RankingCategory> fromSlug(const QString &text)
{
    // This matches slugs, not raw values: "time" finds nothing while "cc-time" finds time. Text
    // that matches no slug gives nullopt.
    for (RankingCategory category : all) {
        if (slug(category) == text)
            return category;
    }
    return std::nullopt;
}

QUrl webURL(RankingCategory category)
{
    // For example, cost gives the base URL with "ranking/cc-cost" appended.
    return WebLinks::appendingPath(WebLinks::webSiteBaseURL(), QStringLiteral("ranking/") + slug(category));
}

} // namespace RankingCategories
