/*
 * Checks the metric-tile grid. InsightsMetricRowLayout computes a column count, tile frames and a
 * fitting size from a minimum tile width, a spacing and a height callback. InsightsMetricRow
 * applies the same rules to real widgets, and InsightsMetric is checked for its tooltip, optional
 * dot and value label.
 */
#include "UI/InsightsMetric.h"
#include "UI/InsightsMetricRowLayout.h"

#include <QLabel>
#include <QTest>

namespace {

// A height callback that ignores both of its arguments and reports the same height for every tile.
LayoutAlgorithm::MeasureHeight tiles(double height = 40)
{
    return [height](int, double) { return height; };
}

} // namespace

class tst_InsightsMetricRowLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columns_data();
    void columns();
    void shortLastRowStaysLeft();
    void sizeWithoutWidth();
    void layoutPlacesWidgets();
    void metricHelp();
};

void tst_InsightsMetricRowLayout::columns_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("columns");
    // Minimum width 100, spacing 16.
    QTest::newRow("none") << 0 << 500.0 << 1;
    QTest::newRow("one") << 1 << 50.0 << 1;
    // Two tiles share a row even when the width is far below two minimum widths.
    QTest::newRow("two always side by side") << 2 << 10.0 << 2;
    // 448 is exactly four minimum widths plus three gaps.
    QTest::newRow("four fit exactly") << 4 << 4 * 100.0 + 3 * 16.0 << 4;
    // One point short drops straight to two columns, never to three.
    QTest::newRow("four one point short") << 4 << 4 * 100.0 + 3 * 16.0 - 1 << 2;
    // Three columns would need 332 and fit in 380, yet five tiles still take two columns.
    QTest::newRow("five never three columns") << 5 << 380.0 << 2;
}

void tst_InsightsMetricRowLayout::columns()
{
    QFETCH(int, count);
    QFETCH(double, width);
    const InsightsMetricRowLayout geometry {100, 16};
    QTEST(geometry.columnCount(count, width), "columns");
}

void tst_InsightsMetricRowLayout::shortLastRowStaysLeft()
{
    const InsightsMetricRowLayout geometry {200, 16};
    // Width 316 minus one 16-point gap gives two columns 150 wide, even though 150 is below the
    // minimum of 200.
    const std::vector<QRectF> frames = geometry.place(QRectF(10, 5, 316, 0), 3, tiles());
    QCOMPARE(frames.size(), size_t(3));
    QCOMPARE(frames.at(0), QRectF(10, 5, 150, 40));
    QCOMPARE(frames.at(1), QRectF(176, 5, 150, 40));
    // The third tile starts a second row at y 5 + 40 + 16 = 61 and keeps the left column's
    // position and width instead of stretching or centring.
    QCOMPARE(frames.at(2), QRectF(10, 61, 150, 40));
    QCOMPARE(geometry.sizeThatFits(316.0, 3, tiles()), QSizeF(316, 96));
    // No tiles means zero height, but the reported width is still the offered width.
    QCOMPARE(geometry.sizeThatFits(316.0, 0, tiles()), QSizeF(316, 0));
    QVERIFY(geometry.place(QRectF(0, 0, 316, 0), 0, tiles()).empty());
}

void tst_InsightsMetricRowLayout::sizeWithoutWidth()
{
    // With no width the reported width is the minimum times the count, yet three tiles do not
    // fit it with spacing, so the height is that of two rows.
    const InsightsMetricRowLayout geometry {100, 16};
    QCOMPARE(geometry.sizeThatFits(std::nullopt, 3, tiles()), QSizeF(300, 96));
}

void tst_InsightsMetricRowLayout::layoutPlacesWidgets()
{
    InsightsMetricRow row(100);
    QList<InsightsMetric *> metrics;
    for (int i = 0; i < 4; ++i) {
        metrics.append(new InsightsMetric(QStringLiteral("Label %1").arg(i), QString::number(i), false, VisualColors::accent()));
        row.addMetric(metrics.last());
    }
    // 448 is four minimum widths plus three 16-point gaps, so all four tiles share one row, and
    // one point less forces a wrap.
    row.resize(4 * 100 + 3 * 16, 200);
    row.show();
    QCOMPARE(metrics.at(3)->geometry().top(), metrics.at(0)->geometry().top());
    row.resize(4 * 100 + 3 * 16 - 1, 200);
    // QTRY_VERIFY waits because the new layout may apply only after the resize event has been
    // processed.
    QTRY_VERIFY(metrics.at(2)->geometry().top() > metrics.at(0)->geometry().top());
    QCOMPARE(metrics.at(2)->geometry().left(), metrics.at(0)->geometry().left());
}

void tst_InsightsMetricRowLayout::metricHelp()
{
    InsightsMetric plain(QStringLiteral("Sessions"), QStringLiteral("48"), false, VisualColors::accent());
    // Without help text, the tooltip falls back to the label.
    QCOMPARE(plain.toolTip(), "Sessions");
    QVERIFY(!plain.findChild<QWidget *>(QStringLiteral("metricDot")));
    InsightsMetric dotted(QStringLiteral("Tokens"), QStringLiteral("1.2M"), true, VisualColors::accent(), QStringLiteral("All tokens"));
    QCOMPARE(dotted.toolTip(), "All tokens");
    // The dot child exists only when the flag argument is true.
    QVERIFY(dotted.findChild<QWidget *>(QStringLiteral("metricDot")));
    QCOMPARE(dotted.findChild<QLabel *>(QStringLiteral("metricValue"))->text(), "1.2M");
}

QTEST_MAIN(tst_InsightsMetricRowLayout)
#include "tst_InsightsMetricRowLayout.moc"
