#include "GlobalBoardCharts.h"

#include "UI/AgentBrand.h"

#include <map>

namespace GlobalBoardCharts {

namespace {

DualColor colorFor(const QString &key, qsizetype index)
{
    if (const std::optional<AgentBrand> brand = AgentBrands::fromClientType(key))
        return AgentBrands::color(*brand);
    // Eight distinct colours: a card's eight commands each get their own.
    return {categoricalPaletteColor(index, true), categoricalPaletteColor(index, false)};
}

} // namespace

QString seriesName(const QString &key)
{
    if (const std::optional<AgentBrand> brand = AgentBrands::fromClientType(key))
        return AgentBrands::displayName(*brand);
    return key;
}

DailyBarChartModel dailyModel(const QString &title, const std::vector<GlobalBoard::Series> &series)
{
    DailyBarChartModel model;
    model.title = title;
    model.format = ChartValueFormat::count;
    // Days in calendar order; each day's segments in the order of the series.
    std::map<QDate, DailyStack> days;
    for (qsizetype index = 0; index < qsizetype(series.size()); ++index) {
        const GlobalBoard::Series &each = series[size_t(index)];
        const QString name = seriesName(each.key);
        model.series.append(ChartSeries{name, colorFor(each.key, index)});
        for (const GlobalBoard::Point &point : each.points) {
            const QDate day = point.day();
            if (!day.isValid())
                continue;
            DailyStack &stack = days[day];
            // The chart groups stacks by their local calendar day: the UTC day's date at local
            // midnight keeps its name in every time zone.
            stack.date = day.startOfDay();
            stack.segments.append(DailyStack::Segment{name, point.value});
        }
    }
    for (auto &[day, stack] : days)
        model.stacks.append(std::move(stack));
    return model;
}

} // namespace GlobalBoardCharts
