#include "UI/Charts/DailyBarChart.h"

#include "ChartTestSupport.h"

#include <QTest>

namespace DailyBarChartTests {

// Where the chart puts its average label and its readout, checked on the rectangles it paints
// them into: the label must not sit on bars, the readout must not cover the axis labels.
namespace {

using Days = QList<QList<double>>; // per day, the value of each series

DailyBarChartModel model(const Days &days, std::optional<double> average)
{
    DailyBarChartModel result;
    result.title = QStringLiteral("Daily");
    const qsizetype seriesCount = days.isEmpty() ? 0 : days.constFirst().size();
    for (qsizetype s = 0; s < seriesCount; ++s)
        result.series.append({QStringLiteral("Series %1").arg(s + 1), DualColor::fixed(QColor::fromHsv(int(s) * 40, 200, 200))});
    for (qsizetype d = 0; d < days.size(); ++d) {
        DailyStack stack{QDate(2025, 3, 1).addDays(d).startOfDay(), {}, {}};
        for (qsizetype s = 0; s < days.at(d).size(); ++s)
            stack.segments.append({result.series.at(s).name, days.at(d).at(s)});
        result.stacks.append(stack);
    }
    result.average = average;
    return result;
}

Days single(const QList<double> &values)
{
    Days days;
    for (const double value : values)
        days.append(QList<double>{value});
    return days;
}

Days repeated(const QList<double> &day, int count)
{
    return Days(count, day);
}

double mean(const QList<double> &values)
{
    double sum = 0;
    for (const double value : values)
        sum += value;
    return sum / double(values.size());
}

QString meetsAny(const QRectF &frame, const QList<QRectF> &others)
{
    for (qsizetype i = 0; i < others.size(); ++i) {
        if (frame.intersects(others.at(i)))
            return QStringLiteral("meets #%1 %2,%3 %4x%5").arg(i).arg(others.at(i).x()).arg(others.at(i).y())
                .arg(others.at(i).width()).arg(others.at(i).height());
    }
    return {};
}

const QList<double> rising{3300, 4800, 6300, 7800, 9300, 0, 12300};

} // namespace

class tst_DailyBarChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void averageLabelKeepsOffTheBars_data()
    {
        QTest::addColumn<Days>("days");
        QTest::addColumn<double>("average");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("trailing");
        QTest::addColumn<bool>("aboveRule");

        // The last days rise past the rule: the label moves left to where the days stay under it.
        QTest::newRow("rising days, the last ones above the rule") << single(rising) << mean(rising) << true << false << true;
        QTest::newRow("days under the rule at the end") << single({9, 8, 2, 1, 1, 1}) << 3.0 << true << true << true;
        QTest::newRow("days level with the rule") << single({5, 5, 5, 5}) << 5.0 << true << true << true;
        // The rule at the top of the axis leaves no room above it.
        QTest::newRow("rule at the top of the axis") << single({4, 2, 4}) << 4.0 << true << false << false;
        QTest::newRow("stacked days, a low stretch in the middle")
            << Days{{40, 30}, {50, 40}, {5, 5}, {4, 4}, {6, 2}, {3, 3}, {60, 20}, {70, 20}} << 45.0 << true << false << true;
        // Every day reaches past the rule, on both sides of it: the label gets its own plate.
        QTest::newRow("thirty tall days") << repeated({10}, 30) << 9.0 << false << true << true;
    }

    void averageLabelKeepsOffTheBars()
    {
        QFETCH(Days, days);
        QFETCH(double, average);
        QFETCH(bool, clear);
        QFETCH(bool, trailing);
        QFETCH(bool, aboveRule);

        DailyBarChart chart;
        chart.setModel(model(days, average));
        chart.resize(480, 200);
        const QRectF plot = chart.plotRect();
        const double ruleY = plot.top() + chart.model().valueScale().y(average, plot.height());
        const auto placement = chart.averageLabelPlacement();
        QVERIFY(placement);
        const QRectF frame = placement->frame;

        QCOMPARE(placement->isClear, clear);
        if (clear)
            QCOMPARE(meetsAny(frame, chart.barRects()), QString());
        QCOMPARE(meetsAny(frame, chart.axisLabelRects()), QString());
        QVERIFY(QRectF(chart.rect()).contains(frame));
        QVERIFY(frame.left() >= plot.left() && frame.right() <= plot.right());
        QCOMPARE(qFuzzyCompare(frame.right(), plot.right()), trailing);
        QCOMPARE(frame.bottom() < ruleY, aboveRule);
        QVERIFY(aboveRule || frame.top() > ruleY);
    }

    void noAverageLabelWithoutARule()
    {
        DailyBarChart chart;
        chart.setModel(model(single({1, 2}), 0.0));
        chart.resize(480, 200);
        QVERIFY(!chart.averageLabelPlacement());
        chart.setModel(model(single({1, 2}), std::nullopt));
        QVERIFY(!chart.averageLabelPlacement());
    }

    void readoutLeavesTheAxisLabelsUncovered_data()
    {
        QTest::addColumn<Days>("days");
        QTest::addColumn<int>("width");

        QTest::newRow("one series, a week") << single(rising) << 480;
        QTest::newRow("two series, a month") << repeated({1200, 300}, 30) << 560;
        QTest::newRow("eight series, a month") << repeated({8, 7, 6, 5, 4, 3, 2, 1}, 30) << 900;
        QTest::newRow("eight series, narrow") << repeated({8, 7, 6, 5, 4, 3, 2, 1}, 30) << 260;
    }

    // The readout stays over the plot for the first, a middle and the last day, at the height
    // the chart asks for: never over the value labels beside the plot nor the days under it.
    void readoutLeavesTheAxisLabelsUncovered()
    {
        QFETCH(Days, days);
        QFETCH(int, width);

        DailyBarChart chart;
        chart.setModel(model(days, std::nullopt));
        chart.resize(width, chart.sizeHint().height());
        QVERIFY(chart.height() >= 180);
        const QList<QRectF> labels = chart.axisLabelRects();
        QVERIFY(!labels.isEmpty());
        const QRectF plot = chart.plotRect();
        for (const double fraction : {0.01, 0.5, 0.99}) {
            movePointer(&chart, QPointF(plot.left() + plot.width() * fraction, plot.center().y()));
            const std::optional<QRectF> readout = chart.readoutRect();
            QVERIFY2(readout, qPrintable(QString::number(fraction)));
            QVERIFY2(QRectF(chart.rect()).contains(*readout), qPrintable(QString::number(fraction)));
            QCOMPARE(meetsAny(*readout, labels), QString());
        }
        leavePointer(&chart);
        QVERIFY(!chart.readoutRect());
    }

    // A chart laid out at its minimum height still fits its busiest day's readout over the plot.
    void minimumHeightFitsTheBusiestReadout()
    {
        DailyBarChart chart;
        chart.setModel(model(repeated({8, 7, 6, 5, 4, 3, 2, 1}, 30), std::nullopt));
        QVERIFY(chart.minimumSizeHint().height() > 180);
        chart.resize(600, chart.minimumSizeHint().height());
        movePointer(&chart, chart.plotRect().center());
        QVERIFY(chart.readoutRect());
        QVERIFY(chart.readoutRect()->height() <= chart.plotRect().height());
        QVERIFY(chart.readoutRect()->bottom() <= chart.plotRect().bottom());
    }
};

} // namespace DailyBarChartTests

using DailyBarChartTests::tst_DailyBarChart;

QTEST_MAIN(tst_DailyBarChart)
#include "tst_DailyBarChart.moc"
