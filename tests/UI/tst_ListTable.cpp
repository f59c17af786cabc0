/*
 * Checks ListTable's helpers on a QTableView. setUp gives a table list behaviour, initial column
 * widths and a column layout stored per window through SceneStorage. placeFramed and
 * placeUnderBlock put the table inside a TablePlatter in a vertical layout with strips around it.
 * The placement tests inspect the layout item by item, so they depend on the order in which the
 * helpers add widgets. TestDefaults supplies the defaults that SceneStorage writes into, and the
 * first test reads them back to find where the column state went.
 */
#include "TestDefaults.h"

#include "App/Model/SceneStorage.h"
#include "Core/UserDefaults.h"
#include "UI/ListTable.h"
#include "UI/TableSupport.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace ListTableTests {

// The column-state key; the stored entry is found under a "windows/<scene>/" prefix.
const QString key = QStringLiteral("invoices.columns");
// One id for each of the model's three columns, in model order.
const QStringList columnIds = {QStringLiteral("month"), QStringLiteral("note"), QStringLiteral("total")};

class tst_ListTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setUpGivesTheListBehaviourAndKeepsColumnsPerWindow()
    {
        TestDefaults defaults;
        QStandardItemModel model(4, 3);
        // The tester checks the model's signals stay consistent while setUp and the header work on
        // it.
        QAbstractItemModelTester tester(&model);
        QTableView table;
        table.setModel(&model);
        // Column 0 starts at 80, the second number of its pair. Index 1 is given as the column
        // that the later check expects to grow.
        ListTable::setUp(&table, {{60, 80}, {100, 120}, {60, 70}}, 1, columnIds,
                         SceneStorage(defaults.defaults(), QStringLiteral("main")), key);
        QCOMPARE(table.selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(table.contextMenuPolicy(), Qt::CustomContextMenu);
        QHeaderView *header = table.horizontalHeader();
        QVERIFY(header->sectionsMovable());
        QCOMPARE(header->sectionSize(0), 80);

        // A width of 600 is well above 80 + 120 + 70 = 270, so column 1 has spare room to take
        // once the table is laid out.
        table.resize(600, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The flexible column takes the room the others leave.
        QTRY_VERIFY(header->sectionSize(1) > 120);
        // Moving a column is what causes the layout to be stored. It must land under the "main"
        // scene passed to SceneStorage and not under another window's name.
        header->moveSection(header->visualIndex(2), 0);
        const QString stored = QStringLiteral("windows/main/%1").arg(key);
        QTRY_VERIFY(defaults.defaults().contains(stored));
        QVERIFY(!defaults.defaults().contains(QStringLiteral("windows/second/%1").arg(key)));
    }

    void placeFramedPutsTheStripsUnderTheFramedTable()
    {
        QWidget column;
        auto *table = new QTableView;
        auto *banner = new QLabel(QStringLiteral("banner"));
        auto *status = new TableStatusBar;
        ListTable::placeFramed(&column, table, {banner, status});
        auto *layout = qobject_cast<QVBoxLayout *>(column.layout());
        QVERIFY(layout);
        QCOMPARE(layout->count(), 3);
        auto *platter = qobject_cast<TablePlatter *>(layout->itemAt(0)->widget());
        QVERIFY(platter);
        QVERIFY(platter->isAncestorOf(table));
        // The frame gives a list table whole-row selection, one line a row and no row numbers.
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(!table->wordWrap());
        QVERIFY(table->verticalHeader()->isHidden());
        // Stretch 1 on the platter gives it the spare height, so the strips below stay at their
        // natural size.
        QCOMPARE(layout->stretch(0), 1);
        QCOMPARE(layout->itemAt(1)->widget(), banner);
        QCOMPARE(layout->itemAt(2)->widget(), status);
        QCOMPARE(layout->contentsMargins(), QMargins());
    }

    void placeUnderBlockInsetsTheBlockAndFramesTheTableBelow()
    {
        QWidget page;
        auto *block = new QLabel(QStringLiteral("header"));
        auto *table = new QTableView;
        auto *banner = new QLabel(QStringLiteral("banner"));
        auto *status = new TableStatusBar;
        // Arguments: the page, the header block, 12, the table, the strips placed above it, and
        // the status bar that goes last.
        ListTable::placeUnderBlock(&page, block, 12, table, {banner}, status);
        auto *layout = qobject_cast<QVBoxLayout *>(page.layout());
        QVERIFY(layout);
        // The 12 passed in becomes the page layout's spacing.
        QCOMPARE(layout->spacing(), 12);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->count(), 4);
        QWidget *slot = layout->itemAt(0)->widget();
        QVERIFY(slot && slot->isAncestorOf(block));
        // The block is wrapped in a slot widget whose layout insets it 20 on the sides and 12 at
        // the top, while the page layout itself has no margins.
        QCOMPARE(slot->layout()->contentsMargins(), QMargins(20, 12, 20, 0));
        QCOMPARE(layout->itemAt(1)->widget(), banner);
        auto *platter = qobject_cast<TablePlatter *>(layout->itemAt(2)->widget());
        QVERIFY(platter);
        QVERIFY(platter->isAncestorOf(table));
        // Item 2 is the platter and takes the stretch, between the banner above it and the status
        // bar below it.
        QCOMPARE(layout->stretch(2), 1);
        QCOMPARE(layout->itemAt(3)->widget(), status);
    }
};

} // namespace ListTableTests

using ListTableTests::tst_ListTable;
QTEST_MAIN(tst_ListTable)
#include "tst_ListTable.moc"
