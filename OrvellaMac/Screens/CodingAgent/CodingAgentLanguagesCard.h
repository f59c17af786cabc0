#pragma once

#include "Stores/CodingAgent/CodingAgentLanguages.h"
#include "UI/Charts/DonutChartModel.h"
#include "UI/Charts/SmallCharts.h"
#include "UI/DashboardCard.h"

#include <QWidget>

class DonutChart;

// The "Languages" card: a bar per language, at most eight, largest count first, all in amber.
class CodingAgentLanguagesCard : public DashboardCard
{
    Q_OBJECT

public:
    explicit CodingAgentLanguagesCard(const QList<CodingAgentLanguages::Language> &languages, QWidget *parent = nullptr);

    static QList<BreakdownItem> barItems(const QList<CodingAgentLanguages::Language> &languages);

private:
    static QWidget *body(const QList<CodingAgentLanguages::Language> &languages);
};

// The languages as a donut: the five largest and the rest as a grey "Other", counts in the readout.
class CodingAgentLanguageDonut : public QWidget
{
    Q_OBJECT

public:
    explicit CodingAgentLanguageDonut(const QList<CodingAgentLanguages::Language> &languages, QWidget *parent = nullptr);

    static DonutChartModel model(const QList<CodingAgentLanguages::Language> &languages);
    // None when there are no languages.
    DonutChart *chart() const { return m_chart; }

private:
    DonutChart *m_chart = nullptr;
};
