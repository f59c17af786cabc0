/*
 * Tests the DailyBarChartModel factories for tokens, durations, cost and credits, and how a model
 * turns stacks of per-day segments into readout rows, averages, hover lookups, day and value
 * scales, legend and axis flags and a descriptor. The last slot drives a DailyBarChart with the
 * pointer to check that the widget and its model agree on the hovered day. Dates come from the day
 * helper in March 2025 and text from a fixed US English locale, so formatted strings compare
 * exactly. Hand-built models list title, stacks, series, value format and optional average, then a
 * flag.
 */
#include "UI/Charts/DailyBarChart.h"
#include "UI/Charts/DailyBarChartModel.h"

#include "ChartTestSupport.h"

#include <QTest>

#include <limits>

namespace DailyBarChartModelTests {

namespace {

// Fixing the locale keeps "Tue, Mar 4", "1,234" and "$1.50" the same on every machine.
const QLocale english(QLocale::English, QLocale::UnitedStates);

// day(4, 13) is 1 pm on 4 March 2025; without an hour, midnight.
QDateTime day(int d, int hour = 0)
{
    return QDateTime(QDate(2025, 3, d), QTime(hour, 0));
}

// Flattening rows to "label=value" lets one QCOMPARE check a whole readout, order included.
QStringList labels(const QList<ReadoutRow> &rows)
{
    QStringList result;
    for (const ReadoutRow &row : rows)
        result.append(row.label + QLatin1Char('=') + row.value);
    return result;
}

} // namespace

class tst_DailyBarChartModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokensReadoutListsPartsAndTotal();
    void singleSegmentDaysEndWithTheirDetails();
    void averages();
    void hoverFindsTheFirstStackOfTheDay();
    void hoverFromPointerPosition_data();
    void hoverFromPointerPosition();
    void valueScale_data();
    void valueScale();
    void legendAndAxes();
    void durationAxisUsesWholeMinutesAndHours();
    void pointerDrivesHover();
};

void tst_DailyBarChartModel::tokensReadoutListsPartsAndTotal()
{
    // One day of 1200 input and 300 output tokens: the readout lists the parts, then their total,
    // 1.5K.
    const auto model = DailyBarChartModel::tokensByDay({{QUuid::createUuid(), day(4), 1200, 300}}, false);
    const ChartReadoutData readout = model.readout(model.stacks.first(), english);
    QCOMPARE(readout.title, "Tue, Mar 4");
    QCOMPARE(labels(readout.rows), QStringList({"Input=1.2K", "Output=300", "Total=1.5K"}));
    // The input row shows amber at 0.45 opacity, output the full amber, and the total row has no
    // colour.
    QCOMPARE(readout.rows.at(0).color, VisualColors::amber().withOpacity(0.45));
    QCOMPARE(readout.rows.at(1).color, VisualColors::amber());
    QVERIFY(!readout.rows.at(2).color);
}

void tst_DailyBarChartModel::singleSegmentDaysEndWithTheirDetails()
{
    // 3660 seconds reads as 1h 1m, and 1234 sessions gets the locale's group separator.
    const auto duration = DailyBarChartModel::durationByDay({{QUuid::createUuid(), day(4), 3660, 1234}}, false, english);
    QCOMPARE(labels(duration.readoutRows(duration.stacks.first(), english)), QStringList({"Coding Time=1h 1m", "Sessions=1,234"}));
    const auto credits = DailyBarChartModel::creditsByDay({{day(4), 2.5, 7}}, english);
    QCOMPARE(labels(credits.readoutRows(credits.stacks.first(), english)), QStringList({"Credits=2.5", "Calls=7"}));
    QVERIFY(!credits.isCompact);
    // A part whose series is not in the legend is listed without a colour dot.
    DailyBarChartModel custom {QStringLiteral("Rank"), {{day(4), {{QStringLiteral("Other"), 3}}, {}}},
                               {{QStringLiteral("Mine"), VisualColors::emerald()}}, ChartValueFormat::count, {}, false};
    // The "Other" segment matches no series in the legend, which only has "Mine", so its row has
    // no colour.
    QVERIFY(!custom.readoutRows(custom.stacks.first(), english).first().color);
}

void tst_DailyBarChartModel::averages()
{
    // No entries give no average at all, which differs from an average of zero.
    QVERIFY(!DailyBarChartModel::costByDay({}, false).average);
    const auto free = DailyBarChartModel::costByDay({{QUuid::createUuid(), day(1), 0}, {QUuid::createUuid(), day(2), 0}}, false);
    QCOMPARE(free.average, 0.0);
    // An average of zero is kept as a value but draws no rule.
    QVERIFY(!free.showsAverageRule());
    const auto cost = DailyBarChartModel::costByDay({{QUuid::createUuid(), day(1), 3}, {QUuid::createUuid(), day(2), 0}}, false);
    // (3 + 0) / 2 = 1.5: days costing nothing still count toward the cost average.
    QCOMPARE(cost.average, 1.5);
    QCOMPARE(DailyBarChartModel::averageLabel(*cost.average, cost.format, english), "Avg $1.50");

    const auto coding = DailyBarChartModel::durationByDay(
        {{QUuid::createUuid(), day(1), 3600, 1}, {QUuid::createUuid(), day(2), 0, 0}, {QUuid::createUuid(), day(3), 1800, 2}}, false);
    // (3600 + 1800) / 2 = 2700: the day with no coding time is left out, unlike the cost average,
    // and a single idle day gives no average.
    QCOMPARE(coding.average, 2700.0);
    QVERIFY(!DailyBarChartModel::activeDayAverage({{QUuid::createUuid(), day(1), 0, 0}}));
    // Durations past the range of the sum once overflowed it: the sum is held at the largest.
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // Adding 60 to the largest qint64 would overflow; the sum stays at the largest, so two active
    // days average half of it.
    QCOMPARE(DailyBarChartModel::activeDayAverage({{QUuid::createUuid(), day(1), largest, 1},
                                                   {QUuid::createUuid(), day(2), 60, 1}}),
             std::optional(double(largest) / 2));

    DailyBarChartModel empty {QStringLiteral("x"), {}, {}, ChartValueFormat::count, 5.0, false};
    QVERIFY(empty.showsAverageRule());
    QCOMPARE(empty.valueScale().top, 6.0); // the rule is kept inside the scale
}

void tst_DailyBarChartModel::hoverFindsTheFirstStackOfTheDay()
{
    DailyBarChartModel model {QStringLiteral("x"),
                              {{day(3), {{QStringLiteral("A"), 1}}, {}},
                               {day(4, 8), {{QStringLiteral("A"), 2}}, {}},
                               {day(4, 20), {{QStringLiteral("A"), 3}}, {}}},
                              {},
                              ChartValueFormat::count,
                              {},
                              false};
    // With no time nothing is hovered; 1 pm on 4 March finds index 1, the day's first stack at
    // 8:00 rather than the one at 20:00; 9 March has no stack.
    QVERIFY(!model.hoveredStack(std::nullopt));
    QCOMPARE(model.hoveredStack(day(4, 13)), 1);
    QVERIFY(!model.hoveredStack(day(9)));
    // Hovering stack 1 dims stack 0, on another day, to 0.45 but leaves stack 2, on the same day,
    // at full opacity; with no hover every bar is full.
    QCOMPARE(model.barOpacity(0, 1), 0.45);
    QCOMPARE(model.barOpacity(2, 1), 1.0);
    QCOMPARE(model.barOpacity(0, std::nullopt), 1.0);
}

void tst_DailyBarChartModel::hoverFromPointerPosition_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QDate>("expected");
    // Four days (3 to 6 March) over 400 pixels: 100 pixels a day.
    QTest::newRow("first band") << 0.0 << QDate(2025, 3, 3);
    QTest::newRow("end of first band") << 99.9 << QDate(2025, 3, 3);
    // 4 and 5 March have no stack yet still get bands, so x = 150 lands on 4 March.
    QTest::newRow("gap day without stack") << 150.0 << QDate(2025, 3, 4);
    QTest::newRow("last band") << 399.0 << QDate(2025, 3, 6);
    QTest::newRow("left of the plot") << -1.0 << QDate();
    // The plot spans 0 up to but not including 400, so both -1 and 400 miss it.
    QTest::newRow("right of the plot") << 400.0 << QDate();
}

void tst_DailyBarChartModel::hoverFromPointerPosition()
{
    QFETCH(double, x);
    QFETCH(QDate, expected);
    DailyBarChartModel model {QStringLiteral("x"),
                              {{day(6), {{QStringLiteral("A"), 1}}, {}}, {day(3), {{QStringLiteral("A"), 2}}, {}}},
                              {}, ChartValueFormat::count, {}, false};
    const auto scale = model.dayScale();
    QCOMPARE(scale.dayCount, 4);
    const std::optional<QDate> hovered = scale.dayAt(x, 400);
    QCOMPARE(hovered.value_or(QDate()), expected);
    // On the gap day the scale finds a date, but no stack matches it.
    if (expected == QDate(2025, 3, 4))
        QVERIFY(!model.hoveredStack(hovered->startOfDay()));
}

void tst_DailyBarChartModel::valueScale_data()
{
    QTest::addColumn<ChartValueFormat>("format");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("ticks");
    QTest::newRow("empty reads 0 to 1") << ChartValueFormat::count << QList<double>{0} << QList<double>{0, 1};
    QTest::newRow("1500 tokens") << ChartValueFormat::tokens << QList<double>{1500} << QList<double>{0, 500, 1000, 1500};
    QTest::newRow("cents") << ChartValueFormat::currency << QList<double>{0.07}
                           << QList<double>{0, 0.02, 0.04, 0.06, 0.08};
    QTest::newRow("thousands of calls") << ChartValueFormat::count << QList<double>{7300}
                                        << QList<double>{0, 2000, 4000, 6000, 8000};
    // Whole units never show a tick between two whole values (0/0.25/0.5/0.75/1 read as
    // 0/0.2/0.5/0.8/1 credits).
    QTest::newRow("one whole credit") << ChartValueFormat::credits << QList<double>{1, 0} << QList<double>{0, 1};
    QTest::newRow("three whole credits") << ChartValueFormat::credits << QList<double>{3, 2}
                                         << QList<double>{0, 1, 2, 3};
    QTest::newRow("ten calls, no steps of 2.5") << ChartValueFormat::count << QList<double>{10}
                                                << QList<double>{0, 2, 4, 6, 8, 10};
    QTest::newRow("fractional credits keep fractions") << ChartValueFormat::credits << QList<double>{0.5, 0.8}
                                                       << QList<double>{0, 0.2, 0.4, 0.6, 0.8};
}

void tst_DailyBarChartModel::valueScale()
{
    QFETCH(ChartValueFormat, format);
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, ticks);
    DailyBarChartModel model {QStringLiteral("x"), {}, {}, format, {}, false};
    // Each value becomes one single-segment stack, on consecutive days from 3 March.
    for (int index = 0; index < values.size(); ++index)
        model.stacks.append({day(3 + index), {{QStringLiteral("A"), values.at(index)}}, {}});
    const auto scale = model.valueScale();
    QCOMPARE(scale.ticks.size(), ticks.size());
    for (int index = 0; index < ticks.size(); ++index)
        QVERIFY2(qFuzzyCompare(1 + scale.ticks.at(index), 1 + ticks.at(index)), qPrintable(QString::number(scale.ticks.at(index))));
    // The last tick must equal the scale's top.
    QVERIFY(qFuzzyCompare(scale.ticks.last(), scale.top));
    // y maps a value to pixels from the top: 0 lands at the bottom of 200 pixels, and the top
    // value at 0.
    QCOMPARE(scale.y(0, 200), 200.0);
    QCOMPARE(scale.y(scale.top, 200), 0.0);
}

void tst_DailyBarChartModel::legendAndAxes()
{
    // Token models show a legend unless compact, and compact ones hide their axes too; cost models
    // show no legend.
    QVERIFY(DailyBarChartModel::tokensByDay({}, false).showsLegend());
    QVERIFY(!DailyBarChartModel::tokensByDay({}, true).showsLegend());
    QVERIFY(!DailyBarChartModel::tokensByDay({}, true).showsAxes());
    QVERIFY(!DailyBarChartModel::costByDay({}, false).showsLegend());
    const auto descriptor = DailyBarChartModel::tokensByDay({{QUuid::createUuid(), day(4), 1200, 300}}, false).descriptor();
    QCOMPARE(descriptor.title, "Daily Tokens");
    // The descriptor's point is the day's total, 1200 + 300.
    QCOMPARE(descriptor.points.first().value, 1500.0);
}

void tst_DailyBarChartModel::durationAxisUsesWholeMinutesAndHours()
{
    const auto coding = DailyBarChartModel::durationByDay(
        {{QUuid::createUuid(), day(1), 3600, 1}, {QUuid::createUuid(), day(2), 0, 0}, {QUuid::createUuid(), day(3), 1800, 2}}, false);
    const ValueAxis axis = coding.valueScale();
    // The top is one hour, with ticks every 15 minutes (900 seconds); for 7300 seconds the step
    // grows to a whole hour.
    QCOMPARE(axis.top, 3600.0);
    QCOMPARE(axis.ticks, QList<double>({0, 900, 1800, 2700, 3600}));
    QCOMPARE(ValueAxis::fittingDuration(7300).ticks.at(1), 3600.0);
}

void tst_DailyBarChartModel::pointerDrivesHover()
{
    DailyBarChart chart;
    // The final true builds a compact model, which the test still expects to track hover.
    chart.setModel(DailyBarChartModel::tokensByDay(
        {{QUuid::createUuid(), day(3), 10, 5}, {QUuid::createUuid(), day(4), 20, 5}, {QUuid::createUuid(), day(5), 30, 5}}, true));
    chart.resize(300, 80);
    QCOMPARE(chart.accessibleName(), "Daily Tokens");
    const QRectF plot = chart.plotRect();
    // The compact form hovers too: the middle third of the plot is 4 March.
    movePointer(&chart, QPointF(plot.left() + plot.width() / 2, plot.center().y()));
    QCOMPARE(chart.hoveredDate().value_or(QDateTime()).date(), QDate(2025, 3, 4));
    QCOMPARE(chart.model().hoveredStack(chart.hoveredDate()), 1);
    // Leaving the widget clears the hovered day.
    leavePointer(&chart);
    QVERIFY(!chart.hoveredDate());
}

} // namespace DailyBarChartModelTests

using DailyBarChartModelTests::tst_DailyBarChartModel;

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_DailyBarChartModel)
#include "tst_DailyBarChartModel.moc"
