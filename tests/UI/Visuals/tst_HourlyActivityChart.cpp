/*
 * Checks the hourly activity chart: the model's static mapping between x positions and hours
 * across a plot width, and its readout and bar opacity for a hovered hour. It also checks the
 * widget's hover tracking from pointer moves. The model holds per-hour counts and a valueLabel
 * callback that turns a count into the readout's display text.
 */
#include "UI/Charts/HourlyActivityChart.h"

#include "ChartTestSupport.h"

#include <QTest>

namespace HourlyActivityChartTests {

namespace {

// The count for hour h is h * 10, so a hovered hour's value is easy to predict: hour 7 reads 70.
HourlyActivityModel model(int hours)
{
    HourlyActivityModel result;
    for (int h = 0; h < hours; ++h)
        result.counts.append(h * 10);
    result.valueLabel = [](qint64 count) { return QStringLiteral("%1 commands").arg(count); };
    return result;
}

} // namespace

class tst_HourlyActivityChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hourAt_data();
    void hourAt();
    void readoutOfTheHoveredHour();
    void hoursWithoutBars();
    void pointerDrivesHover();
};

void tst_HourlyActivityChart::hourAt_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("hour");
    // 240 pixels over the domain -0.5 to 23.5: ten pixels per hour, hour h centred at 10h + 5.
    QTest::newRow("left edge") << 0.0 << 0;
    QTest::newRow("centre of hour 7") << 75.0 << 7;
    QTest::newRow("just before hour 8's band") << 79.9 << 7;
    QTest::newRow("start of hour 8's band") << 80.0 << 8;
    // The right edge at 240 sits inside the last band and maps to 23, not 24.
    QTest::newRow("right edge") << 240.0 << 23;
    QTest::newRow("left of the plot clamps") << -30.0 << 0;
    QTest::newRow("right of the plot clamps") << 400.0 << 23;
}

void tst_HourlyActivityChart::hourAt()
{
    QFETCH(double, x);
    QTEST(HourlyActivityModel::hourAt(x, 240), "hour");
    // Hour 7 is centred at 10 * 7 + 5.
    QCOMPARE(HourlyActivityModel::xForHour(7, 240), 75.0);
}

void tst_HourlyActivityChart::readoutOfTheHoveredHour()
{
    HourlyActivityModel full = model(30);
    QCOMPARE(full.barCount(), 24); // entries from 24 on are ignored
    // Only the first 24 counts are used, so the maximum is hour 23's 230, not hour 29's 290.
    QCOMPARE(full.maximum(), 230);
    const auto readout = full.readout(7);
    QVERIFY(readout);
    QCOMPARE(readout->title, "7 AM");
    QCOMPARE(readout->rows.size(), 1);
    QCOMPARE(readout->rows.first().label, "Activity");
    QCOMPARE(readout->rows.first().value, "70 commands");
    // The readout row carries no colour of its own.
    QVERIFY(!readout->rows.first().color);
    QCOMPARE(full.barOpacity(7, 7), 1.0);
    QCOMPARE(full.barOpacity(8, 7), 0.45);
    // With nothing hovered, every bar is fully opaque.
    QCOMPARE(full.barOpacity(8, std::nullopt), 1.0);
    QVERIFY(!full.readout(std::nullopt));
}

void tst_HourlyActivityChart::hoursWithoutBars()
{
    const HourlyActivityModel half = model(12);
    // With only twelve bars, hour 15 has no bar and so no readout.
    QVERIFY(!half.readout(15));
    // The bars still fade while an hour without a bar is hovered.
    QCOMPARE(half.barOpacity(3, 15), 0.45);
    QVERIFY(!model(0).readout(0));
    QCOMPARE(HourlyActivityModel::axisHours(), QList<int>({0, 6, 12, 18}));
}

void tst_HourlyActivityChart::pointerDrivesHover()
{
    HourlyActivityChart chart;
    chart.setModel(model(24));
    chart.resize(400, 180);
    QCOMPARE(chart.accessibleName(), "Activity by hour");
    const QRectF plot = chart.plotRect();
    // xForHour gives a position relative to the plot, so the plot's left edge is added to it.
    movePointer(&chart, QPointF(plot.left() + HourlyActivityModel::xForHour(9, plot.width()), plot.center().y()));
    QCOMPARE(chart.hoveredHour(), 9);
    // New data keeps the hovered hour.
    chart.setModel(model(24));
    QCOMPARE(chart.hoveredHour(), 9);
    leavePointer(&chart);
    QVERIFY(!chart.hoveredHour());
}

} // namespace HourlyActivityChartTests

using HourlyActivityChartTests::tst_HourlyActivityChart;

QTEST_MAIN(tst_HourlyActivityChart)
#include "tst_HourlyActivityChart.moc"
