#pragma once

#include "Stores/CodingAgent/CodingAgentStats.h"
#include "Stores/CodingAgent/CodingAgentStore.h"
#include "Stores/CodingAgent/RateLimitSnapshot.h"
#include "UI/DashboardScroll.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <functional>

#include "CodingAgentQuotaCards.h"
class CodingAgentRecentSessionsCard;
class CodingAgentTotalsCard;
class MacRouter;
class QVBoxLayout;

// The dashboard of one loaded range: the quota cards while any quota is left to show, the
// totals, the daily token and cost charts, the models and languages, and the recent sessions.
// The quota cards are built for the clock's "now" and again when a Claude block resets, so a
// block leaves them without a reload.
class CodingAgentContent : public DashboardScroll
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    CodingAgentContent(const CodingAgentStats &stats, CodingAgentStore::RecentSessions &recentSessions,
                       MacRouter &router, Clock now, QWidget *parent = nullptr);

    // Models by input plus output tokens, largest first; equal sums keep the service's order.
    static QList<CodingAgentStats::Detail::ModelBreakdown> sortedModels(const CodingAgentStats &stats);

    // None while no quota is shown.
    CodingAgentQuotaCards *quotaCards() const { return m_quotaCards; }
    CodingAgentRecentSessionsCard *recentSessionsCard() const { return m_recentSessions; }
    // The next moment the quota cards change by themselves: the earliest Claude reset to come.
    std::optional<QDateTime> nextQuotaChange() const;
    // Builds the quota cards again for the clock's "now".
    void updateQuotas();

private:
    QWidget *cardPair(QWidget *first, QWidget *second);
    void scheduleQuotaUpdate();

    CodingAgentStats m_stats;
    Clock m_now;
    QWidget *m_quotaHost;
    QVBoxLayout *m_quotaLayout;
    QPointer<CodingAgentQuotaCards> m_quotaCards;
    CodingAgentRecentSessionsCard *m_recentSessions;
    QTimer m_quotaTimer;
};
