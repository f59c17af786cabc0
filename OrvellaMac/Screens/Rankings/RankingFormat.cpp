/*
 * Turns ranking values and board shapes into display text shared by the podium, the table and the
 * inspector. formatRankingValue sends cost straight to the cents formatter. Every other metric
 * first passes through wholeNumber, which yields none for unusable values so the text becomes a
 * dash, and then through that metric's formatter. columns and columnTitle decide whether a board
 * is a team board from its first row alone.
 */
#include "RankingFormat.h"

#include "Core/JsonNumber.h"

#include "UI/Formatters.h"
#include "UI/SharedVocabulary.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace RankingFormat {

namespace {
// Texts in the "RankingFormat" context.
struct RankingFormatTr
{
    // Gives these free functions a tr() that looks texts up in the "RankingFormat" context.
    Q_DECLARE_TR_FUNCTIONS(RankingFormat)
};
} // namespace

std::optional<qint64> wholeNumber(double value)
{
    return integerChecked<qint64>(value);
}

QString moneyText(double usd)
{
    return formatCostCentsUSD(usd);
}

QString formatRankingValue(RankingMetric metric, double value, const QLocale &locale)
{
    // Cost is handled before wholeNumber so its cents survive: 0.42 would otherwise become 0.
    if (metric == RankingMetric::cost)
        return moneyText(value);
    const std::optional<qint64> whole = wholeNumber(value);
    if (!whole)
        return QStringLiteral("—");
    switch (metric) {
    case RankingMetric::commands: return formatGroupedInteger(*whole, locale);
    case RankingMetric::duration: return formatCompactDuration(*whole);
    case RankingMetric::tokens:
    case RankingMetric::aiUsage: return formatCompactCount(*whole);
    // Cost is listed here only to cover every enumerator, since it already returned above. The
    // final return covers a value outside the enumeration.
    case RankingMetric::cost: break;
    }
    return {};
}

QString valueTitle(RankingMetric metric)
{
    switch (metric) {
    case RankingMetric::commands: return RankingFormatTr::tr("Commands");
    case RankingMetric::duration: return RankingFormatTr::tr("Time");
    case RankingMetric::tokens:
    case RankingMetric::aiUsage: return SharedVocabulary::tokens();
    case RankingMetric::cost: return SharedVocabulary::cost();
    }
    return {};
}

std::vector<Column> columns(const RankingBoard &board)
{
    // Only the first row decides whether a board is a team board, so an empty board gets the user
    // columns.
    const bool teams = !board.rows.empty() && board.rows.front().isTeam();
    std::vector<Column> result{Column::rank, Column::subject};
    // Worked case: a team AI-usage board gets rank, subject, members, value and cost, while a user
    // commands board gets rank, subject and value.
    if (teams)
        result.push_back(Column::members);
    result.push_back(Column::value);
    if (board.metric == RankingMetric::aiUsage)
        result.push_back(Column::cost);
    return result;
}

QString columnTitle(const RankingBoard &board, Column column)
{
    switch (column) {
    case Column::rank: return RankingFormatTr::tr("Rank");
    case Column::subject: return !board.rows.empty() && board.rows.front().isTeam() ? RankingFormatTr::tr("Team") : RankingFormatTr::tr("User");
    case Column::members: return RankingFormatTr::tr("Members");
    case Column::value: return valueTitle(board.metric);
    case Column::cost: return SharedVocabulary::cost();
    }
    return {};
}

std::vector<InspectorMetric> teamMetrics(const RankingRow &row, RankingMetric metric, const QLocale &locale)
{
    // The rank reads as "#" plus the number, for example "#3". The member count uses the locale's
    // digit grouping.
    std::vector<InspectorMetric> metrics{
        {RankingFormatTr::tr("Rank"), QStringLiteral("#") + QString::number(row.rank)},
        {RankingFormatTr::tr("Members"), formatGroupedInteger(row.memberCount(), locale)},
    };
    switch (metric) {
    case RankingMetric::commands:
    case RankingMetric::duration:
    case RankingMetric::tokens:
        metrics.push_back({valueTitle(metric), formatRankingValue(metric, row.value, locale)});
        break;
    case RankingMetric::cost:
        metrics.push_back({SharedVocabulary::cost(), moneyText(row.value)});
        break;
    case RankingMetric::aiUsage:
        // For AI usage the third entry is the row's separate cost, 0 when it has none, rather than
        // its token value. The inspector shows the tokens in a section of their own.
        metrics.push_back({SharedVocabulary::cost(), moneyText(row.cost.value_or(0))});
        break;
    }
    return metrics;
}

} // namespace RankingFormat
