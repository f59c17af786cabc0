#include "UI/Charts/DailyBarChart.h"
#include "UI/Charts/DailyBarChartModel.h"

#include "ChartTestSupport.h"

#include <QTest>

namespace DailyBarChartModelTests {

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);

QDateTime day(int d, int hour = 0)
{
    return QDateTime(QDate(2025, 3, d), QTime(hour, 0));
}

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
    const auto model = DailyBarChartModel::tokensByDay({{QUuid::createUuid(), day(4), 1200, 300}}, false);
    const ChartReadoutData readout = model.readout(model.stacks.first(), english);
    QCOMPARE(readout.title, "Tue, Mar 4");
    QCOMPARE(labels(readout.rows), QStringList({"Input=1.2K", "Output=300", "Total=1.5K"}));
    QCOMPARE(readout.rows.at(0).color, VisualColors::amber().withOpacity(0.45));
    QCOMPARE(readout.rows.at(1).color, VisualColors::amber());
    QVERIFY(!readout.rows.at(2).color);
}

void tst_DailyBarChartModel::singleSegmentDaysEndWithTheirDetails()
{
    const auto duration = DailyBarChartModel::durationByDay({{QUuid::createUuid(), day(4), 3660, 1234}}, false, english);
    QCOMPARE(labels(duration.readoutRows(duration.stacks.first(), english)), QStringList({"Coding Time=1h 1m", "Sessions=1,234"}));
    const auto credits = DailyBarChartModel::creditsByDay({{day(4), 2.5, 7}}, english);
    QCOMPARE(labels(credits.readoutRows(credits.stacks.first(), english)), QStringList({"Credits=2.5", "Calls=7"}));
    QVERIFY(!credits.isCompact);
    // A part whose series is not in the legend is listed without a colour dot.
    DailyBarChartModel custom {QStringLiteral("Rank"), {{day(4), {{QStringLiteral("Other"), 3}}, {}}},
                               {{QStringLiteral("Mine"), VisualColors::emerald()}}, ChartValueFormat::count, {}, false};
    QVERIFY(!custom.readoutRows(custom.stacks.first(), english).first().color);
}

void tst_DailyBarChartModel::averages()
{
    QVERIFY(!DailyBarChartModel::costByDay({}, false).average);
    const auto free = DailyBarChartModel::costByDay({{QUuid::createUuid(), day(1), 0}, {QUuid::createUuid(), day(2), 0}}, false);
    QCOMPARE(free.average, 0.0);
    QVERIFY(!free.showsAverageRule());
    const auto cost = DailyBarChartModel::costByDay({{QUuid::createUuid(), day(1), 3}, {QUuid::createUuid(), day(2), 0}}, false);
    QCOMPARE(cost.average, 1.5);
    QCOMPARE(DailyBarChartModel::averageLabel(*cost.average, cost.format, english), "Avg $1.50");

    const auto coding = DailyBarChartModel::durationByDay(
        {{QUuid::createUuid(), day(1), 3600, 1}, {QUuid::createUuid(), day(2), 0, 0}, {QUuid::createUuid(), day(3), 1800, 2}}, false);
    QCOMPARE(coding.average, 2700.0);
    QVERIFY(!DailyBarChartModel::activeDayAverage({{QUuid::createUuid(), day(1), 0, 0}}));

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
    QVERIFY(!model.hoveredStack(std::nullopt));
    QCOMPARE(model.hoveredStack(day(4, 13)), 1);
    QVERIFY(!model.hoveredStack(day(9)));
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
    QTest::newRow("gap day without stack") << 150.0 << QDate(2025, 3, 4);
    QTest::newRow("last band") << 399.0 << QDate(2025, 3, 6);
    QTest::newRow("left of the plot") << -1.0 << QDate();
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
    if (expected == QDate(2025, 3, 4))
        QVERIFY(!model.hoveredStack(hovered->startOfDay()));
}

void tst_DailyBarChartModel::valueScale_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("tickCount");
    QTest::newRow("empty reads 0 to 1") << 0.0 << 1.0 << 5;
    QTest::newRow("1500 tokens") << 1500.0 << 1500.0 << 4;
    QTest::newRow("cents") << 0.07 << 0.08 << 5;
    QTest::newRow("hours of seconds") << 7300.0 << 8000.0 << 5;
}

void tst_DailyBarChartModel::valueScale()
{
    QFETCH(double, largest);
    DailyBarChartModel model {QStringLiteral("x"), {{day(3), {{QStringLiteral("A"), largest}}, {}}}, {}, ChartValueFormat::count, {}, false};
    const auto scale = model.valueScale();
    QTEST(scale.top, "top");
    QTEST(int(scale.ticks.size()), "tickCount");
    QCOMPARE(scale.ticks.first(), 0.0);
    QVERIFY(qFuzzyCompare(scale.ticks.last(), scale.top));
    QCOMPARE(scale.y(0, 200), 200.0);
    QCOMPARE(scale.y(scale.top, 200), 0.0);
}

void tst_DailyBarChartModel::legendAndAxes()
{
    QVERIFY(DailyBarChartModel::tokensByDay({}, false).showsLegend());
    QVERIFY(!DailyBarChartModel::tokensByDay({}, true).showsLegend());
    QVERIFY(!DailyBarChartModel::tokensByDay({}, true).showsAxes());
    QVERIFY(!DailyBarChartModel::costByDay({}, false).showsLegend());
    const auto descriptor = DailyBarChartModel::tokensByDay({{QUuid::createUuid(), day(4), 1200, 300}}, false).descriptor();
    QCOMPARE(descriptor.title, "Daily Tokens");
    QCOMPARE(descriptor.points.first().value, 1500.0);
}

void tst_DailyBarChartModel::durationAxisUsesWholeMinutesAndHours()
{
    const auto coding = DailyBarChartModel::durationByDay(
        {{QUuid::createUuid(), day(1), 3600, 1}, {QUuid::createUuid(), day(2), 0, 0}, {QUuid::createUuid(), day(3), 1800, 2}}, false);
    const ValueAxis axis = coding.valueScale();
    QCOMPARE(axis.top, 3600.0);
    QCOMPARE(axis.ticks, QList<double>({0, 900, 1800, 2700, 3600}));
    QCOMPARE(ValueAxis::fittingDuration(7300).ticks.at(1), 3600.0);
}

void tst_DailyBarChartModel::pointerDrivesHover()
{
    DailyBarChart chart;
    chart.setModel(DailyBarChartModel::tokensByDay(
        {{QUuid::createUuid(), day(3), 10, 5}, {QUuid::createUuid(), day(4), 20, 5}, {QUuid::createUuid(), day(5), 30, 5}}, true));
    chart.resize(300, 80);
    QCOMPARE(chart.accessibleName(), "Daily Tokens");
    const QRectF plot = chart.plotRect();
    // The compact form hovers too: the middle third of the plot is 4 March.
    movePointer(&chart, QPointF(plot.left() + plot.width() / 2, plot.center().y()));
    QCOMPARE(chart.hoveredDate().value_or(QDateTime()).date(), QDate(2025, 3, 4));
    QCOMPARE(chart.model().hoveredStack(chart.hoveredDate()), 1);
    leavePointer(&chart);
    QVERIFY(!chart.hoveredDate());
}

} // namespace DailyBarChartModelTests

using DailyBarChartModelTests::tst_DailyBarChartModel;

QTEST_MAIN(tst_DailyBarChartModel)
#include "tst_DailyBarChartModel.moc"
