/*
 * Maps each ranking category to the strings and groupings that the ranking screen and the web
 * links use: its case name, its web slug, its scope section, the metric its values are written in,
 * and its label. forSection moves between scopes by pairing each personal category with its team
 * counterpart where one exists. chipCategories picks the chips shown beside a board. Every switch
 * covers each declared case, so the returns after the switches are reached only for values outside
 * the enum.
 */
#include "RankingCategory.h"

#include "Core/EnumFromText.h"
#include "Core/ServiceConfiguration.h"

#include <QCoreApplication>

namespace RankingCategories {

QString rawValue(RankingCategory category)
{
    switch (category) {
    // Raw values are the camelCase case names, unlike the hyphenated slugs below.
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

QString slug(RankingCategory category)
{
    switch (category) {
    case RankingCategory::commands: return QStringLiteral("commands");
    // Slugs differ from the raw values: time, tokens and cost carry a "cc-" prefix, and the team
    // boards are hyphenated.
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
    // The lookup matches slugs only, so "team-time" gives teamTime while the raw value "teamTime"
    // gives none.
    return enumFromText(all, slug, text);
}

QUrl webURL(RankingCategory category)
{
    // For example, teamCost appends "ranking/team-cost" to the web base URL.
    return ServiceConfiguration::appendingPath(ServiceConfiguration::webBaseUrl(),
                                               QString(QStringLiteral("ranking/") + slug(category)));
}

RankingSection section(RankingCategory category)
{
    switch (category) {
    case RankingCategory::commands:
    case RankingCategory::time:
    case RankingCategory::tokens:
    case RankingCategory::cost:
    case RankingCategory::aiUsage:
        return RankingSection::personal;
    case RankingCategory::teamAiUsage:
    case RankingCategory::teamTime:
    case RankingCategory::teamTokens:
    case RankingCategory::teamCost:
        return RankingSection::team;
    case RankingCategory::global:
        return RankingSection::global;
    }
    return RankingSection::personal;
}

RankingMetric metric(RankingCategory category)
{
    switch (category) {
    case RankingCategory::commands: return RankingMetric::commands;
    case RankingCategory::time:
    case RankingCategory::teamTime: return RankingMetric::duration;
    case RankingCategory::tokens:
    case RankingCategory::teamTokens:
    // The global board's values are written as tokens.
    case RankingCategory::global: return RankingMetric::tokens;
    case RankingCategory::cost:
    case RankingCategory::teamCost: return RankingMetric::cost;
    case RankingCategory::aiUsage:
    case RankingCategory::teamAiUsage: return RankingMetric::aiUsage;
    }
    return RankingMetric::commands;
}

RankingCategory forSection(RankingSection target, RankingCategory current)
{
    // A category already in the target scope is kept as it is.
    if (section(current) == target)
        return current;
    switch (target) {
    case RankingSection::personal:
        switch (current) {
        case RankingCategory::teamTime: return RankingCategory::time;
        case RankingCategory::teamTokens: return RankingCategory::tokens;
        case RankingCategory::teamCost: return RankingCategory::cost;
        // Categories without a personal counterpart, namely teamAiUsage and global, map to
        // aiUsage. teamCost, for example, maps to cost.
        default: return RankingCategory::aiUsage;
        }
    case RankingSection::team:
        switch (current) {
        case RankingCategory::time: return RankingCategory::teamTime;
        case RankingCategory::tokens: return RankingCategory::teamTokens;
        case RankingCategory::cost: return RankingCategory::teamCost;
        // commands and aiUsage have no team counterpart of their own, and global has none either,
        // so these map to teamAiUsage.
        default: return RankingCategory::teamAiUsage;
        }
    case RankingSection::global:
        return RankingCategory::global;
    }
    return current;
}

QString label(RankingCategory category)
{
    switch (category) {
    case RankingCategory::aiUsage:
    // Each personal and team pair shares one label, so the chips read the same in both scopes.
    case RankingCategory::teamAiUsage: return QCoreApplication::translate("RankingCategory", "AI Usage");
    case RankingCategory::commands: return QCoreApplication::translate("RankingCategory", "Commands");
    case RankingCategory::time:
    case RankingCategory::teamTime: return QCoreApplication::translate("RankingCategory", "Time");
    case RankingCategory::tokens:
    case RankingCategory::teamTokens: return QCoreApplication::translate("RankingCategory", "Tokens");
    case RankingCategory::cost:
    case RankingCategory::teamCost: return QCoreApplication::translate("RankingCategory", "Cost");
    case RankingCategory::global: return QCoreApplication::translate("RankingCategory", "Global");
    }
    return {};
}

QString sectionTitle(RankingSection section)
{
    switch (section) {
    case RankingSection::personal: return QCoreApplication::translate("RankingCategory", "Personal");
    case RankingSection::team: return QCoreApplication::translate("RankingCategory", "Team");
    case RankingSection::global: return QCoreApplication::translate("RankingCategory", "Global");
    }
    return {};
}

std::vector<RankingCategory> chipCategories(RankingCategory category)
{
    // This depends on the declaration order. commands to aiUsage are 0 to 4 and get the personal
    // list, while teamAiUsage (5) and everything after it, global included, get the team list.
    if (static_cast<int>(category) < static_cast<int>(RankingCategory::teamAiUsage)) {
        // The personal chips begin with aiUsage, not in enum order.
        return {RankingCategory::aiUsage, RankingCategory::commands, RankingCategory::time, RankingCategory::tokens,
                RankingCategory::cost};
    }
    return {RankingCategory::teamAiUsage, RankingCategory::teamTime, RankingCategory::teamTokens,
            RankingCategory::teamCost};
}

} // namespace RankingCategories
