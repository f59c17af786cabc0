/*
 * Turns language counts into two views. The card's bar list is built from
 * CodingAgentLanguages::barItems, with every bar in amber. The donut is built from
 * CodingAgentLanguages::slices and gives the grouped Other slice a fixed grey. Both fall back to a
 * centred secondary label when the list is empty.
 */
#include "CodingAgentLanguagesCard.h"

#include "UI/Charts/DonutChart.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"

#include <QLabel>
#include <QVBoxLayout>

CodingAgentLanguagesCard::CodingAgentLanguagesCard(const QList<CodingAgentLanguages::Language> &languages,
                                                   QWidget *parent)
    : DashboardCard(Header{tr("Languages"), std::nullopt, tr("Files the agent edited")}, body(languages), true, parent)
{
    setObjectName(QStringLiteral("codingAgentLanguagesCard"));
}

QList<BreakdownItem> CodingAgentLanguagesCard::barItems(const QList<CodingAgentLanguages::Language> &languages)
{
    QList<BreakdownItem> items;
    for (const CodingAgentLanguages::Bar &bar : CodingAgentLanguages::barItems(languages))
        items.append(BreakdownItem{bar.id, bar.label, bar.valueText, bar.fraction, VisualColors::amber(), std::nullopt});
    return items;
}

QWidget *CodingAgentLanguagesCard::body(const QList<CodingAgentLanguages::Language> &languages)
{
    if (languages.isEmpty()) {
        QLabel *empty = Labels::centered(
            Labels::secondary(Labels::plain(QObject::tr("No language data in this range."), nullptr, QStringLiteral("languagesEmpty"))));
        // Keeps at least 120 points of height so the empty card does not shrink to a single line.
        empty->setMinimumHeight(120);
        return empty;
    }
    return new BreakdownBarList(barItems(languages));
}

CodingAgentLanguageDonut::CodingAgentLanguageDonut(const QList<CodingAgentLanguages::Language> &languages,
                                                   QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("codingAgentLanguageDonut"));
    auto *layout = Layouts::column(this);
    if (languages.isEmpty()) {
        layout->addWidget(Labels::centered(Labels::secondary(
                              Labels::plain(QObject::tr("No language data in this range."), this, QStringLiteral("languagesEmpty")))),
                          1);
        // m_chart stays null, which chart() reports as no chart.
        return;
    }
    m_chart = new DonutChart(this);
    m_chart->setModel(model(languages));
    layout->addWidget(m_chart, 1);
}

DonutChartModel CodingAgentLanguageDonut::model(const QList<CodingAgentLanguages::Language> &languages)
{
    DonutChartModel model;
    model.format = ChartValueFormat::count;
    for (const CodingAgentLanguages::Slice &slice : CodingAgentLanguages::slices(languages)) {
        std::optional<DualColor> color;
        // Only the grouped remainder gets a fixed colour; every other slice leaves its colour
        // empty.
        if (slice.isOther)
            color = DualColor::fixed(QColor(0x8E, 0x8E, 0x93));
        model.slices.append(DonutSlice{slice.id, slice.label, slice.value, color});
    }
    return model;
}

#include "moc_CodingAgentLanguagesCard.cpp"
