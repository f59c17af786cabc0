/*
 * Shows the report of one week or month under header controls that pick the kind and step the
 * period. The period is read and written only through the context's period and setPeriod
 * functions. periodChanged brings the buttons, navigator, share link and store key in line,
 * rebinds the load state and loads when visible. The load state then builds the page from the
 * loaded data with buildPage. When the router sends the screen's own write back, periodChanged
 * skips a period it already shows.
 */
#include "ReportsScreen.h"

#include "Screens/Overview/ActivityCards.h"
#include "Screens/Overview/TopCommandsCard.h"

#include "UI/Charts/DonutChart.h"
#include "UI/Charts/HourlyActivityChart.h"
#include "UI/DashboardCard.h"
#include "UI/DashboardLoadState.h"
#include "UI/DashboardScroll.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/ListScreenContext.h"
#include "UI/PeriodNavigator.h"
#include "UI/ScreenHeader.h"
#include "UI/SegmentButton.h"
#include "UI/ShareMenu.h"
#include "UI/StatGridCard.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QToolButton>

namespace {

// Wraps content in a dashboard card that has only a title-style heading.
QWidget *card(const QString &title, QWidget *content)
{
    return new DashboardCard(DashboardCard::Header{title, std::nullopt, std::nullopt, SectionHeader::Style::Title, nullptr},
                             content);
}

// The UTC hours moved into the user's day by the offset's whole hours.
QList<qint64> localHours(const QList<qint64> &utc, qint64 offsetMinutes)
{
    // Twenty-four zeroed slots, so hours missing from a short input stay 0 and entries past 24 are
    // ignored.
    QList<qint64> hours(24, 0);
    // Integer division truncates toward zero, so -330 minutes shifts by -5 hours, not -6; leftover
    // minutes are dropped.
    const qint64 shift = offsetMinutes / 60;
    for (qsizetype hour = 0; hour < std::min<qsizetype>(24, utc.size()); ++hour)
        hours[((hour + shift) % 24 + 24) % 24] += utc.at(hour);
    return hours;
}

} // namespace

// m_frame is declared after m_context, so it is built from the already moved-in context's storage
// and resource usage.
ReportsScreen::ReportsScreen(ReportsStore &store, Context context, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_context(std::move(context))
    , m_frame(this, ListScreenContext{m_context.storage, m_context.resourceUsage, std::nullopt},
              QStringLiteral("reports"), tr("Reports"))
{
    ScreenHeader *header = m_frame.header();
    header->addToolWidget(buildPeriodControls());
    // Without an opener m_share stays null, and periodChanged checks for that before setting a
    // link.
    if (m_context.opener) {
        m_share = new ShareMenu(*m_context.opener, m_context.siteHost, header);
        header->setShareMenu(m_share);
    }
    // Refresh follows the period the store shows, whoever changed it.
    m_frame.bind(m_store.reports());

    // The load state calls buildPage to make its content page from the loaded data.
    m_loadState = new DashboardLoadState(EmptyStatePreset::custom(tr("No Report"), QStringLiteral("doc.text")),
                                         [this] { return buildPage(); }, nullptr, this);
    m_frame.place(m_loadState, m_loadState);
    // m_shown is still empty, so this first call always passes its check. It needs the period
    // controls and the load state made above, since it sets the buttons and the navigator and
    // binds the load state.
    periodChanged();
}

QWidget *ReportsScreen::buildPeriodControls()
{
    auto *controls = new QWidget(m_frame.header());
    controls->setObjectName(QStringLiteral("reportsPeriodControls"));
    auto *row = Layouts::row(controls, 0, QMargins(0, 0, 8, 0));
    // A default QButtonGroup is exclusive, so checking Week unchecks Month and the other way
    // round.
    auto *kinds = new QButtonGroup(controls);
    m_week = new SegmentButton(tr("Week"), controls);
    m_week->setObjectName(QStringLiteral("weekButton"));
    m_month = new SegmentButton(tr("Month"), controls);
    m_month->setObjectName(QStringLiteral("monthButton"));
    for (QToolButton *button : {m_week, m_month}) {
        kinds->addButton(button);
        row->addWidget(button);
    }
    row->addSpacing(12);
    connect(m_week, &QToolButton::clicked, this, [this] { chooseKind(ReportPeriod::Kind::Week); });
    connect(m_month, &QToolButton::clicked, this, [this] { chooseKind(ReportPeriod::Kind::Month); });
    // The navigator starts at the router's current period.
    m_navigator = new PeriodNavigator(m_context.period(), 12, controls);
    // A user's step writes the period through the context and shows it at once; when the same
    // period comes back through the router, periodChanged's check drops it.
    connect(m_navigator, &PeriodNavigator::periodChanged, this, [this](const ReportPeriod &period) {
        m_context.setPeriod(period);
        periodChanged();
    });
    row->addWidget(m_navigator);
    return controls;
}

QToolButton *ReportsScreen::kindButton(ReportPeriod::Kind kind) const
{
    return kind == ReportPeriod::Kind::Week ? m_week : m_month;
}

void ReportsScreen::chooseKind(ReportPeriod::Kind kind)
{
    const ReportPeriod current = m_context.period();
    // Picking the kind already shown changes nothing.
    if (current.kind == kind)
        return;
    // The period of the other kind that holds the current one's first day.
    m_context.setPeriod(ReportPeriod::containingDay(kind, current.firstDay()));
    periodChanged();
}

void ReportsScreen::periodChanged()
{
    // Every part of the screen follows this one value read from the context.
    const ReportPeriod period = m_context.period();
    // The screen's own writes come back through the router: show each period once.
    if (m_shown == period)
        return;
    m_shown = period;
    kindButton(period.kind)->setChecked(true);
    if (!(m_navigator->period() == period)) {
        // The navigator only follows here; its change signal is for the user's steps.
        const QSignalBlocker blocker(m_navigator);
        m_navigator->setPeriod(period);
    }
    if (m_share)
        m_share->setWebUrl(m_context.webURL ? m_context.webURL(period) : std::nullopt);
    // setKey chooses which period's resource current() returns, so it must come before bind and
    // load, or both would use the old period.
    m_store.reports().setKey(period);
    bind();
    // A hidden screen is only rebound here and does not start a load.
    if (isVisible())
        load();
}

void ReportsScreen::bind()
{
    // The load state follows the state of the current period's resource.
    auto &resource = m_store.reports().current();
    m_loadState->bind(resource);
}

void ReportsScreen::load()
{
    // Starts a load of the current period's resource unless startLoadIfNeeded finds none is
    // needed.
    startLoadIfNeeded(m_store.reports().current());
}

LoadStateView *ReportsScreen::loadStateView() const
{
    return m_loadState;
}

QWidget *ReportsScreen::buildPage()
{
    // Cleared first so it is null unless this page makes a new top sessions card.
    m_topSessions = nullptr;
    const ReportData *data = m_store.reports().current().state().value();
    // No loaded value yet gives no page.
    if (!data)
        return nullptr;
    auto *scroll = new DashboardScroll;
    QWidget *column = scroll->column();
    const std::optional<OrvellaAPI::FetchUserAggregatedRangeQuery::Data::FetchUser::Analyze::Report> report =
        data->analyze().report();
    const auto aggregated = data->aggregatedByDateRange();
    const auto stats = data->activity().rangeStats();
    // Totals prefer the report's own figures and fall back to the aggregated range; there hosts
    // are counted from the host list, so three listed hosts give 3.
    const qint64 hosts = report ? report->totalHosts() : qint64(aggregated.hosts().size());
    scroll->addSection(new StatGridCard(
        {StatGridItem{tr("Commands"), formatGroupedInteger(report ? report->totalCommands() : aggregated.totalCommands()), {}, {}, {}},
         StatGridItem{tr("Hosts"), formatGroupedInteger(hosts), {}, {}, {}},
         StatGridItem{tr("Coding Time"), formatCompactDuration(stats.totalDurationSeconds()), {}, {}, {}},
         StatGridItem{tr("Agent Cost"), formatCostUSD(stats.codingAgentDetail().totalCost()), {}, {}, {}}},
        180, column));
    // The summary card appears only for a report whose AI summary text is not empty.
    if (report && !report->aiSummary().isEmpty())
        scroll->addSection(card(tr("Summary"), Labels::selectable(Labels::wrapping(Labels::plain(report->aiSummary(), column)))));

    auto *hourly = new HourlyActivityChart(column);
    // Hourly counts arrive by UTC hour and are moved by the preference's timezone offset before
    // they are charted.
    hourly->setModel(HourlyActivityModel{localHours(aggregated.hourlyCount(), data->preference().timezoneOffset()),
                                         [](qint64 count) { return formatGroupedInteger(count); }});
    hourly->setMinimumHeight(140);
    scroll->addSection(card(tr("Commands by Hour"), hourly));

    // Top commands are copied as (command, count) pairs in the order they are given.
    std::vector<std::pair<QString, qint64>> commands;
    for (const auto &entry : aggregated.topCommands())
        commands.emplace_back(entry.command(), entry.count());
    auto *topCommands = new TopCommandsCard(commands, column);
    // The card's program requests go out as this screen's openProgramRequested signal.
    connect(topCommands, &TopCommandsCard::programRequested, this, &ReportsScreen::openProgramRequested);
    scroll->addSection(topCommands);

    // Terminals and top sessions appear only when the data has a report.
    if (report) {
        // A JSON text that does not decode leaves its card empty.
        const std::optional<QJsonValue> terminals = decodeReportJson(report->terminalDistribution());
        auto *donut = new DonutChart(column);
        DonutChartModel model;
        // Each key of the decoded object becomes a slice named by its key, sized by its value as a
        // double; a value that is not a number gives 0.
        if (terminals && terminals->isObject()) {
            const QJsonObject object = terminals->toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
                model.slices.append(DonutSlice{it.key(), it.key(), it.value().toDouble(), std::nullopt});
        }
        donut->setModel(model);
        donut->setMinimumHeight(160);
        scroll->addSection(card(tr("Terminals"), donut));
        // The sessions parser gives no rows for text that does not decode to a JSON array.
        m_topSessions =
            new ReportsTopSessionsCard(ReportsTopSessionsCard::sessions(decodeReportJson(report->topTokenSessions())), column);
        connect(m_topSessions, &ReportsTopSessionsCard::openWindowRequested, this,
                &ReportsScreen::openSessionWindowRequested);
        scroll->addSection(card(tr("Top Sessions"), m_topSessions));
    }
    return scroll;
}

#include "moc_ReportsScreen.cpp"
