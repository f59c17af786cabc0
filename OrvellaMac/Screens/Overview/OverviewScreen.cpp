/*
 * Builds the two activity dashboards. Each screen binds its frame and a DashboardLoadState to a
 * store resource. It hands the load state a builder that turns the resource's current value into a
 * scrolling page, or into nothing while there is no value. The overview reads one fixed resource.
 * The coding-activity screen reads whichever range the store's ranges point at, so a range change
 * must rebind the load state before loading.
 */
#include "OverviewScreen.h"

#include "ActivityCards.h"
#include "TopCommandsCard.h"

#include "UI/CurrentResourceRefresh.h"
#include "UI/DashboardLoadState.h"
#include "UI/DashboardScroll.h"
#include "UI/DetachedTask.h"
#include "UI/FilterMenu.h"
#include "UI/Formatters.h"
#include "UI/ListScreenContext.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/StatGridCard.h"

OverviewScreen::OverviewScreen(OverviewStore &store, UserDefaults *storage, ResourceUsagePreference *resourceUsage,
                               QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_frame(this, ListScreenContext{storage, resourceUsage, std::nullopt}, QStringLiteral("overview"), tr("Overview"))
{
    m_frame.bind(m_store.overview());
    // The builder captures this. The load state is a child of this screen, so it cannot outlive
    // the screen it calls back into.
    m_loadState = new DashboardLoadState(EmptyStatePreset::custom(tr("No Activity Yet"), QStringLiteral("chart.bar")),
                                         [this] { return buildPage(); }, nullptr, this);
    m_loadState->bind(m_store.overview());
    m_frame.place(m_loadState, m_loadState);
}

LoadStateView *OverviewScreen::loadStateView() const
{
    return m_loadState;
}

QWidget *OverviewScreen::buildPage()
{
    const OverviewData *data = m_store.overview().state().value();
    // Without a loaded value there is no page to build, so nullptr goes back to the load state.
    if (!data)
        return nullptr;
    auto *scroll = new DashboardScroll;
    const auto activity = data->overview.activity();
    const auto overview = activity.overview();
    // Only the coding-time item carries a trend (the activity's weekly trend); the other items
    // leave those fields empty.
    scroll->addSection(new StatGridCard(
        {StatGridItem{tr("Coding Time"), formatCompactDuration(overview.totalDurationSeconds()), activity.weeklyTrend(), {}, {}},
         StatGridItem{tr("Sessions"), formatGroupedInteger(overview.totalSessions()), {}, {}, {}},
         StatGridItem{tr("Agent Coding Time"), formatCompactDuration(overview.agentCodingDurationSeconds()), {}, {}, {}},
         StatGridItem{tr("Active Days"), formatGroupedInteger(overview.activeDays()), {}, {}, {}},
         StatGridItem{tr("Current Streak"), formatGroupedInteger(overview.currentStreakDays()), {}, {}, {}},
         StatGridItem{tr("Longest Streak"), formatGroupedInteger(overview.longestStreakDays()), {}, {}, {}},
         StatGridItem{tr("Most Productive Hour"), formatHourLabel(overview.mostProductiveHour()), {}, {}, {}},
         StatGridItem{tr("Most Productive Day"), localizedWeekdayName(overview.mostProductiveDay()), {}, {}, {}}},
        180, scroll->column()));
    // The top commands are copied into plain pairs, in the order the query returned them, so the
    // card depends on no query types.
    std::vector<std::pair<QString, qint64>> commands;
    for (const auto &entry : data->overview.aggregated().topMainCommandsInLast7Days())
        commands.emplace_back(entry.command(), entry.count());
    auto *topCommands = new TopCommandsCard(commands, scroll->column());
    // This is a signal-to-signal connection: a row's program request leaves the screen as
    // openProgramRequested.
    connect(topCommands, &TopCommandsCard::programRequested, this, &OverviewScreen::openProgramRequested);
    scroll->addSection(topCommands);
    scroll->addSection(ActivityCards::codingAgentsCard(data->agents, scroll->column()));
    scroll->addSection(ActivityCards::codingActivityCard(data->codingActivity, scroll->column()));
    return scroll;
}

CodingActivityScreen::CodingActivityScreen(CodingActivityStore &store, UserDefaults *storage,
                                           ResourceUsagePreference *resourceUsage, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_frame(this, ListScreenContext{storage, resourceUsage, std::nullopt}, QStringLiteral("codingActivity"),
              tr("Coding Activity"))
{
    // The picker offers 7, 30 and 90 days and starts on the store's current range key.
    m_range = new RangePicker({7, 30, 90}, m_store.ranges().key(), m_frame.header());
    m_range->setObjectName(QStringLiteral("rangePicker"));
    m_frame.header()->addToolWidget(m_range);
    // Refresh follows the range the store shows, whoever changed it.
    m_frame.bind(m_store.ranges());
    m_loadState = new DashboardLoadState(EmptyStatePreset::custom(tr("No Coding Activity"), QStringLiteral("chart.bar")),
                                         [this] { return buildPage(); }, nullptr, this);
    m_frame.place(m_loadState, m_loadState);
    // setKey must come first, so that bind() and load() see the new range's resource rather than
    // the old one.
    connect(m_range, &RangePicker::daysChanged, this, [this](int days) {
        m_store.ranges().setKey(days);
        bind();
        load();
    });
    // This runs only after m_loadState exists, because bind() dereferences it.
    bind();
}

void CodingActivityScreen::bind()
{
    // The load state is rebound on each range change, while the frame stays bound to ranges() as a
    // whole.
    m_loadState->bind(m_store.ranges().current());
}

LoadStateView *CodingActivityScreen::loadStateView() const
{
    return m_loadState;
}

QWidget *CodingActivityScreen::buildPage()
{
    const CodingActivityData *data = m_store.ranges().current().state().value();
    if (!data)
        return nullptr;
    auto *scroll = new DashboardScroll;
    scroll->addSection(ActivityCards::codingActivityCard(*data, scroll->column()));
    return scroll;
}

void CodingActivityScreen::load()
{
    // Asks for the current range's resource to load. The range handler calls this after the
    // rebind.
    startLoadIfNeeded(m_store.ranges().current());
}

#include "moc_OverviewScreen.cpp"
