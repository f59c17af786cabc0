#pragma once

#include "Stores/AiUsage/AiCallRow.h"
#include "Stores/AiUsage/AiCreditsFigures.h"
#include "Stores/ReportPeriod.h"
#include "UI/DashboardCard.h"

#include <QDateTime>
#include <QLocale>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

// The "Credits" card of the AI usage page: what is left, the monthly quota's use, the bonus,
// the next reset and "Top Up Credits…", which asks the page for the checkout.
class AiCreditsCard : public DashboardCard
{
    Q_OBJECT

public:
    AiCreditsCard(const AiCreditBalance &balance, std::optional<QDateTime> nextReset, QWidget *parent = nullptr);

    const AiCreditsFigures &figures() const { return m_figures; }
    QLabel *availableLabel() const { return m_available; }
    QLabel *usedLabel() const { return m_used; }
    QPushButton *topUpButton() const { return m_topUp; }
    void setTopUpEnabled(bool enabled);

Q_SIGNALS:
    void topUpRequested();

private:
    AiCreditsFigures m_figures;
    QLabel *m_available;
    QLabel *m_used;
    QPushButton *m_topUp;
};

// The "Recent AI Calls" card: the month's most recent calls in a table, or a note that there
// were none.
class RecentAiCallsCard : public DashboardCard
{
    Q_OBJECT

public:
    RecentAiCallsCard(std::vector<AiCallRow> calls, const ReportPeriod &period, const QLocale &locale = QLocale(),
                      QWidget *parent = nullptr);

    // Null when there are no calls.
    QTableView *table() const { return m_table; }

private:
    QTableView *m_table = nullptr;
};
