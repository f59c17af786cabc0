/*
 * Assembles the coding-agent dashboard as stacked sections: a quota host, the totals, paired token
 * and cost charts, paired models and languages cards, and the recent sessions. Quota cards come
 * from a RateLimitSnapshot taken at the injected clock's now. updateQuotas rebuilds them, hides
 * the host when no quota remains and arms a single-shot timer for the next future block reset.
 * Each timeout repeats the cycle, so the cards follow expiring windows without a reload.
 */
#include "CodingAgentContent.h"

#include "CodingAgentLanguagesCard.h"
#include "CodingAgentModelsCard.h"
#include "CodingAgentQuotaCards.h"
#include "CodingAgentRecentSessionsCard.h"
#include "CodingAgentTotalsCard.h"

#include "Core/Formatters.h"
#include "UI/AlgorithmLayout.h"
#include "UI/Charts/ChartCard.h"
#include "UI/Charts/DailyBarChart.h"
#include "UI/InsightsCardPair.h"
#include "UI/Layouts.h"
#include "UI/PageSwap.h"

#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Copies each day's token record into the chart's type, keeping the service's order.
QList<DailyTokenData> tokenDays(const CodingAgentStats &stats)
{
    QList<DailyTokenData> days;
    for (const CodingAgentDailyTokens &day : stats.dailyTokens)
        days.append(DailyTokenData{day.id, day.date, day.inputTokens, day.outputTokens});
    return days;
}

QList<DailyCostData> costDays(const CodingAgentStats &stats)
{
    QList<DailyCostData> days;
    for (const CodingAgentDailyCost &day : stats.dailyCosts)
        days.append(DailyCostData{day.id, day.date, day.costUsd});
    return days;
}

} // namespace

CodingAgentContent::CodingAgentContent(const CodingAgentStats &stats, CodingAgentStore::RecentSessions &recentSessions,
                                       MacRouter &router, Clock now, QWidget *parent)
    : DashboardScroll(1120, parent), m_stats(stats), m_now(std::move(now))
{
    setObjectName(QStringLiteral("codingAgentContent"));
    // The quota cards get their own host so they can be swapped in place at the top of the page.
    m_quotaHost = new QWidget(column());
    m_quotaHost->setObjectName(QStringLiteral("quotaHost"));
    m_quotaLayout = Layouts::column(m_quotaHost);
    addSection(m_quotaHost);
    addSection(new CodingAgentTotalsCard(stats, column()));

    // The charts are made without a parent; adding them to the pair's layout reparents them.
    auto *tokens = new ChartCard(tr("Daily Tokens"), tr("Input with cache, and output"), 180, nullptr,
                                 new TokensByDayChart(tokenDays(stats), false));
    tokens->setObjectName(QStringLiteral("dailyTokensCard"));
    auto *cost = new ChartCard(tr("Daily Cost"), tr("Dashed line: daily average"), 180, nullptr,
                               new CostByDayChart(costDays(stats), false));
    cost->setObjectName(QStringLiteral("dailyCostCard"));
    addSection(cardPair(tokens, cost));
    addSection(cardPair(new CodingAgentModelsCard(sortedModels(stats)),
                        new CodingAgentLanguagesCard(stats.languageBreakdown)));
    m_recentSessions = new CodingAgentRecentSessionsCard(recentSessions, router, column());
    addSection(m_recentSessions);

    // Single shot, because each update schedules the next one itself.
    m_quotaTimer.setSingleShot(true);
    connect(&m_quotaTimer, &QTimer::timeout, this, &CodingAgentContent::updateQuotas);
    // Runs once now, so the first cards and the first timer exist from the start.
    updateQuotas();
}

QList<CodingAgentStats::Detail::ModelBreakdown> CodingAgentContent::sortedModels(const CodingAgentStats &stats)
{
    QList<CodingAgentStats::Detail::ModelBreakdown> models = stats.detail.modelBreakdown();
    // The stable sort keeps equal sums in the service's order: sums 5, 9, 5 give 9, then the two
    // 5s as they came.
    std::stable_sort(models.begin(), models.end(), [](const auto &a, const auto &b) {
        return a.inputTokens() + a.outputTokens() > b.inputTokens() + b.outputTokens();
    });
    return models;
}

QWidget *CodingAgentContent::cardPair(QWidget *first, QWidget *second)
{
    auto *pair = new QWidget(column());
    auto *layout = new AlgorithmLayout(std::make_unique<InsightsCardPair>(360, 16, std::vector<double>{1, 1}), pair);
    layout->addWidget(first);
    layout->addWidget(second);
    return pair;
}

void CodingAgentContent::updateQuotas()
{
    const QDateTime now = m_now();
    const RateLimitSnapshot snapshot(m_stats, now);
    PageSwap::replace(m_quotaCards, m_quotaLayout, [this, &snapshot, &now]() -> CodingAgentQuotaCards * {
        // With no quota the factory returns null, leaving the host empty.
        return snapshot.hasAnyQuota() ? new CodingAgentQuotaCards(snapshot, now, m_quotaHost) : nullptr;
    });
    m_quotaHost->setVisible(snapshot.hasAnyQuota());
    scheduleQuotaUpdate();
}

std::optional<QDateTime> CodingAgentContent::nextQuotaChange() const
{
    // Without block usage there is no reset to wait for, so no timer is set.
    if (!m_stats.blockUsage)
        return std::nullopt;
    const QDateTime now = m_now();
    std::optional<QDateTime> next;
    for (const auto &text : {m_stats.blockUsage->fiveHourResetsAt(), m_stats.blockUsage->sevenDayResetsAt()}) {
        const std::optional<QDateTime> reset = text ? parseISO8601Date(*text) : std::nullopt;
        // Keeps the earliest reset still in the future and skips past or unparsable times: resets
        // at 14:00 and 18:00 seen at 15:00 give 18:00.
        if (reset && *reset > now && (!next || *reset < *next))
            next = reset;
    }
    return next;
}

void CodingAgentContent::scheduleQuotaUpdate()
{
    // Stopping first means a rebuild with no future reset leaves no earlier timer running.
    m_quotaTimer.stop();
    const std::optional<QDateTime> next = nextQuotaChange();
    if (!next)
        return;
    // One second past the reset, so the window is gone when the cards are built again.
    const qint64 delay = m_now().msecsTo(*next) + 1000;
    // QTimer takes an int, so a delay past about 24.8 days is capped at INT_MAX milliseconds; the
    // early timeout runs updateQuotas, which schedules again.
    m_quotaTimer.start(int(std::min<qint64>(delay, std::numeric_limits<int>::max())));
}

#include "moc_CodingAgentContent.cpp"
