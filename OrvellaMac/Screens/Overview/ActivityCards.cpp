/*
 * Builds the overview's activity cards from API query data: a column with a stat grid, per-day
 * charts and, for coding activity, editor and language breakdowns. Each section is a DashboardCard
 * with a title-only header, and its texts are translated in the ActivityCards context. Day keys
 * are parsed into day starts; entries whose key does not parse are left out of the charts.
 */
#include "ActivityCards.h"

#include "Core/JsonNumber.h"
#include "Core/Narrowing.h"

#include "UI/Charts/DailyBarChart.h"
#include "UI/DashboardCard.h"
#include "UI/DurationBarRows.h"
#include "UI/Badges.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/ClampedLabel.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/StatGridCard.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace ActivityCards {

namespace {

// Texts in the "ActivityCards" context.
struct ActivityCardsTr
{
    // Gives this namespace's code tr() in the ActivityCards translation context.
    Q_DECLARE_TR_FUNCTIONS(ActivityCards)
};

QWidget *card(const QString &title, QWidget *content)
{
    return new DashboardCard(DashboardCard::Header{title, std::nullopt, std::nullopt, SectionHeader::Style::Title, nullptr},
                             content);
}

// Works for any list whose entries offer name, durationSeconds and percentage. A percentage of 25
// becomes a bar fraction of 0.25, drawn in the light accent blue.
template<typename List>
QWidget *breakdown(const List &entries, QWidget *parent)
{
    std::vector<DurationBarItem> items;
    for (const auto &entry : entries) {
        items.push_back(DurationBarItem{entry.name(), entry.name(), formatCompactDuration(entry.durationSeconds()),
                                        entry.percentage() / 100.0, std::nullopt});
    }
    return new DurationBarRows(items, 120, 6, Palette::accentBlue.resolved(Appearance::Light), parent);
}

} // namespace

std::optional<QDateTime> dayStart(const QString &key)
{
    // nullopt for an unparsable key; both card builders skip such entries.
    return parseDayDate(key);
}

QWidget *codingActivityCard(const CodingActivityData &data, QWidget *parent)
{
    const auto stats = data.fetchUser().activity().rangeStats();
    auto *column = new QWidget(parent);
    column->setObjectName(QStringLiteral("codingActivityCards"));
    auto *layout = Layouts::column(column, 16);
    layout->addWidget(new StatGridCard(
        {StatGridItem{ActivityCardsTr::tr("Coding Time"), formatCompactDuration(stats.totalDurationSeconds()), {}, {}, {}},
         StatGridItem{ActivityCardsTr::tr("Sessions"), formatGroupedInteger(stats.totalSessions()), {}, {}, {}},
         StatGridItem{ActivityCardsTr::tr("Average Session"), formatCompactDuration(stats.averageSessionDurationSeconds()), {}, {}, {}},
         StatGridItem{ActivityCardsTr::tr("Focus Score"), formatDecimal(stats.codingActivityDetail().focusScore(), 1), {}, {}, {}},
         StatGridItem{ActivityCardsTr::tr("Peak Window"), stats.peakProductivityWindow().isEmpty() ? QStringLiteral("—")
                                                                                 : stats.peakProductivityWindow(), {}, {}, {}},
         StatGridItem{ActivityCardsTr::tr("Project Switches"), formatGroupedInteger(stats.projectSwitchCount()), {}, {}, {}},
         StatGridItem{ActivityCardsTr::tr("Heartbeats"), formatGroupedInteger(stats.codingActivities().totalHeartbeats()), {}, {}, {}},
         StatGridItem{ActivityCardsTr::tr("Writes"), formatGroupedInteger(stats.codingActivities().totalWrites()), {}, {}, {}}},
        180, column));

    // The service's durations are summed held at the ends of the range: a day of many huge
    // entries once wrapped round to a negative time.
    QHash<QDate, qint64> perDay;
    for (const auto &entry : stats.dailyProjectDurations()) {
        if (const std::optional<QDateTime> day = dayStart(entry.date())) {
            // Entries sharing a day add up into one bar, for example 3600 and 1800 seconds give
            // 5400.
            qint64 &total = perDay[day->date()];
            total = addSaturated(total, entry.durationSeconds());
        }
    }
    QList<DailyActivityData> days;
    // One bar per day, each with a fresh random id.
    for (auto it = perDay.cbegin(); it != perDay.cend(); ++it)
        days.append(DailyActivityData{QUuid::createUuid(), it.key().startOfDay(), it.value(), 0});
    // QHash iteration order is arbitrary, so bars are sorted by date before charting.
    std::sort(days.begin(), days.end(), [](const auto &a, const auto &b) { return a.date < b.date; });
    layout->addWidget(card(ActivityCardsTr::tr("Daily Coding Time"), new DailyDurationChart(days, false)));
    layout->addWidget(card(ActivityCardsTr::tr("Editors"), breakdown(stats.editorByDuration(), column)));
    layout->addWidget(card(ActivityCardsTr::tr("Languages"), breakdown(stats.languageByDuration(), column)));
    return column;
}

QWidget *codingAgentsCard(const OrvellaAPI::FetchActivityCodingAgentsQuery::Data &data, QWidget *parent)
{
    const auto detail = data.fetchUser().activity().rangeStats().codingAgentDetail();
    auto *column = new QWidget(parent);
    auto *layout = Layouts::column(column, 16);
    // Summed as double, then clamped into qint64 for the compact count.
    const double tokens = detail.totalInputTokens() + detail.totalOutputTokens();
    layout->addWidget(new StatGridCard(
        {StatGridItem{ActivityCardsTr::tr("Agent Tokens"), formatCompactCount(integerClamped<qint64>(tokens)), {}, {}, {}},
         StatGridItem{ActivityCardsTr::tr("Agent Cost"), formatCostUSD(detail.totalCost()), {}, {}, {}},
         StatGridItem{ActivityCardsTr::tr("Lines Added"), formatGroupedInteger(integerClamped<qint64>(detail.totalLinesAdded())), {}, {}, {}},
         StatGridItem{ActivityCardsTr::tr("Lines Removed"), formatGroupedInteger(integerClamped<qint64>(detail.totalLinesRemoved())), {}, {}, {}}},
        180, column));
    QList<DailyTokenData> daily;
    for (const auto &entry : detail.dailyTokens()) {
        // Unlike coding time, daily token entries are not merged: each parsed entry becomes its
        // own point.
        if (const std::optional<QDateTime> day = dayStart(entry.date()))
            daily.append(DailyTokenData{QUuid::createUuid(), *day, integerClamped<qint64>(entry.inputTokens()),
                                          integerClamped<qint64>(entry.outputTokens())});
    }
    layout->addWidget(card(ActivityCardsTr::tr("Agent Tokens by Day"), new TokensByDayChart(daily, false)));
    return column;
}

} // namespace ActivityCards
