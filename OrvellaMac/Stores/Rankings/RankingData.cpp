/*
 * Gives the ranking models their derived values: the login or member count of a row's user or team
 * kind, a board's id from its agent, a global point's day, and the boards and emptiness of a
 * loaded ranking. RankingData::boards turns whichever alternative was loaded into the boards to
 * draw. It takes the metric from the category only where the alternative does not fix one itself.
 */
#include "RankingData.h"

#include <algorithm>

QString RankingRow::login() const
{
    // get_if gives null for a team row, which therefore returns an empty login.
    const auto *user = std::get_if<User>(&kind);
    return user ? user->login : QString();
}

qint64 RankingRow::memberCount() const
{
    const auto *team = std::get_if<Team>(&kind);
    return team ? team->memberCount : 0;
}

QString RankingBoard::id() const
{
    if (!agent)
        return QStringLiteral("all");
    return *agent == AgentBrand::claude ? QStringLiteral("claude") : QStringLiteral("codex");
}

QDate GlobalBoard::Point::day() const
{
    // Only the first ten characters are parsed, so any trailing time part is ignored. Text that
    // does not start with an ISO date gives an invalid QDate.
    return QDate::fromString(date.left(10), Qt::ISODate);
}

std::vector<RankingBoard> RankingData::boards(RankingCategory category) const
{
    const RankingMetric categoryMetric = RankingCategories::metric(category);
    auto single = [](RankingMetric metric, const std::vector<RankingRow> &rows) {
        return std::vector<RankingBoard>{RankingBoard{std::nullopt, metric, rows}};
    };
    // The command and AI-usage alternatives fix their own metric. The CC and team alternatives
    // take the metric of the shown category.
    if (const auto *commands = std::get_if<CommandRanking>(&value))
        return single(RankingMetric::commands, commands->rows);
    if (const auto *cc = std::get_if<CCRanking>(&value))
        return single(categoryMetric, cc->rows);
    if (const auto *dual = std::get_if<CCDualRanking>(&value)) {
        // The AgentBrand::claude board comes before the AgentBrand::codex board, and both share
        // the category's metric.
        return {RankingBoard{AgentBrand::claude, categoryMetric, dual->claudeCode},
                RankingBoard{AgentBrand::codex, categoryMetric, dual->codex}};
    }
    if (const auto *ai = std::get_if<AIUsageRanking>(&value))
        return single(RankingMetric::aiUsage, ai->rows);
    if (const auto *team = std::get_if<TeamRanking>(&value))
        return single(categoryMetric, team->rows);
    if (const auto *teamAi = std::get_if<TeamAIUsageRanking>(&value))
        return single(RankingMetric::aiUsage, teamAi->rows);
    // Reached only when the global board is loaded.
    return {};
}

bool RankingData::isEmpty() const
{
    if (const GlobalBoard *global = globalBoard())
        return global->commands.empty() && global->models.empty() && global->agents.empty() && global->words.empty();
    // The metric does not matter here: any category gives the same rows.
    const std::vector<RankingBoard> all = boards(RankingCategory::commands);
    return std::all_of(all.begin(), all.end(), [](const RankingBoard &board) { return board.rows.empty(); });
}
