/*
 * Drives InspectorKeys with key clicks on a table inside an InspectorSplitView. Each row checks
 * whether the inspector is still presented, how many times the Escape clear callback ran, and
 * which primary actions ran with which modifiers. Without a closeOnEscape handler, Escape does
 * nothing; with one, it calls the callback and closes only when the callback returns false. A
 * separate test confirms that Ctrl+Space reaches the table and toggles the current row's selection
 * instead of hiding the inspector.
 */
#include "UI/InspectorKeys.h"
#include "UI/InspectorSplitView.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

// What a key does depends on what the screen gave: Escape's clear step, a primary action.
struct KeySetup
{
    // All three fields default to false; the data rows fill them positionally, in field order.
    bool takesEscape = false;
    bool somethingToClear = false;
    bool hasPrimaryAction = false;
};
// Registers the struct so that addColumn and QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(KeySetup)

class tst_InspectorKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void ctrlSpaceStaysWithTheTable();
};

void tst_InspectorKeys::keys_data()
{
    QTest::addColumn<KeySetup>("setup");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("presentedAfter");
    QTest::addColumn<int>("cleared");
    QTest::addColumn<QString>("actions");

    // Plain Space hides the inspector: nothing is cleared and no action runs.
    QTest::newRow("space hides") << KeySetup{} << int(Qt::Key_Space) << false << 0 << QString();
    QTest::newRow("escape not taken") << KeySetup{} << int(Qt::Key_Escape) << true << 0 << QString();
    QTest::newRow("escape closes") << KeySetup{true, false, false} << int(Qt::Key_Escape) << false << 1 << QString();
    // When the callback reports that it cleared something, the inspector stays; the callback still
    // counts one call.
    QTest::newRow("escape clears first") << KeySetup{true, true, false} << int(Qt::Key_Escape) << true << 1 << QString();
    QTest::newRow("return without action") << KeySetup{} << int(Qt::Key_Return) << true << 0 << QString();
    // Return and Enter are both clicked with Shift below, so an action that records shift confirms
    // the modifiers are passed through.
    QTest::newRow("return runs the action") << KeySetup{false, false, true} << int(Qt::Key_Return) << true << 0
                                            << QStringLiteral("shift");
    QTest::newRow("enter runs the action") << KeySetup{false, false, true} << int(Qt::Key_Enter) << true << 0
                                           << QStringLiteral("shift");
}

void tst_InspectorKeys::keys()
{
    QFETCH(KeySetup, setup);
    QFETCH(int, key);
    QFETCH(bool, presentedAfter);
    QFETCH(int, cleared);
    QFETCH(QString, actions);

    auto *table = new QTableView;
    InspectorSplitView split(table, QStringLiteral("test.inspector"), std::nullopt);
    // Keys are watched on the table and act on the split view's presentation, which starts out
    // presented, as the escape-not-taken row shows.
    auto *keys = new InspectorKeys(table, &split);
    int clearCalls = 0;
    if (setup.takesEscape) {
        // setup is captured by value, and the callback's return value reports whether there was
        // something to clear.
        keys->closeOnEscape([&clearCalls, setup] {
            ++clearCalls;
            return setup.somethingToClear;
        });
    }
    QStringList ran;
    if (setup.hasPrimaryAction) {
        keys->setPrimaryAction([&ran](Qt::KeyboardModifiers modifiers) {
            ran.append(modifiers == Qt::ShiftModifier ? QStringLiteral("shift") : QStringLiteral("other"));
        });
    }
    // Only Return and Enter get Shift, so the action's modifier argument can be checked.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Return || key == Qt::Key_Enter ? Qt::ShiftModifier
                                                                                          : Qt::NoModifier;
    QTest::keyClick(table, Qt::Key(key), modifiers);

    QCOMPARE(split.isInspectorPresented(), presentedAfter);
    QCOMPARE(clearCalls, cleared);
    QCOMPARE(ran.join(QLatin1Char(',')), actions);
}

// Ctrl+Space is the table's toggle of the current row's selection; the inspector must not take it.
void tst_InspectorKeys::ctrlSpaceStaysWithTheTable()
{
    // Two rows with row selection and extended selection, so Ctrl+Space on row 1 can toggle it
    // into the selection.
    QStandardItemModel model(2, 1);
    auto *table = new QTableView;
    table->setModel(&model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    InspectorSplitView split(table, QStringLiteral("test.inspector"), std::nullopt);
    new InspectorKeys(table, &split);
    split.show();
    table->setFocus();
    // NoUpdate makes row 1 current without selecting it, so any selection after the click can only
    // come from Ctrl+Space.
    table->selectionModel()->setCurrentIndex(model.index(1, 0), QItemSelectionModel::NoUpdate);

    QTest::keyClick(table, Qt::Key_Space, Qt::ControlModifier);

    // Both must hold: the inspector is not hidden, and the table has selected row 1.
    QVERIFY(split.isInspectorPresented());
    QVERIFY(table->selectionModel()->isRowSelected(1, {}));
}

QTEST_MAIN(tst_InspectorKeys)
#include "tst_InspectorKeys.moc"
