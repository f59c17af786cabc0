/*
 * Checks that once TableTabNavigation is installed on the application, Tab and Shift+Tab move
 * keyboard focus out of an item view to its neighbouring widget instead of stepping between cells.
 * Each case stacks a line edit, a table or tree view over a 3×3 model, and a button in that order,
 * so the focus chain runs field, view, button. Arrow keys must still move the current cell.
 */
#include "UI/TableTabNavigation.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

// A field, an item view and a button in a row of the focus chain.
class tst_TableTabNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        TableTabNavigation::install();
        // A second install must not add another instance, because the check below expects exactly
        // one TableTabNavigation among the application's children.
        TableTabNavigation::install();
        QCOMPARE(qApp->findChildren<TableTabNavigation *>().size(), 1);
    }

    // Tests batched into this process keep their views as Qt makes them.
    void cleanupTestCase() { qDeleteAll(qApp->findChildren<TableTabNavigation *>()); }

    void tabLeavesTheView_data()
    {
        // The tree column picks a QTreeView over a QTableView, and the forward column picks Tab
        // over Backtab and also which neighbour should take focus.
        QTest::addColumn<bool>("tree");
        QTest::addColumn<bool>("forward");
        QTest::newRow("table, Tab") << false << true;
        QTest::newRow("table, Shift+Tab") << false << false;
        QTest::newRow("tree, Tab") << true << true;
    }
    void tabLeavesTheView()
    {
        QFETCH(bool, tree);
        QFETCH(bool, forward);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *field = new QLineEdit(&window);
        QStandardItemModel model(3, 3);
        // The tester checks the model's invariants while the view uses it.
        QAbstractItemModelTester tester(&model);
        QAbstractItemView *view = tree ? static_cast<QAbstractItemView *>(new QTreeView(&window)) : new QTableView(&window);
        // A table walks its cells with Tab unless told otherwise.
        view->setTabKeyNavigation(true);
        view->setModel(&model);
        auto *button = new QPushButton(QStringLiteral("Next"), &window);
        column->addWidget(field);
        column->addWidget(view);
        column->addWidget(button);
        window.show();
        // Focus and key events only reach the widgets once the window is active, so the test waits
        // for that before pressing keys.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        view->setFocus();
        // Row 1, column 0 has a cell on each side, so a Tab handled inside the view would change
        // the current index that is checked below.
        view->setCurrentIndex(model.index(1, 0));

        QTest::keyClick(view, forward ? Qt::Key_Tab : Qt::Key_Backtab);
        // Tab should land on the button after the view, and Backtab on the field before it.
        QCOMPARE(QApplication::focusWidget(), forward ? static_cast<QWidget *>(button) : field);
        QCOMPARE(view->currentIndex(), model.index(1, 0));
        // The arrows still move between cells.
        view->setFocus();
        // Down from row 1 moves to row 2 of the three rows.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentIndex(), model.index(2, 0));
    }
};

QTEST_MAIN(tst_TableTabNavigation)
#include "tst_TableTabNavigation.moc"
