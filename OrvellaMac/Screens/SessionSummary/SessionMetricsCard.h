#pragma once

#include "Stores/Sessions/SessionDetailData.h"

#include "UI/DashboardCard.h"

// The table of a session's edit decisions by language: accepted, rejected and other counts,
// never abbreviated, in the order given. The metrics card creates it only with rows.
class EditDecisionsGrid : public QWidget
{
    Q_OBJECT

public:
    explicit EditDecisionsGrid(const std::vector<SessionMetricTotalsData::LanguageDecisions> &decisions,
                               QWidget *parent = nullptr);
};

// The "Metrics" card of the summary: tool calls, commits, pull requests and active time, then
// the token bar, then the edit decisions when the service reported any. The summary page owns it.
class SessionMetricsCard : public DashboardCard
{
    Q_OBJECT

public:
    explicit SessionMetricsCard(const SessionDetailData &session, QWidget *parent = nullptr);

    // The label and value of each row shown, in order.
    using Rows = std::vector<std::pair<QString, QString>>;
    static Rows metricRows(const SessionDetailData &session, const QLocale &locale);
    const Rows &rows() const { return m_rows; }

private:
    static QWidget *buildContent(const SessionDetailData &session);

    Rows m_rows;
};
