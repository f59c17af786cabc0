/*
 * Checks two placement rules on fixed rectangles: where a hover readout sits over the plot, and
 * where a horizontal rule's label sits among bars. axisLabels builds the value and day label
 * rectangles that a readout fitting the plot must not cover.
 */
#include "UI/Charts/ChartPainting.h"

#include <QTest>

// The placement rules shared by the chart widgets, on plain rectangles: a plot at (4, 10) of
// 400 × 150 inside a chart of 448 × 192, its value labels to the right and its days below.
namespace {

const QRectF area(0, 0, 448, 192);
const QRectF plot(4, 10, 400, 150);

QList<QRectF> axisLabels()
{
    QList<QRectF> labels;
    // Five value labels, 44 wide, at tick heights 10, 47.5, 85, 122.5 and 160; then day labels
    // under x 4 to 404 in steps of 100.
    for (int tick = 0; tick <= 4; ++tick)
        labels.append(ChartPainting::valueLabelRect(plot, plot.top() + plot.height() * tick / 4, 44));
    for (const double x : {4.0, 104.0, 204.0, 304.0, 404.0})
        labels.append(ChartPainting::categoryLabelRect(plot, x));
    return labels;
}

} // namespace

class tst_ChartPainting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readoutStaysOverThePlot_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("anchor");
        QTest::addColumn<QRectF>("expected");

        // The readout is centred on the anchor and sits at the plot's top: 200 − 140 / 2 gives x
        // 130, y 10.
        QTest::newRow("centred over a middle mark") << QSizeF(140, 60) << 200.0 << QRectF(130, 10, 140, 60);
        // Centring on 5 would put the left edge at −65, so it is held at the plot's left edge, 4;
        // at anchor 400 the right edge 470 passes 404, so x becomes 404 − 140.
        QTest::newRow("held inside at the leading edge") << QSizeF(140, 60) << 5.0 << QRectF(4, 10, 140, 60);
        // Past the plot's end lie the value labels: the readout stops at the plot's edge.
        QTest::newRow("held inside at the trailing edge") << QSizeF(140, 60) << 400.0 << QRectF(264, 10, 140, 60);
        // At 156 tall the readout cannot fit the plot's 150, so it ends at the plot's bottom, 160,
        // and starts at 4; at 190 it would start at −30 and is held at the chart's top, 0.
        QTest::newRow("taller than the plot rises above it") << QSizeF(140, 156) << 200.0 << QRectF(130, 4, 140, 156);
        QTest::newRow("but not above the chart") << QSizeF(140, 190) << 200.0 << QRectF(130, 0, 140, 190);
    }

    void readoutStaysOverThePlot()
    {
        QFETCH(QSizeF, size);
        QFETCH(double, anchor);
        QFETCH(QRectF, expected);

        const QRectF frame = ChartPainting::readoutFrameOverPlot(size, plot, area, anchor);
        QCOMPARE(frame, expected);
        // Only readouts that end within the plot's bottom are checked against the axis labels.
        if (size.height() <= plot.height() + plot.top()) {
            for (const QRectF &label : axisLabels())
                QVERIFY(!frame.intersects(label));
        }
    }

    void ruleLabelPlacement_data()
    {
        QTest::addColumn<double>("ruleY");
        QTest::addColumn<QList<QRectF>>("obstacles");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<bool>("clear");

        const QSizeF label(40, 14);
        // Nothing in the way: the label ends at the plot's right edge, 404 − 40 = 364, and sits 2
        // above the rule, 80 − 14 − 2 = 64.
        QTest::newRow("nothing in the way: above the rule at the trailing end")
            << 80.0 << QList<QRectF>{} << QRectF(QPointF(364, 64), label) << true;
        // The bar starts at x 380, so the label ends 2 before it: 380 − 2 − 40 = 338.
        QTest::newRow("a bar at the end: just before it")
            << 80.0 << QList<QRectF>{{380, 40, 20, 120}} << QRectF(QPointF(338, 64), label) << true;
        QTest::newRow("a bar beyond the plot is no obstacle to try")
            << 80.0 << QList<QRectF>{{420, 40, 20, 120}} << QRectF(QPointF(364, 64), label) << true;
        // Above a rule at 12 the label would start at −4, past the plot's top of 10, so it goes 2
        // below the rule, at 14.
        QTest::newRow("no room above: below the rule")
            << 12.0 << QList<QRectF>{} << QRectF(QPointF(364, 14), label) << true;
        // When every spot is blocked the trailing-end frame is returned with isClear false.
        QTest::newRow("bars everywhere: trailing end, not clear")
            << 80.0 << QList<QRectF>{{4, 20, 398, 140}} << QRectF(QPointF(364, 64), label) << false;
    }

    void ruleLabelPlacement()
    {
        QFETCH(double, ruleY);
        QFETCH(QList<QRectF>, obstacles);
        QFETCH(QRectF, expected);
        QFETCH(bool, clear);

        const ChartPainting::RuleLabelPlacement placement =
            ChartPainting::placeRuleLabel(QSizeF(40, 14), plot, area, ruleY, obstacles);
        QCOMPARE(placement.frame, expected);
        QCOMPARE(placement.isClear, clear);
    }
};

QTEST_MAIN(tst_ChartPainting)
#include "tst_ChartPainting.moc"
