#pragma once

#include "Stores/CodingAgent/RateLimitSnapshot.h"
#include "UI/DashboardCard.h"

#include "Stores/AgentBrand.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QuotaGauge;

// One agent's quotas as ring gauges under its header: in a row while the row fits the width,
// else in a column.
class CodingAgentProviderLimits : public QWidget
{
    Q_OBJECT

public:
    CodingAgentProviderLimits(AgentBrand brand, const QList<RateLimitSnapshot::Window> &windows,
                              const std::optional<QString> &plan, const std::optional<CodexCreditStatus> &credits,
                              QWidget *parent = nullptr);

    AgentBrand brand() const { return m_brand; }
    QList<QuotaGauge *> gauges() const { return m_gauges; }
    bool gaugesInRow() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(int width);

    AgentBrand m_brand;
    QBoxLayout *m_gaugeLayout;
    QList<QuotaGauge *> m_gauges;
};

// The compact "Rate Limits" card of dashboards: both agents' gauges side by side, with a link
// that asks for the coding-agent screen when the card offers one.
class CodingAgentRateLimitsCard : public DashboardCard
{
    Q_OBJECT

public:
    CodingAgentRateLimitsCard(const RateLimitSnapshot &snapshot, bool offersOpen,
                              const QDateTime &now = QDateTime::currentDateTimeUtc(), QWidget *parent = nullptr);

    QList<CodingAgentProviderLimits *> providers() const;

Q_SIGNALS:
    // "Open Coding Agent": the coding-agent screen.
    void openRequested();

private:
    static QWidget *content(const RateLimitSnapshot &snapshot);
    static QWidget *openLink(bool offersOpen);
};
