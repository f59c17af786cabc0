/*
 * Tests the commands screen: CommandsTableModel turns CommandListItem rows into cells, and
 * CommandsTable keeps the selection, current index and scroll position as rows change. Rows reach
 * the model in four ways: setList with a pointer to a list the caller keeps, setList with a start
 * index announcing rows appended to that list, setRows handing rows over, and reorder handing over
 * the same rows in a new order. The table shows a long list kRowsShownAtOnce rows at a time. When
 * the last row is in view and setHasMore was given true, it calls the next-page callback passed to
 * its constructor. The last tests cover TopCommandsStrip and TopCommandTile: how many tiles fit a
 * width, tile clicks, collapsing, and detail texts.
 */
#include "TaskRunner.h"
#include "TestDefaults.h"

#include "Screens/Commands/CommandsTable.h"
#include "Screens/Commands/TopCommandsStrip.h"

#include "App/Model/SceneStorage.h"
#include "Core/UserDefaults.h"
#include "Stores/PagedResource.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// Shared origin fixture. Its hostname is what the Host column falls back to when no alias is set,
// as the "hostname without alias" case expects.
CommandOrigin origin()
{
    CommandOrigin origin;
    origin.shellName = QStringLiteral("zsh");
    origin.shellDisplayName = QStringLiteral("Zsh");
    origin.hostname = QStringLiteral("build-01");
    return origin;
}

// Builds one row with the given id. It ends 1500 ms after it starts, so its duration is positive.
// statusDot relies on the exit code it leaves untouched reading as success.
CommandListItem item(qint64 id, QString command = QStringLiteral("git status"))
{
    CommandListItem row;
    row.id = id;
    row.command = std::move(command);
    row.program = QStringLiteral("git");
    row.setOrigin(origin());
    row.startedAt = QDateTime::fromSecsSinceEpoch(1797240420);
    row.endedAt = row.startedAt.addMSecs(1500);
    return row;
}

// Ids count down from firstId, so items(100) holds 1000 down to 901. The tests work out expected
// ids from this, for example 900 - 99 = 801 for the last of items(100, 900).
std::vector<CommandListItem> items(int count, qint64 firstId = 1000)
{
    std::vector<CommandListItem> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(item(firstId - i));
    return rows;
}

} // namespace

// Each slot with a _data partner runs once per row that partner adds.
class tst_CommandsTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsOfARow_data();
    void cellsOfARow();
    void statusDot();
    void appendingKeepsTheSelectionAndReorderingFollowsIt();
    void selectionFollowsItsCommands_data();
    void selectionFollowsItsCommands();
    void pageAppendedToALongListKeepsSelectionAndScroll();
    void rowsFollowEachStep_data();
    void rowsFollowEachStep();
    void droppedRowsAreFreed_data();
    void droppedRowsAreFreed();
    void columnsAndTheirDefaults();
    void commandColumnCannotBeHidden();
    void lastRowInViewAsksForTheNextPage();
    void aLongListIsShownAStepAtATime();
    void rowsNotShownYetAreShownWhenNeeded_data();
    void rowsNotShownYetAreShownWhenNeeded();
    void selectionIsCountedFromItsRanges();
    void aReplacedListKeepsTheCommandsStillSelected_data();
    void aReplacedListKeepsTheCommandsStillSelected();
    void stripShowsFiveFourOrThreeTiles();
    void tilesWidenForTheirDetailLine();
    void tileTexts();
};

// Each case names a column, the field to change on the row or its origin, the value to give it,
// and the display text expected.
void tst_CommandsTable::cellsOfARow_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // The row ends five seconds before it starts, and the negative duration is shown as "0ms".
    QTest::newRow("duration of a command that ended before it started")
        << int(CommandsTableModel::Duration) << "endBeforeStart" << "" << "0ms";
    QTest::newRow("empty terminal") << int(CommandsTableModel::Terminal) << "terminal" << "" << "—";
    QTest::newRow("terminal name") << int(CommandsTableModel::Terminal) << "terminal" << "iterm2" << "iTerm";
    QTest::newRow("empty multiplexer") << int(CommandsTableModel::Multiplexer) << "multiplexer" << "" << "—";
    QTest::newRow("empty program stays empty") << int(CommandsTableModel::Program) << "program" << "" << "";
    QTest::newRow("host alias") << int(CommandsTableModel::Host) << "hostAlias" << "build" << "build";
    QTest::newRow("hostname without alias") << int(CommandsTableModel::Host) << "hostAlias" << "" << "build-01";
    // The fractional session id is shown rounded to a whole number, here rounded up.
    QTest::newRow("session rounded") << int(CommandsTableModel::Session) << "sessionId" << "1765697289757.6"
                                     << "1765697289758";
}

// Applies the single change named by "field" to an otherwise standard row, then reads that
// column's display text.
void tst_CommandsTable::cellsOfARow()
{
    QFETCH(int, column);
    QFETCH(QString, field);
    QFETCH(QString, value);
    CommandListItem row = item(1);
    CommandOrigin where = origin();
    // "endBeforeStart" ignores the value and moves the end five seconds before the start.
    if (field == QLatin1String("endBeforeStart"))
        row.endedAt = row.startedAt.addSecs(-5);
    else if (field == QLatin1String("terminal"))
        where.terminal = value;
    else if (field == QLatin1String("multiplexer"))
        where.multiplexer = value;
    else if (field == QLatin1String("program"))
        row.program = value;
    else if (field == QLatin1String("hostAlias"))
        where.hostAlias = value;
    else if (field == QLatin1String("sessionId"))
        row.sessionId = value.toDouble();
    // The edited origin reaches the row only through setOrigin, so this call has to follow the
    // branch.
    row.setOrigin(where);
    CommandsTableModel model;
    model.setRows({row});
    // QTEST compares against the "text" column of the current data row.
    QTEST(model.index(0, column).data().toString(), "text");
}

// The tooltip and the accessible text are different strings. Exit code 2 gets the "misuse" label
// in the tooltip only.
void tst_CommandsTable::statusDot()
{
    CommandsTableModel model;
    CommandListItem failed = item(2);
    failed.exitCode = 2;
    model.setRows({item(1), failed});
    const QModelIndex ok = model.index(0, CommandsTableModel::Status);
    const QModelIndex misuse = model.index(1, CommandsTableModel::Status);
    QCOMPARE(ok.data(Qt::ToolTipRole).toString(), QStringLiteral("Success"));
    QCOMPARE(ok.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Succeeded"));
    QCOMPARE(misuse.data(Qt::ToolTipRole).toString(), QStringLiteral("Exit 2 (misuse)"));
    QCOMPARE(misuse.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Exit code 2"));

    // A white window with black text makes dotColor pick its colors for a light palette.
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);
    QCOMPARE(CommandsTableDelegate::dotColor(0, false, light), QColor(0x15803D));
    QCOMPARE(CommandsTableDelegate::dotColor(2, false, light), QColor(0xDC2626));
    // With the flag set, exit code 2 gets white instead of its usual dot color.
    QCOMPARE(CommandsTableDelegate::dotColor(2, true, light), QColor(Qt::white));
}

// An appended page must arrive as one rowsInserted with no reset. The selection survives, and
// selectedIds lists it in row order.
void tst_CommandsTable::appendingKeepsTheSelectionAndReorderingFollowsIt()
{
    // The second argument is the next-page callback. Here it is a coroutine that does nothing.
    CommandsTable table(nullptr, [](std::stop_token) -> QCoro::Task<> { co_return; });
    // The tester checks every signal the model emits for consistency and reports failures through
    // QtTest.
    QAbstractItemModelTester tester(&table.tableModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    std::vector<CommandListItem> list = items(100);
    table.setList(&list);
    // selectedIds lists 995 (row 5) before 990 (row 10), because it follows row order, not the
    // order given.
    table.selectIds({990, 995});
    QSignalSpy resets(&table.tableModel(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&table.tableModel(), &QAbstractItemModel::rowsInserted);
    for (const CommandListItem &row : items(100, 900))
        list.push_back(row);
    // 100 is the list's size before the page was added, so rows 100 to 199 are announced as new.
    table.setList(&list, 100);
    QCOMPARE(inserts.size(), 1);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(table.selectedIds(), (QList<qint64>{995, 990}));
    QCOMPARE(table.tableModel().index(199, 0).data(CommandsTableModel::IdRole).toLongLong(), 801);

    // Reversed, 801 comes first, and the selection now reads 990 before 995 because it follows its
    // commands.
    table.tableModel().reorder(std::vector<CommandListItem>(list.rbegin(), list.rend()));
    QCOMPARE(table.tableModel().rows().front().id, 801);
    QCOMPARE(table.selectedIds(), (QList<qint64>{990, 995}));

    // A refresh that replaces the rows keeps the commands still there selected.
    table.setRows(items(50));
    // items(50) holds 1000 down to 951, so both selected ids remain, back in descending order.
    QCOMPARE(table.selectedIds(), (QList<qint64>{995, 990}));
}

// Runs a real PagedResource feeding the table through its stateChanged signal, with one hundred
// thousand rows, to check that a page appended far below the view disturbs neither selection nor
// scroll.
void tst_CommandsTable::pageAppendedToALongListKeepsSelectionAndScroll()
{
    // The list as the commands store keeps it, followed by the table as the screen does.
    using List = PagedResource<CommandListItem, qint64>;
    std::optional<List::PageType> answer;
    List list(QStringLiteral("CommandListItem"),
              [&answer](std::optional<qint64>, FetchPolicy, std::stop_token) -> QCoro::Task<List::PageType> {
                  // std::exchange empties answer, so each load uses exactly the page set just
                  // before it.
                  co_return *std::exchange(answer, std::nullopt);
              });
    CommandsTable table(nullptr, [](std::stop_token) -> QCoro::Task<> { co_return; });
    QAbstractItemModelTester tester(&table.tableModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    connect(&list, &LoadableResourceBase::stateChanged, &table,
            [&] { table.setList(list.state().value(), list.appendedFrom()); });
    table.resize(800, 400);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    answer = List::PageType{items(100000, 10000000), std::nullopt, 9900001};
    // The fetch never suspends, so the started task is expected to have finished when startTask
    // returns.
    QVERIFY(TestSupport::startTask(list.loadCached())->finished);
    // Scrolled through to the end, so the table shows the whole list.
    table.tableModel().showAllRows();
    QCOMPARE(table.tableModel().rowCount(), 100000);
    table.scrollTo(table.tableModel().index(50000, 0), QAbstractItemView::PositionAtTop);
    // Selects ids 9950000 and 9949997, at rows 50000 and 50003. Then row 50003, column 2, becomes
    // current without changing the selection.
    table.selectIds({10000000 - 50000, 10000000 - 50003});
    table.selectionModel()->setCurrentIndex(table.tableModel().index(50003, 2), QItemSelectionModel::NoUpdate);
    // Records the scroll position, to compare after the page lands.
    const int scrolled = table.verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    QSignalSpy resets(&table.tableModel(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&table.tableModel(), &QAbstractItemModel::rowsInserted);
    // The next page continues the countdown from 9900000 down to 9899901.
    answer = List::PageType{items(100, 9900000), std::nullopt, std::nullopt};
    QVERIFY(TestSupport::startTask(list.loadMore())->finished);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(inserts.size(), 1);
    // rowsInserted carries the parent, first row and last row, so the page occupies rows 100000 to
    // 100099.
    QCOMPARE(inserts.first().at(1).toInt(), 100000);
    QCOMPARE(inserts.first().at(2).toInt(), 100099);
    QCOMPARE(table.tableModel().rowCount(), 100100);
    QCOMPARE(table.tableModel().index(100099, 0).data(CommandsTableModel::IdRole).toLongLong(), 9900000 - 99);
    QCOMPARE(table.selectedIds(), (QList<qint64>{10000000 - 50000, 10000000 - 50003}));
    QCOMPARE(table.currentIndex().row(), 50003);
    // Rows added below the view leave the scroll position exactly where it was.
    QCOMPARE(table.verticalScrollBar()->value(), scrolled);
}

void tst_CommandsTable::selectionFollowsItsCommands_data()
{
    QTest::addColumn<QList<qint64>>("selected");
    // Ids in list order (the list counts down from 1000).
    QTest::newRow("one row") << QList<qint64>{950};
    QTest::newRow("scattered rows") << QList<qint64>{999, 960, 931, 902};
    QList<qint64> run;
    // Ids 980 down to 961, twenty in all.
    for (qint64 id = 980; id > 960; --id)
        run.append(id);
    QTest::newRow("a run of twenty rows") << run;
    QList<qint64> many;
    // Steps of 7 from 999 down to 908, fourteen ids.
    for (qint64 id = 999; id > 901; id -= 7)
        many.append(id);
    QTest::newRow("fourteen scattered rows") << many;
}

// Sets a selection and a current cell, reorders the rows twice, then shrinks the list, checking
// after each step that the selection and the current cell stay on their commands.
void tst_CommandsTable::selectionFollowsItsCommands()
{
    QFETCH(QList<qint64>, selected);
    CommandsTable table(nullptr, [](std::stop_token) -> QCoro::Task<> { co_return; });
    QAbstractItemModelTester tester(&table.tableModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const std::vector<CommandListItem> rows = items(100);
    table.setList(&rows);
    table.selectIds(selected);
    QCOMPARE(table.selectedIds(), selected);
    // Column 2 is kept on purpose, so the test can check that the current cell keeps its column,
    // not only its row.
    table.selectionModel()->setCurrentIndex(table.tableModel().index(table.tableModel().rowOfId(selected.front()), 2),
                                            QItemSelectionModel::NoUpdate);

    // Reversed, then rotated by a third: each selected command keeps its selection wherever it lands.
    std::vector<CommandListItem> reversed(rows.rbegin(), rows.rend());
    std::vector<CommandListItem> rotated = reversed;
    // Rotating the reversed ids (901 upward) by 33 puts id 934 first.
    std::rotate(rotated.begin(), rotated.begin() + 33, rotated.end());
    // The second order is applied on top of the first, so selection has to follow through two
    // reorders in a row.
    for (const std::vector<CommandListItem> *order : {&reversed, &rotated}) {
        table.tableModel().reorder(std::vector<CommandListItem>(*order));
        QCOMPARE(table.tableModel().rows().front().id, order->front().id);
        QList<qint64> expected;
        for (const CommandListItem &row : *order) {
            // The expected ids are gathered in the new row order, because selectedIds reports in
            // row order.
            if (selected.contains(row.id))
                expected.append(row.id);
        }
        QCOMPARE(table.selectedIds(), expected);
        // The current index moves with its command to that command's new row and keeps column 2.
        QCOMPARE(table.currentIndex().row(), table.tableModel().rowOfId(selected.front()));
        QCOMPARE(table.currentIndex().column(), 2);
    }

    // The list shrinks under a refresh: the selected commands still there stay selected.
    table.setRows(items(40));
    // items(40) holds 1000 down to 961, so exactly the selected ids above 960 should survive. The
    // twenty-row run survives whole.
    QList<qint64> kept;
    for (qint64 id : selected) {
        if (id > 960)
            kept.append(id);
    }
    QCOMPARE(table.selectedIds(), kept);
}

void tst_CommandsTable::rowsFollowEachStep_data()
{
    // Steps: "list N" (a new list, shown where it is kept), "grow N" (N rows appended to that
    // list in place, announced as appended), "hand over N" (a new list, moved into the model)
    // and "reverse" (the rows in reverse order, handed over). Pages of thousands move the list's
    // rows to new memory.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("inserts");
    // "list 100" counts as the one reset, and each of the three grows counts as an insert.
    QTest::newRow("pages appended across reallocations")
        << QStringList{"list 100", "grow 1000", "grow 1000", "grow 1000"} << 1 << 3;
    // A page of zero rows adds nothing, so no rowsInserted is emitted.
    QTest::newRow("a page of rows already shown inserts nothing") << QStringList{"list 100", "grow 0"} << 1 << 0;
    // The model no longer shows the list that grew: it shows that list whole.
    QTest::newRow("a page after rows handed over") << QStringList{"hand over 3000", "grow 100"} << 2 << 0;
    // list 2500 resets and grow 1000 inserts. The reverse adds neither signal. The final grow
    // resets, because the model holds handed-over rows, so the counts are 2 and 1.
    QTest::newRow("a page after a new order") << QStringList{"list 2500", "grow 1000", "reverse", "grow 100"} << 2
                                              << 1;
    // Each "list" resets and each following grow inserts, giving 2 and 2.
    QTest::newRow("a new list after pages") << QStringList{"list 100", "grow 1500", "list 300", "grow 10"} << 2
                                            << 2;
    // Pages grown onto an empty list still arrive as inserts.
    QTest::newRow("an empty list, then pages") << QStringList{"list 0", "grow 100", "grow 100"} << 1 << 2;
}

// Plays each step on a plain model and checks every row's id after every step. At the end it
// compares the number of resets and inserts seen.
void tst_CommandsTable::rowsFollowEachStep()
{
    QFETCH(QStringList, steps);
    QFETCH(int, resets);
    QFETCH(int, inserts);
    CommandsTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
    QSignalSpy insertSpy(&model, &QAbstractItemModel::rowsInserted);
    std::vector<CommandListItem> list;
    // nextId goes down by each step's count, so ids never repeat across steps.
    qint64 nextId = 1000000;
    for (const QString &step : steps) {
        // The count is the step's last word. For "reverse" that word is not a number, toInt gives
        // 0, and nextId does not change.
        const int count = step.section(QLatin1Char(' '), -1).toInt();
        if (step.startsWith(QLatin1String("list"))) {
            list = items(count, nextId);
            model.setList(&list);
        } else if (step.startsWith(QLatin1String("grow"))) {
            const qsizetype before = qsizetype(list.size());
            const std::vector<CommandListItem> page = items(count, nextId);
            list.insert(list.end(), page.begin(), page.end());
            // before is the size the model last saw, so only rows from there on are announced.
            model.setList(&list, before);
        } else if (step.startsWith(QLatin1String("hand over"))) {
            list = items(count, nextId);
            // The model gets a copy, and list keeps the same rows, so later steps can compare
            // against it.
            model.setRows(std::vector<CommandListItem>(list));
        } else {
            std::reverse(list.begin(), list.end());
            model.reorder(std::vector<CommandListItem>(list));
        }
        nextId -= count;

        QCOMPARE(model.rowCount(), int(list.size()));
        for (size_t row = 0; row < list.size(); ++row) {
            if (model.index(int(row), 0).data(CommandsTableModel::IdRole).toLongLong() != list[row].id)
                QFAIL(qPrintable(QStringLiteral("after \"%1\": row %2 holds the wrong command").arg(step).arg(row)));
        }
    }
    QCOMPARE(resetSpy.size(), resets);
    QCOMPARE(insertSpy.size(), inserts);
    // The model's rows must end equal to the list, whichever way they arrived.
    QVERIFY(std::equal(model.rows().begin(), model.rows().end(), list.begin(), list.end()));
}

void tst_CommandsTable::droppedRowsAreFreed_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("how");
    // Rows handed over to the model are its own: large sets are freed on a worker thread, small
    // ones in place.
    for (int count : {10, 5000}) {
        // 10 rows fall under the "few rows" label, and 5000 under "many rows".
        const QByteArray size = count < 100 ? "few rows " : "many rows ";
        QTest::newRow(size + "replaced by a list shown where it is kept") << count << "list";
        QTest::newRow(size + "replaced by rows handed over") << count << "hand over";
        QTest::newRow(size + "replaced by a new order") << count << "reverse";
        QTest::newRow(size + "of a destroyed table") << count << "destroy";
    }
}

// Relies on QString implicit sharing. While any row holds the shared text, the local copy is not
// detached. It becomes detached only once every row holding it has been destroyed.
void tst_CommandsTable::droppedRowsAreFreed()
{
    QFETCH(int, count);
    QFETCH(QString, how);
    // One text shared by every row: once every row holding it is freed, this copy is alone.
    const QString shared = QString::fromLatin1("git status --short");
    std::vector<CommandListItem> rows = items(count);
    for (CommandListItem &row : rows)
        row.command = shared;
    auto model = std::make_unique<CommandsTableModel>();
    model->setRows(std::move(rows));
    // The handed-over rows still hold the text.
    QVERIFY(!shared.isDetached());
    QCOMPARE(model->index(count - 1, CommandsTableModel::Command).data().toString(), shared);

    const std::vector<CommandListItem> next = items(20, 9000000);
    // Drops the handed-over rows in one of four ways: destroying the model, showing a kept list,
    // handing over new rows, or handing over a reordered list.
    if (how == QLatin1String("destroy"))
        model.reset();
    else if (how == QLatin1String("list"))
        model->setList(&next);
    else if (how == QLatin1String("hand over"))
        model->setRows(std::vector<CommandListItem>(next));
    else
        model->reorder(std::vector<CommandListItem>(next.rbegin(), next.rend()));
    // Polls, because freeing on a worker thread can finish after the call returns.
    QTRY_VERIFY(shared.isDetached());
}

// Checks the column ids, titles and default hidden columns, and that the Command column stretches
// to fill whatever width the visible columns leave.
void tst_CommandsTable::columnsAndTheirDefaults()
{
    CommandsTable table(nullptr, [](std::stop_token) -> QCoro::Task<> { co_return; });
    const QStringList ids{"time", "status", "command", "program", "duration", "shell",
                          "host", "terminal", "user",  "multiplexer", "country", "session"};
    QCOMPARE(CommandsTableModel::columnIds(), ids);
    QStringList titles;
    QStringList hidden;
    for (int column = 0; column < CommandsTableModel::ColumnCount; ++column) {
        titles.append(table.model()->headerData(column, Qt::Horizontal).toString());
        if (table.horizontalHeader()->isSectionHidden(column))
            hidden.append(ids.at(column));
    }
    QCOMPARE(titles, (QStringList{"Time", "Status", "Command", "Program", "Duration", "Shell", "Host", "Terminal",
                                  "User", "Multiplexer", "Country", "Session"}));
    QCOMPARE(hidden, (QStringList{"user", "multiplexer", "country", "session"}));
    QCOMPARE(CommandsTableModel::columnWidths(CommandsTableModel::Status), (QList<int>{36, 44, 70}));
    // The command line takes the width the other columns leave: no empty band, no sideways scrolling.
    QHeaderView *header = table.horizontalHeader();
    table.resize(1100, 400);
    table.show();
    // Adds up only the visible sections, because hidden ones keep a size.
    const auto shownWidth = [header] {
        int total = 0;
        for (int column = 0; column < header->count(); ++column)
            total += header->isSectionHidden(column) ? 0 : header->sectionSize(column);
        return total;
    };
    // Polls, because the header stretches the Command column only after the table is shown and
    // laid out.
    QTRY_COMPARE(shownWidth(), table.viewport()->width());
    QVERIFY(header->sectionSize(CommandsTableModel::Command) > 380);
    // The Time column keeps its fixed 120 pixels while Command takes up the rest.
    QCOMPARE(header->sectionSize(CommandsTableModel::Time), 120);
    QCOMPARE(table.horizontalScrollBar()->maximum(), 0);
    QVERIFY(!table.isSortingEnabled());
}

void tst_CommandsTable::commandColumnCannotBeHidden()
{
    TestDefaults defaults;
    // A stored layout that hides the command line is not followed for that column.
    ColumnCustomizationStorage stored;
    // The boolean marks the column as shown, so this layout hides "command" and shows "user" at 90
    // pixels, even though "user" is hidden by default.
    stored.customization.columns = {{QStringLiteral("command"), false, std::nullopt},
                                    {QStringLiteral("user"), true, 90}};
    // Stored under the key bindColumns reads for scene "main" and the name "commands.columns".
    defaults.defaults().setValue(QStringLiteral("windows/main/commands.columns"), stored.rawValue());
    CommandsTable table(nullptr, [](std::stop_token) -> QCoro::Task<> { co_return; });
    table.bindColumns(SceneStorage(defaults.defaults(), QStringLiteral("main")), QStringLiteral("commands.columns"));
    QVERIFY(!table.horizontalHeader()->isSectionHidden(CommandsTableModel::Command));
    QVERIFY(!table.horizontalHeader()->isSectionHidden(CommandsTableModel::User));
    // The rest of the stored layout is still applied: the user column is shown at its stored
    // width.
    QCOMPARE(table.horizontalHeader()->sectionSize(CommandsTableModel::User), 90);
}

// Counts callback calls. Scrolling to a middle row asks for nothing, and reaching the bottom with
// more pages available asks exactly once.
void tst_CommandsTable::lastRowInViewAsksForTheNextPage()
{
    int asked = 0;
    CommandsTable table(nullptr, [&asked](std::stop_token) -> QCoro::Task<> {
        ++asked;
        co_return;
    });
    table.resize(800, 400);
    table.setRows(items(100));
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.setHasMore(true);
    table.scrollTo(table.model()->index(50, 0));
    QCOMPARE(asked, 0);
    table.scrollToBottom();
    // Polls, because the request follows the scroll rather than happening inside scrollToBottom.
    QTRY_COMPARE(asked, 1);

    // Without a further page nothing is asked for.
    CommandsTable done(nullptr, [&asked](std::stop_token) -> QCoro::Task<> {
        ++asked;
        co_return;
    });
    done.resize(800, 400);
    done.setRows(items(5));
    done.show();
    QVERIFY(QTest::qWaitForWindowExposed(&done));
    done.setHasMore(false);
    // Five rows all fit in view, but with no further page the count stays at the first table's
    // single call.
    QCOMPARE(asked, 1);
}

// These two count the rows shown, so they run without a model tester: it asks the model for
// more rows at every change it checks.
void tst_CommandsTable::aLongListIsShownAStepAtATime()
{
    // The list holds two and a half steps, so the third step is a partial one.
    const int step = CommandsTableModel::kRowsShownAtOnce;
    int asked = 0;
    CommandsTable table(nullptr, [&asked](std::stop_token) -> QCoro::Task<> {
        ++asked;
        co_return;
    });
    table.resize(800, 400);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    std::vector<CommandListItem> list = items(step * 2 + step / 2, 10000000);
    table.setList(&list);
    table.setHasMore(true);
    // Only the first step is shown, while listedCount reports the whole list behind it.
    QCOMPARE(table.tableModel().rowCount(), step);
    QCOMPARE(table.tableModel().listedCount(), int(list.size()));

    // Reaching the last row shown shows the next step; the service's next page waits.
    table.scrollToBottom();
    // The second step is now shown. The callback is not called, because the list itself still has
    // unshown rows.
    QTRY_COMPARE(table.tableModel().rowCount(), 2 * step);
    QCOMPARE(table.tableModel().index(2 * step - 1, 0).data(CommandsTableModel::IdRole).toLongLong(),
             list[size_t(2 * step - 1)].id);
    QCOMPARE(asked, 0);

    // A page appended meanwhile is shown once the view gets there, with the rest of the list.
    QSignalSpy inserts(&table.tableModel(), &QAbstractItemModel::rowsInserted);
    const qsizetype before = qsizetype(list.size());
    // The page's ids run from 1000 down to 901, so the final row must hold 901.
    const std::vector<CommandListItem> page = items(100, 1000);
    list.insert(list.end(), page.begin(), page.end());
    table.setList(&list, before);
    // The page lies beyond the rows shown, so nothing is inserted yet.
    QCOMPARE(inserts.size(), 0);
    QCOMPARE(table.tableModel().rowCount(), 2 * step);
    table.scrollToBottom();
    // Reaching the bottom shows the remaining half step and the page together.
    QTRY_COMPARE(table.tableModel().rowCount(), int(list.size()));
    QCOMPARE(table.tableModel().index(int(list.size()) - 1, 0).data(CommandsTableModel::IdRole).toLongLong(), 901);
    QCOMPARE(asked, 0);

    // The whole list shown, its last row in view asks for the next page.
    table.scrollToBottom();
    // Only when every listed row is shown does the last row in view call the callback.
    QTRY_COMPARE(asked, 1);
}

void tst_CommandsTable::rowsNotShownYetAreShownWhenNeeded_data()
{
    const int step = CommandsTableModel::kRowsShownAtOnce;
    // The list holds two and a half steps, so at first it shows fewer rows than it holds.
    const int listed = step * 2 + step / 2;
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("selected");
    QTest::newRow("Ctrl+End goes to the list's last row") << "ctrl+end" << listed << listed - 1 << 0;
    QTest::newRow("Ctrl+End with no current row goes there too") << "ctrl+end from nowhere" << listed << listed - 1 << 0;
    // End moves along row 0 to its last column. It shows no more rows, and the single selected id
    // is row 0's.
    QTest::newRow("End goes to the row's last column") << "end" << step << 0 << 1;
    QTest::newRow("Select All selects the whole list") << "select all" << listed << 0 << listed;
    // Selecting list[3] and list[step + 7] shows rows up to and including step + 7, which is step
    // + 8 rows.
    QTest::newRow("commands selected by id beyond the rows shown") << "select ids" << step + 8 << 0 << 2;
}

void tst_CommandsTable::rowsNotShownYetAreShownWhenNeeded()
{
    QFETCH(QString, how);
    QFETCH(int, shown);
    QFETCH(int, current);
    QFETCH(int, selected);
    const int step = CommandsTableModel::kRowsShownAtOnce;
    CommandsTable table(nullptr, [](std::stop_token) -> QCoro::Task<> { co_return; });
    table.resize(800, 400);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const std::vector<CommandListItem> list = items(step * 2 + step / 2, 10000000);
    table.setList(&list);
    // Starts at row 0 with nothing selected, so each case sees only what its key or call changes.
    table.setCurrentIndex(table.tableModel().index(0, CommandsTableModel::Command));
    table.clearSelection();
    if (how == QLatin1String("ctrl+end from nowhere"))
        table.selectionModel()->clearCurrentIndex();

    if (how.startsWith(QLatin1String("ctrl+end")))
        QTest::keyClick(&table, Qt::Key_End, Qt::ControlModifier);
    else if (how == QLatin1String("end"))
        QTest::keyClick(&table, Qt::Key_End);
    else if (how == QLatin1String("select all"))
        QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
    else
        table.selectIds({list[3].id, list[size_t(step + 7)].id});

    QCOMPARE(table.tableModel().rowCount(), shown);
    QCOMPARE(table.currentIndex().row(), current);
    QCOMPARE(table.selectedIds().size(), selected);
    if (how == QLatin1String("select ids"))
        QCOMPARE(table.selectedIds(), (QList<qint64>{list[3].id, list[size_t(step + 7)].id}));
}

// What the status bar, the inspector and the copy-link action ask of a selection is read from its
// ranges; its ids are built only when asked for, once per change, however many rows it holds.
void tst_CommandsTable::selectionIsCountedFromItsRanges()
{
    // Checks that count, single id and change signals work without building the id list, using the
    // selectedIdsBuilt counter to see when it is built.
    const int step = CommandsTableModel::kRowsShownAtOnce;
    CommandsTable table(nullptr, [](std::stop_token) -> QCoro::Task<> { co_return; });
    QAbstractItemModelTester tester(&table.tableModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    table.resize(800, 400);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const std::vector<CommandListItem> list = items(step * 2 + step / 2, 10000000);
    table.setList(&list);
    QSignalSpy changes(&table, &CommandsTable::selectedIdsChanged);

    QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
    // Select All emits exactly one change, however many rows it covers.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(table.selectedCount(), qsizetype(list.size()));
    QVERIFY(!table.singleSelectedId());
    // Neither count nor singleSelectedId has built the id list.
    QCOMPARE(table.selectedIdsBuilt(), 0);
    const QList<qint64> all = table.selectedIds();
    QCOMPARE(table.selectedIds(), all);
    // The second selectedIds call reuses the list built by the first.
    QCOMPARE(table.selectedIdsBuilt(), 1);
    QCOMPARE(all.size(), qsizetype(list.size()));
    QCOMPARE(all.front(), list.front().id);
    QCOMPARE(all.back(), list.back().id);

    // Ctrl+click takes one row off: the full selection is two ranges now.
    const QRect third = table.visualRect(table.tableModel().index(2, CommandsTableModel::Command));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
    QCOMPARE(changes.size(), 2);
    QCOMPARE(table.selectedCount(), qsizetype(list.size()) - 1);
    // A change alone builds nothing. The rebuild waits for the next selectedIds call.
    QCOMPARE(table.selectedIdsBuilt(), 1);
    QList<qint64> expected = all;
    expected.removeAt(2);
    QCOMPARE(table.selectedIds(), expected);
    QCOMPARE(table.selectedIds(), expected);
    // One more build after the change, reused by the repeated call.
    QCOMPARE(table.selectedIdsBuilt(), 2);

    // A single id beyond the rows shown still counts as one, and singleSelectedId returns it
    // without building the list.
    table.selectIds({list[size_t(step + 5)].id});
    QCOMPARE(table.selectedCount(), qsizetype(1));
    QCOMPARE(table.singleSelectedId(), std::optional<qint64>(list[size_t(step + 5)].id));
    QCOMPARE(table.selectedIdsBuilt(), 2);
    table.clearSelection();
    QCOMPARE(table.selectedCount(), qsizetype(0));
    QVERIFY(!table.singleSelectedId());
    QCOMPARE(table.selectedIds(), QList<qint64>());
}

void tst_CommandsTable::aReplacedListKeepsTheCommandsStillSelected_data()
{
    // The list counts down from 1000 (200 rows); the new one from `newFirst` (`newCount` rows).
    QTest::addColumn<QString>("selection");
    QTest::addColumn<qint64>("newFirst");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<QList<qint64>>("kept");
    // More rows selected than the new list holds: the new list's ids are looked up.
    QTest::newRow("all, then a first page overlapping the top")
        << "all" << qint64(1002) << 5 << QList<qint64>{1000, 999, 998};
    QTest::newRow("all but one, then a first page")
        << "all but 999" << qint64(1001) << 5 << QList<qint64>{1000, 998, 997};
    // The new list runs 5000 down to 4901 and shares no id with the old one.
    QTest::newRow("all, then a list with none of them") << "all" << qint64(5000) << 100 << QList<qint64>();
    // Fewer: the selected ids are looked up.
    QTest::newRow("two rows, then a longer list") << "999 850" << qint64(1100) << 400 << QList<qint64>{999, 850};
    // 900 down to 801 has lost 999 but still holds 850.
    QTest::newRow("two rows, one of them gone") << "999 850" << qint64(900) << 100 << QList<qint64>{850};
}

void tst_CommandsTable::aReplacedListKeepsTheCommandsStillSelected()
{
    QFETCH(QString, selection);
    QFETCH(qint64, newFirst);
    QFETCH(int, newCount);
    QFETCH(QList<qint64>, kept);
    CommandsTable table(nullptr, [](std::stop_token) -> QCoro::Task<> { co_return; });
    QAbstractItemModelTester tester(&table.tableModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const std::vector<CommandListItem> list = items(200);
    // Rebuilds the old list and its selection, so both halves of the test start from the same
    // state.
    const auto select = [&] {
        table.setList(&list);
        if (selection.startsWith(QLatin1String("all"))) {
            table.selectAll();
            if (selection == QLatin1String("all but 999"))
                table.selectionModel()->select(table.tableModel().index(1, 0),
                                               QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
            return;
        }
        QList<qint64> ids;
        for (const QString &id : selection.split(QLatin1Char(' ')))
            ids.append(id.toLongLong());
        table.selectIds(ids);
    };

    // A refresh's new list, shown where its owner keeps it, as a paged resource's.
    select();
    const std::vector<CommandListItem> next = items(newCount, newFirst);
    // A different list pointer with no start index is a replacement, not an appended page.
    table.setList(&next);
    QCOMPARE(table.selectedIds(), kept);
    QCOMPARE(table.selectedCount(), kept.size());
    // Rows handed over keep it the same way.
    select();
    table.setRows(items(newCount, newFirst));
    QCOMPARE(table.selectedIds(), kept);
}

// tilesThatFit(width, count) gives 5 from 720 pixels, 4 down to 574, and 3 below that. The tile
// count caps the result, so 2 tiles give 2 at any width.
void tst_CommandsTable::stripShowsFiveFourOrThreeTiles()
{
    QCOMPARE(TopCommandsStrip::tilesThatFit(720, 7), 5);
    QCOMPARE(TopCommandsStrip::tilesThatFit(719, 7), 4);
    QCOMPARE(TopCommandsStrip::tilesThatFit(574, 7), 4);
    QCOMPARE(TopCommandsStrip::tilesThatFit(573, 7), 3);
    QCOMPARE(TopCommandsStrip::tilesThatFit(100, 7), 3);
    QCOMPARE(TopCommandsStrip::tilesThatFit(100, 2), 2);
    QCOMPARE(TopCommandsStrip::tilesThatFit(2000, 2), 2);

    QList<TopCommandData> seven;
    for (int i = 0; i < 7; ++i)
        seven.append(TopCommandData{QStringLiteral("p%1").arg(i), QStringLiteral("p%1").arg(i), 3, 0, 0});
    TopCommandsStrip strip(seven, true);
    strip.resize(1000, 200);
    strip.show();
    QCOMPARE(strip.visibleTiles().size(), 5);
    QSignalSpy selected(&strip, &TopCommandsStrip::programSelected);
    // At 1000 pixels five tiles show. Clicking the third emits programSelected with "p2", and the
    // strip stays expanded.
    strip.visibleTiles().at(2)->click();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().toString(), QStringLiteral("p2"));
    QVERIFY(strip.isExpanded());

    QSignalSpy expanded(&strip, &TopCommandsStrip::expandedChanged);
    // The header button toggles the expanded state once, and the accessible description then reads
    // "Collapsed".
    strip.headerButton()->click();
    QCOMPARE(expanded.size(), 1);
    QVERIFY(!strip.isExpanded());
    QCOMPARE(strip.headerButton()->accessibleDescription(), QStringLiteral("Collapsed"));
}

// A detail line longer than the usual card (many runs, or a language with longer words) widens
// the tiles and the strip shows fewer of them rather than cut the line.
void tst_CommandsTable::tilesWidenForTheirDetailLine()
{
    const TopCommandData busy{QStringLiteral("git"), QStringLiteral("git"), 123456789, 12, 3723000};
    TopCommandTile tile(busy);
    const int detail = tile.fontMetrics().horizontalAdvance(TopCommandTile::detailText(busy));
    // The tile's width hint is its detail text width plus 28. The check makes sure this fixture
    // really needs more than kIdealWidth.
    QVERIFY2(detail + 28 > TopCommandTile::kIdealWidth, "the fixture's detail line fits the usual card");
    QCOMPARE(tile.sizeHint().width(), detail + 28);
    // With that wider tile, 720 pixels fit only three.
    QCOMPARE(TopCommandsStrip::tilesThatFit(720, 7, tile.sizeHint().width()), 3);

    QList<TopCommandData> seven(7, busy);
    TopCommandsStrip strip(seven, true);
    strip.resize(760, 200);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QTRY_COMPARE(strip.visibleTiles().size(), 3);
    for (TopCommandTile *shown : strip.visibleTiles())
        QTRY_VERIFY2(shown->width() >= shown->sizeHint().width(), qPrintable(QString::number(shown->width())));
}

void tst_CommandsTable::tileTexts()
{
    // Builds the detail text from a run count and an average duration in milliseconds.
    auto text = [](qint64 count, double avg) { return TopCommandTile::detailText(TopCommandData{"x", "x", count, 0, avg}); };
    // A single run with a zero average shows no average part.
    QCOMPARE(text(1, 0), QStringLiteral("1 run"));
    // Averages under a second show in ms, 1500 shows as 1.5s, and 125000 as 2m 5s.
    QCOMPARE(text(3, 250), QStringLiteral("3 runs · avg 250ms"));
    QCOMPARE(text(3, 1500), QStringLiteral("3 runs · avg 1.5s"));
    QCOMPARE(text(3, 125000), QStringLiteral("3 runs · avg 2m 5s"));
    TopCommandTile flat(TopCommandData{"git", "git", 1, 0, 0});
    // A zero fourth field creates no "tileTrend" child, while -25 creates one.
    QVERIFY(!flat.findChild<QWidget *>(QStringLiteral("tileTrend")));
    TopCommandTile falling(TopCommandData{"git", "git", 1, -25, 0});
    QVERIFY(falling.findChild<QWidget *>(QStringLiteral("tileTrend")));
}

// QTEST_MAIN supplies main() for the test class. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(tst_CommandsTable)
#include "tst_CommandsTable.moc"
