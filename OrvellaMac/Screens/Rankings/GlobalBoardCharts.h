#pragma once

#include "Stores/Rankings/RankingData.h"
#include "UI/Charts/DailyBarChartModel.h"

// The global board's daily charts: the series of one card stacked per UTC day, one segment per
// series in the card's order. Points whose date names no day are left out.
namespace GlobalBoardCharts {

DailyBarChartModel dailyModel(const QString &title, const std::vector<GlobalBoard::Series> &series);
// The legend name of a series: an agent's display name for its client type, else the key.
QString seriesName(const QString &key);

} // namespace GlobalBoardCharts
