/*
 * Checks how a ChartCard assembles its header, optional trailing view and chart: title and
 * subtitle reach the header, the trailing view ends up inside the card, and the chart takes the
 * height passed in.
 */
#include "UI/Charts/ChartCard.h"
#include "UI/Charts/DailyBarChart.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

class tst_ChartCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesTheChartUnderItsHeader();
    void noAccessoryWithoutTrailingView();
};

void tst_ChartCard::framesTheChartUnderItsHeader()
{
    auto *chart = new CostByDayChart({}, false);
    auto *trailing = new QToolButton;
    trailing->setObjectName(QStringLiteral("trailing"));
    ChartCard card(QStringLiteral("Daily Cost"), QStringLiteral("Last 30 days"), 180, trailing, chart);
    card.resize(500, 400);
    card.show();
    QCOMPARE(card.header()->titleLabel()->text(), "Daily Cost");
    QCOMPARE(card.header()->subtitleLabel()->text(), "Last 30 days");
    QVERIFY(!card.header()->countLabel());
    QCOMPARE(card.findChild<QToolButton *>(QStringLiteral("trailing")), trailing);
    // The 180 given to the constructor fixes the chart's height even with the card shown at 500 ×
    // 400.
    QCOMPARE(chart->height(), 180);
    QCOMPARE(chart->parentWidget(), &card);
}

void tst_ChartCard::noAccessoryWithoutTrailingView()
{
    // Without a subtitle the header creates no subtitle label, and a null trailing view adds no
    // button.
    ChartCard card(QStringLiteral("Daily Tokens"), std::nullopt, 120, nullptr, new TokensByDayChart({}, true));
    QVERIFY(!card.header()->subtitleLabel());
    QVERIFY(!card.findChild<QToolButton *>());
}

QTEST_MAIN(tst_ChartCard)
#include "tst_ChartCard.moc"
