#pragma once

#include "Stores/Rankings/RankingData.h"

#include "UI/InspectorPane.h"
#include "UI/VisualColors.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// How the ranking screen writes a board's values and which columns a board's table has.
// Pure functions shared by the podium, the table and the inspector.
namespace RankingFormat {

// commands: grouped digits; duration: compact duration; tokens, AI usage: compact count;
// cost: "<$0.01" above zero and below a cent, else "$%.2f". A value that is not finite or does
// not fit 64 bits shows "—".
QString formatRankingValue(RankingMetric metric, double value, const QLocale &locale = QLocale());
// "Commands", "Time", "Tokens", "Cost", or "Tokens" for AI usage.
QString valueTitle(RankingMetric metric);
// "<$0.01" above zero and below a cent, else "$%.2f".
QString moneyText(double usd);
// The value truncated toward zero, or none when it is not finite or out of 64-bit range.
std::optional<qint64> wholeNumber(double value);

enum class Column { rank, subject, members, value, cost };
// Rank, User or Team, Members (team boards), the metric's values, Cost (AI-usage boards).
std::vector<Column> columns(const RankingBoard &board);
QString columnTitle(const RankingBoard &board, Column column);

// The inspector's metrics for a team row: rank, members and the metric's own entry.
std::vector<InspectorMetric> teamMetrics(const RankingRow &row, RankingMetric metric,
                                         const QLocale &locale = QLocale());

} // namespace RankingFormat
