/*
 * Checks the donut chart's model and widget against a fixed model of three slices whose values 30,
 * 10 and 60 sum to 100, so cumulative values read directly as percentages. The model maps a slice
 * index to a palette colour, a share text and a spoken label. It also maps a cumulative value to a
 * hovered slice, and that hover to per-sector opacity and to the slice shown in the centre. The
 * widget turns a pointer position into a hovered cumulative value through valueAtAngle, which the
 * model then resolves to a slice.
 */
#include "UI/AgentBrand.h"
#include "UI/Charts/DonutChart.h"

#include "ChartTestSupport.h"

#include <QTest>

namespace DonutChartTests {

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);

// Slices cover the cumulative ranges 0–30 (Alpha), 30–40 (Beta) and 40–100 (Gamma), and the hover
// and angle tests below rely on these boundaries.
DonutChartModel threeSlices()
{
    return {{{QStringLiteral("a"), QStringLiteral("Alpha"), 30},
             {QStringLiteral("b"), QStringLiteral("Beta"), 10},
             {QStringLiteral("c"), QStringLiteral("Gamma"), 60}},
            ChartValueFormat::count};
}

} // namespace

class tst_DonutChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void coloursSharesAndLabel();
    void hoveredSlice_data();
    void hoveredSlice();
    void centreSlice();
    void paletteByPosition();
    void degenerateCharts();
    void pointerAngleSelectsSlice();
};

void tst_DonutChart::coloursSharesAndLabel()
{
    const DonutChartModel model = threeSlices();
    QCOMPARE(model.sliceColor(0), DualColor::fixed(accentSky()));
    QCOMPARE(model.sliceColor(1), DualColor::fixed(accentPurple()));
    QCOMPARE(model.sliceColor(2), DualColor::fixed(accentGreen()));
    QCOMPARE(model.shareText(2, english), "60%");
    QCOMPARE(model.accessibilityLabel(english), "Alpha 30%, Beta 10%, Gamma 60%");
}

void tst_DonutChart::hoveredSlice_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qsizetype>("slice");
    QTest::newRow("start") << 0.0 << qsizetype(0);
    // A boundary value belongs to the slice it ends, so exactly 30 is still Alpha.
    QTest::newRow("end of first") << 30.0 << qsizetype(0);
    QTest::newRow("into second") << 30.5 << qsizetype(1);
    QTest::newRow("last") << 99.0 << qsizetype(2);
    // A value past the total of 100 matches no slice, which reads as -1 through value_or.
    QTest::newRow("beyond the total") << 101.0 << qsizetype(-1);
}

void tst_DonutChart::hoveredSlice()
{
    QFETCH(double, value);
    QFETCH(qsizetype, slice);
    const DonutChartModel model = threeSlices();
    const auto hovered = model.hoveredSlice(value);
    QCOMPARE(hovered.value_or(-1), slice);
    if (hovered) {
        QCOMPARE(model.sectorOpacity(*hovered, hovered), 1.0);
        // (*hovered + 1) % 3 picks another slice, which must be dimmed to 0.45 while one is
        // hovered.
        QCOMPARE(model.sectorOpacity((*hovered + 1) % 3, hovered), 0.45);
        // A hovered slice takes over the centre readout.
        QCOMPARE(model.centreSlice(hovered), hovered);
    }
}

void tst_DonutChart::centreSlice()
{
    // With nothing hovered, the centre shows the largest slice, Gamma at index 2.
    QCOMPARE(threeSlices().centreSlice(std::nullopt), 2);
    DonutChartModel tie {{{QStringLiteral("a"), QStringLiteral("A"), 5}, {QStringLiteral("b"), QStringLiteral("B"), 5}},
                         ChartValueFormat::count};
    QCOMPARE(tie.centreSlice(std::nullopt), 0); // the earlier of equal largest slices
}

void tst_DonutChart::paletteByPosition()
{
    DonutChartModel model;
    for (int i = 0; i < 9; ++i)
        model.slices.append({QString::number(i), QString::number(i), 1, std::nullopt});
    // Nine slices force a wrap, so index 8 gets the same palette colour as index 0.
    QCOMPARE(model.sliceColor(8), model.sliceColor(0));
    // An own colour does not shift the palette position of the slices after it.
    model.slices[1].color = VisualColors::danger();
    QCOMPARE(model.sliceColor(1), VisualColors::danger());
    QCOMPARE(model.sliceColor(2), DualColor::fixed(accentGreen()));
}

void tst_DonutChart::degenerateCharts()
{
    DonutChartModel zeros {{{QStringLiteral("a"), QStringLiteral("A"), 0}, {QStringLiteral("b"), QStringLiteral("B"), 0}},
                           ChartValueFormat::count};
    // All-zero values give a 0% share instead of dividing by a zero total, and the centre still
    // falls to the earlier of the tied slices.
    QCOMPARE(zeros.shareText(0, english), "0%");
    QCOMPARE(zeros.centreSlice(std::nullopt), 0);
    const DonutChartModel none;
    QVERIFY(!none.centreSlice(std::nullopt));
    QCOMPARE(none.accessibilityLabel(english), QString());
    QVERIFY(!none.hoveredSlice(0.0));
}

void tst_DonutChart::pointerAngleSelectsSlice()
{
    const DonutChartModel model = threeSlices();
    // Angles are in degrees: 90 is a quarter of the total, 25, and -90 wraps to three quarters,
    // 75.
    QCOMPARE(model.valueAtAngle(90), 25.0);
    QCOMPARE(model.valueAtAngle(-90), 75.0);
    DonutChart chart;
    chart.setModel(model);
    chart.resize(420, 180);
    const QRectF ring = chart.ringRect();
    // Eight tenths of the ring's half-width lands in the ring band rather than in the hole.
    const double radius = ring.width() / 2 * 0.8;
    // Right of the centre is a quarter turn: a cumulative 25, inside Alpha.
    movePointer(&chart, ring.center() + QPointF(radius, 0));
    QCOMPARE(chart.hoveredValue().value_or(-1), 25.0);
    QCOMPARE(chart.model().hoveredSlice(chart.hoveredValue()), 0);
    // The hole selects nothing.
    movePointer(&chart, ring.center());
    QVERIFY(!chart.hoveredValue());
    movePointer(&chart, ring.center() + QPointF(-radius, 0));
    // Left of the centre is three quarters of the way round, 75, which is inside Gamma's 40–100.
    QCOMPARE(chart.model().hoveredSlice(chart.hoveredValue()), 2);
    leavePointer(&chart);
    QVERIFY(!chart.hoveredValue());
}

} // namespace DonutChartTests

using DonutChartTests::tst_DonutChart;

QTEST_MAIN(tst_DonutChart)
#include "tst_DonutChart.moc"
