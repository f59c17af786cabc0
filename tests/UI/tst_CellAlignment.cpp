/*
 * Tests CellAlignment::place on a fixed 100-pixel area, then paints one cell through two
 * delegates. The typed TableCellDelegate and the StyledCellDelegate are each tried in light and
 * dark appearance. A grabbed viewport is scanned with inkSpan to see which side of the cell the
 * text landed on. That shows whether the model's Qt::TextAlignmentRole was honoured.
 */
#include "UI/CellAlignment.h"
#include "UI/StyledCellDelegate.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableCells.h"

#include "ScreenshotAppearance.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace CellAlignmentTests {

// The leftmost and rightmost columns of `rect` in which the image differs from the cell's
// background (its top-left pixel), or an empty pair when nothing is drawn.
std::pair<int, int> inkSpan(const QImage &image, const QRect &rect)
{
    // The background is sampled at the rectangle's top-left corner, so that pixel must hold no
    // ink; the caller trims rows off the cell for this.
    const QRgb background = image.pixel(rect.topLeft());
    int left = -1, right = -1;
    // Scans column by column and stops a column at its first differing pixel. left is set once,
    // and right ends at the last inked column. With no ink both stay -1, which the caller checks
    // through left >= 0.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (image.pixel(x, y) != background) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    return {left, right};
}

} // namespace CellAlignmentTests

using namespace CellAlignmentTests;

class tst_CellAlignment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void delegatesPaintTheModelsAlignment_data();
    void delegatesPaintTheModelsAlignment();
};

void tst_CellAlignment::placement_data()
{
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("left");
    QTest::newRow("left") << 40 << int(Qt::AlignLeft) << 10;
    QTest::newRow("right") << 40 << int(Qt::AlignRight) << 70;
    QTest::newRow("centre") << 40 << int(Qt::AlignHCenter) << 40;
    // Wider than the cell: it starts at the left edge and is elided, never pushed out.
    QTest::newRow("too wide") << 140 << int(Qt::AlignRight) << 10;
}

void tst_CellAlignment::placement()
{
    QFETCH(int, content);
    QFETCH(int, alignment);
    QFETCH(int, left);
    const QRect area(10, 0, 100, 20);
    // The area spans x 10 to 109. A 40-wide right-aligned content starts at 110 - 40 = 70, and
    // centred it starts at 10 + (100 - 40) / 2 = 40. In every row the placed rectangle ends at the
    // area's right edge, 109.
    const QRect placed = CellAlignment::place(area, content, Qt::Alignment(alignment));
    QCOMPARE(placed.left(), left);
    QCOMPARE(placed.right(), area.right());
}

void tst_CellAlignment::delegatesPaintTheModelsAlignment_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("dark");
    // Two delegates times two modes times three alignments give twelve rows. A zero alignment
    // means no TextAlignmentRole is set at all.
    for (const char *delegate : {"typed", "styled"}) {
        for (const bool dark : {false, true}) {
            const char *mode = dark ? "dark" : "light";
            QTest::addRow("%s none %s", delegate, mode) << delegate << 0 << dark;
            QTest::addRow("%s right %s", delegate, mode) << delegate << int(Qt::AlignRight | Qt::AlignVCenter) << dark;
            // A trailing alignment is expected to paint like right alignment in this left-to-right
            // layout, since the check below treats every nonzero alignment alike.
            QTest::addRow("%s trailing %s", delegate, mode) << delegate << int(Qt::AlignTrailing) << dark;
        }
    }
}

void tst_CellAlignment::delegatesPaintTheModelsAlignment()
{
    QFETCH(QString, delegate);
    QFETCH(int, alignment);
    QFETCH(bool, dark);
    setScreenshotAppearance(dark);
    QStandardItemModel model(1, 1);
    // The tester turns any breach of the model contract into a Qt Test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto *item = new QStandardItem(QStringLiteral("1,234"));
    // Only the typed delegate gets a TableCellValue under TableCellRole. The styled one paints the
    // display text "1,234".
    if (delegate == QLatin1String("typed"))
        item->setData(QVariant::fromValue(TableCellValue(NumberCell{1234})), TableCells::TableCellRole);
    if (alignment)
        item->setData(alignment, Qt::TextAlignmentRole);
    model.setItem(0, 0, item);

    QTableView view;
    // Nothing but the cell's own drawing: no grid, no focus frame, no selection.
    view.setShowGrid(false);
    view.setFocusPolicy(Qt::NoFocus);
    view.setSelectionMode(QAbstractItemView::NoSelection);
    view.setModel(&model);
    if (delegate == QLatin1String("typed"))
        view.setItemDelegate(new TableCellDelegate(&view));
    else
        view.setItemDelegate(new StyledCellDelegate(&view));
    // A 240-pixel column leaves the short text well inside one half of the cell, so its side can
    // be told from the ink span.
    view.horizontalHeader()->resizeSection(0, 240);
    view.resize(300, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QImage image = view.viewport()->grab().toImage();
    // Two rows are trimmed at top and bottom, so the scan and its sampled background corner stay
    // off the cell's edges.
    const QRect cell = view.visualRect(model.index(0, 0)).adjusted(0, 2, 0, -2);
    const auto [left, right] = inkSpan(image, cell);
    QVERIFY(left >= 0);
    if (alignment) {
        // Right-aligned: the text ends at the cell's inset, far from its start.
        QVERIFY2(right >= cell.right() - 12 && left > cell.center().x(), qPrintable(QStringLiteral("%1..%2 in %3..%4")
                                                                                       .arg(left).arg(right)
                                                                                       .arg(cell.left()).arg(cell.right())));
    } else {
        // Left-aligned, the ink must start within 12 pixels of the cell's left edge and end before
        // its centre.
        QVERIFY2(left <= cell.left() + 12 && right < cell.center().x(), qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
    }
}

QTEST_MAIN(tst_CellAlignment)
#include "tst_CellAlignment.moc"
