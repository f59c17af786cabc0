/*
 * Checks RowContextMenu::show on a four-row table with extended row selection. A right-click on an
 * unselected row reselects that row alone, one inside the selection keeps it, and one below the
 * rows asks for no menu. The menu factory records the selected rows at the moment it is called and
 * closes its menu once the menu is shown.
 */
#include "UI/RowContextMenu.h"

#include <QApplication>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

class tst_RowContextMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuActsOnTheSelection_data();
    void menuActsOnTheSelection();
};

void tst_RowContextMenu::menuActsOnTheSelection_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("clickedRow"); // -1: below the rows
    QTest::addColumn<QList<int>>("menuFor"); // empty: no menu asked for
    QTest::newRow("unselected row alone") << QList<int>{0, 1} << 3 << QList<int>{3};
    // A click inside the selection keeps it: the menu acts on every selected row.
    QTest::newRow("within the selection") << QList<int>{0, 1} << 1 << QList<int>{0, 1};
    QTest::newRow("off the rows") << QList<int>{2} << -1 << QList<int>{};
}

void tst_RowContextMenu::menuActsOnTheSelection()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, clickedRow);
    QFETCH(QList<int>, menuFor);
    QStandardItemModel model(4, 2);
    QTableView view;
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(300, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (int row : selected)
        view.selectionModel()->select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // -1 aims two pixels above the viewport's bottom, below all four rows of the 400-pixel-tall
    // view; any other row is clicked mid-row in column 1.
    const QPoint position = clickedRow < 0 ? QPoint(5, view.viewport()->height() - 2)
                                           : view.visualRect(model.index(clickedRow, 1)).center();

    QList<int> asked;
    bool shown = false;
    RowContextMenu::show(&view, position, [&]() -> QMenu * {
        for (const QModelIndex &index : view.selectionModel()->selectedRows())
            asked.append(index.row());
        // Sorted so the comparison ignores the order in which the selection model reports rows.
        std::sort(asked.begin(), asked.end());
        auto *menu = new QMenu;
        menu->addAction(QStringLiteral("Copy"));
        // The menu runs its own loop: close it once it is up.
        QTimer::singleShot(0, menu, [menu, &shown] {
            shown = menu->isVisible();
            menu->close();
        });
        return menu;
    });
    QCOMPARE(asked, menuFor);
    // When the click misses the rows, the factory never runs, so asked stays empty and shown stays
    // false.
    QCOMPARE(shown, !menuFor.isEmpty());
}

QTEST_MAIN(tst_RowContextMenu)
#include "tst_RowContextMenu.moc"
