/*
 * Checks StretchingRowsLayout. It splits a count of children into balanced rows of at most
 * maxColumns columns, each column at least minimumWidth wide with spacing between them. Each row's
 * height is taken from its tallest child, measured at the row's cell width. rows() gives
 * contiguous index ranges, sizeThatFits() gives the size for an optional width, and place() gives
 * the frames inside bounds, sharing spare height across the rows.
 */
#include "UI/StretchingRowsLayout.h"

#include <QTest>

namespace {
// Child i is 10 + i points tall at any width.
double byIndex(int index, double)
{
    // Distinct heights let the tests tell which child set a row's height: rows holding children
    // 0–2 and 3–5 get 12 and 15.
    return 10 + index;
}
} // namespace

class tst_StretchingRowsLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsBalanceChildren_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("maxColumns");
        QTest::addColumn<double>("minimumWidth");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<int>>("rowSizes");

        QTest::newRow("no children") << 0 << 3 << 150.0 << 460.0 << QList<int>{};
        QTest::newRow("one child") << 1 << 3 << 150.0 << 460.0 << QList<int>{1};
        QTest::newRow("seven in three columns") << 7 << 3 << 10.0 << 460.0 << QList<int>{3, 2, 2};
        QTest::newRow("five in four columns") << 5 << 4 << 10.0 << 460.0 << QList<int>{3, 2};
        QTest::newRow("four in three columns is two by two") << 4 << 3 << 10.0 << 460.0 << QList<int>{2, 2};
        QTest::newRow("six fit three columns") << 6 << 3 << 150.0 << 460.0 << QList<int>{3, 3};
        // Three columns need 3 × 150 + 2 spacings = 452 and two need 301, both over 300, so each
        // child takes its own row.
        QTest::newRow("six fit neither three nor two") << 6 << 3 << 150.0 << 300.0 << QList<int>{1, 1, 1, 1, 1, 1};
        QTest::newRow("maxColumns 1") << 3 << 1 << 10.0 << 460.0 << QList<int>{1, 1, 1};
        // A column limit of zero or below still yields one child per row.
        QTest::newRow("maxColumns 0") << 2 << 0 << 10.0 << 460.0 << QList<int>{1, 1};
        QTest::newRow("negative maxColumns") << 2 << -4 << 10.0 << 460.0 << QList<int>{1, 1};
    }

    void rowsBalanceChildren()
    {
        QFETCH(int, count);
        QFETCH(int, maxColumns);
        QFETCH(double, minimumWidth);
        QFETCH(double, width);
        QFETCH(QList<int>, rowSizes);

        const StretchingRowsLayout layout(maxColumns, minimumWidth, 1);
        QList<int> actual;
        int expectedFirst = 0;
        // Each row must start where the previous one ended, so the rows cover 0 to count with no
        // gaps or overlaps.
        for (const StretchingRowsLayout::Row &row : layout.rows(count, width, byIndex)) {
            QCOMPARE(row.first, expectedFirst);
            expectedFirst = row.end;
            actual.append(row.count());
        }
        QCOMPARE(actual, rowSizes);
    }

    void rowHeightIsTallestChildAtRowCellWidth()
    {
        QList<double> measuredWidths;
        const auto measure = [&](int index, double width) {
            measuredWidths.append(width);
            return index == 1 ? 40.0 : 20.0;
        };
        const StretchingRowsLayout layout(3, 10, 1);
        const auto rows = layout.rows(3, 302, measure);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].height, 40.0);
        // The cell width is (302 − 2 spacings) / 3 = 100, and every child is measured at that
        // width.
        QCOMPARE(measuredWidths, (QList<double>{100, 100, 100}));
    }

    void sizeThatFits()
    {
        const StretchingRowsLayout layout(3, 150, 1);
        // Two rows of 3 (heights 12 and 15) plus one spacing.
        QCOMPARE(layout.sizeThatFits(460.0, 6, byIndex), QSizeF(460, 12 + 15 + 1));
        // No proposal: 150 * 3 without spacing cannot keep three columns, so two fit.
        QCOMPARE(layout.sizeThatFits(std::nullopt, 6, byIndex).width(), 450.0);
        // At 450, two columns (301) fit but three (452) do not, so six children make three rows.
        QCOMPARE(layout.rows(6, 450, byIndex).size(), size_t(3));
        QCOMPARE(layout.sizeThatFits(std::nullopt, 0, byIndex), QSizeF(0, 0));
        QCOMPARE(layout.sizeThatFits(300.0, 0, byIndex), QSizeF(300, 0));
    }

    void placementSharesSpareHeight()
    {
        const StretchingRowsLayout layout(2, 10, 1);
        const auto constant = [](int, double) { return 20.0; };
        // Rows of 2 and 1; natural 20 + 1 + 20 = 41, bounds 61: each row gets 10 more.
        const auto frames = layout.place(QRectF(5, 7, 201, 61), 3, constant);
        QCOMPARE(frames.size(), size_t(3));
        QCOMPARE(frames[0], QRectF(5, 7, 100, 30));
        QCOMPARE(frames[1], QRectF(106, 7, 100, 30));
        // Cells are (201 − 1) / 2 = 100 wide, and the second starts at 5 + 100 + 1. The lone last
        // row spans all 201 and starts at 7 + 30 + 1.
        QCOMPARE(frames[2], QRectF(5, 38, 201, 30));
    }

    void placementInShortBoundsKeepsNaturalHeights()
    {
        const StretchingRowsLayout layout(1, 10, 1);
        const auto constant = [](int, double) { return 20.0; };
        // Bounds 10 tall are shorter than the natural 41, so rows keep 20 each and the second
        // still begins after the first plus spacing.
        const auto frames = layout.place(QRectF(0, 0, 100, 10), 2, constant);
        QCOMPARE(frames[0], QRectF(0, 0, 100, 20));
        QCOMPARE(frames[1], QRectF(0, 21, 100, 20));
    }
};

QTEST_GUILESS_MAIN(tst_StretchingRowsLayout)
#include "tst_StretchingRowsLayout.moc"
