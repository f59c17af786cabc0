/*
 * Checks two grid layouts of equal-width cells with a minimum cell width and a spacing. It covers
 * how many columns fit a width, the ideal size when no width is given, and the frames placed for
 * cells of different heights. Both layouts are reached through the shared EqualCellGridLayout
 * interface, and cell heights come from a measure callback by cell index.
 */
#include "UI/BalancedGridLayout.h"

#include <QTest>

class tst_BalancedGridLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnCounts_data()
    {
        QTest::addColumn<bool>("balanced");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");

        // Four 180-wide columns with three 1-pixel gaps need 723. At 722 the balanced layout drops
        // to two columns, and at 360, where two need 361, to one.
        QTest::newRow("balanced four at 723") << true << 1.0 << 4 << 723.0 << 4;
        QTest::newRow("balanced four at 722") << true << 1.0 << 4 << 722.0 << 2;
        QTest::newRow("balanced four at 360") << true << 1.0 << 4 << 360.0 << 1;
        // Three cells get two columns even when three would fit, and five cells get four.
        QTest::newRow("balanced three never three columns") << true << 1.0 << 3 << 5000.0 << 2;
        QTest::newRow("balanced five uses four") << true << 1.0 << 5 << 5000.0 << 4;
        QTest::newRow("balanced one") << true << 1.0 << 1 << 5000.0 << 1;
        // Equal rows: 4 × 180 + 3 × 12 = 756 fits four columns; at 755 three fit (3 × 180 + 2 × 12
        // = 564).
        QTest::newRow("equal rows at 756") << false << 12.0 << 8 << 756.0 << 4;
        QTest::newRow("equal rows at 755") << false << 12.0 << 8 << 755.0 << 3;
        // The column count never exceeds the cell count, and is at least one even below the
        // minimum width.
        QTest::newRow("equal rows two on a wide area") << false << 12.0 << 2 << 5000.0 << 2;
        QTest::newRow("equal rows below minimum") << false << 12.0 << 8 << 100.0 << 1;
    }

    void columnCounts()
    {
        QFETCH(bool, balanced);
        QFETCH(double, spacing);
        QFETCH(int, count);
        QFETCH(double, width);
        QFETCH(int, columns);

        const BalancedGridLayout balancedLayout(180, spacing);
        const EqualRowsGridLayout equalLayout(180, spacing);
        const EqualCellGridLayout &layout = balanced ? static_cast<const EqualCellGridLayout &>(balancedLayout)
                                                     : static_cast<const EqualCellGridLayout &>(equalLayout);
        QCOMPARE(layout.columnCount(count, width), columns);
    }

    void idealWidths()
    {
        const auto constant = [](int, double) { return 10.0; };
        QCOMPARE(BalancedGridLayout(180, 1).sizeThatFits(std::nullopt, 8, constant).width(), 720.0);
        // Three cells: 3 × 180 + 2 × 12 = 564. With zero cells the size is empty, or just the
        // given width with no height.
        QCOMPARE(EqualRowsGridLayout(180, 12).sizeThatFits(std::nullopt, 3, constant).width(), 564.0);
        QCOMPARE(EqualRowsGridLayout(180, 12).sizeThatFits(std::nullopt, 0, constant), QSizeF(0, 0));
        QCOMPARE(BalancedGridLayout(180, 1).sizeThatFits(500.0, 0, constant), QSizeF(500, 0));
    }

    void rowsTakeTallestCellAndLeaveShortRowSlotsEmpty()
    {
        // Five cells in four columns: the first row is as tall as its tallest (child 2).
        const auto measure = [](int index, double) { return index == 2 ? 50.0 : 20.0; };
        const BalancedGridLayout layout(100, 1);
        // 403 = 4 × 100 + 3 gaps, so there are four columns of exactly 100 and each x is the
        // column index × 101.
        const auto frames = layout.place(QRectF(0, 0, 403, 500), 5, measure);
        QCOMPARE(frames.size(), size_t(5));
        QCOMPARE(frames[0], QRectF(0, 0, 100, 50));
        QCOMPARE(frames[3], QRectF(303, 0, 100, 50));
        // The second row is not stretched to the first row's height.
        QCOMPARE(frames[4], QRectF(0, 51, 100, 20));
        // The height is the two rows plus one gap: 50 + 1 + 20 = 71.
        QCOMPARE(layout.sizeThatFits(403.0, 5, measure), QSizeF(403, 50 + 1 + 20));
    }
};

QTEST_GUILESS_MAIN(tst_BalancedGridLayout)
#include "tst_BalancedGridLayout.moc"
