/*
 * Tests TimelineTreeModel, a two-level Qt item model whose top rows are turns and whose children
 * are each turn's visible items. Every test that changes rows wraps the model in a
 * QAbstractItemModelTester, so an inconsistent signal or index fails the test where it happens.
 * The helper turnsOf parses a compact "turn:event,event|turn:event" spec into VisibleTurn values.
 * The two rowIds overloads flatten either such a list or the model into each turn id followed by
 * its item ids, so one comparison checks the whole tree. The tests drive setTurns, setTurnsFrom
 * and rearrangeTurns and log the model's reset, insert, change and layout signals, checking that
 * pages, changed turns and refilters are announced without a reset where possible.
 */
#include "TimelineTestEvents.h"

#include "Stores/Timeline/TimelineTreeModel.h"

#include "WorkerReleases.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace TimelineTreeModelTests {

using namespace TimelineTestEvents;

// QtTest runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name without that suffix.
class TimelineTreeModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One setup turn with no items and one numbered turn holding a single API request, checked at
    // both levels for row counts, roles and display text.
    void turnsAndTheirItemsFormTwoLevels()
    {
        TimelineTreeModel model;
        // In QtTest mode the tester reports a structural fault in the model as a failure of this
        // test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        TimelineTurn turn;
        turn.id = QStringLiteral("turn-a");
        turn.number = 1;
        // makeEvent takes seconds after origin(): the prompt is at 60 s and the request at 61 s,
        // which relative time shows as "+1m 1s".
        turn.prompt = makeEvent(QStringLiteral("event-1"), AgentEventKind::UserPrompt, 60);
        turn.prompt->prompt = QStringLiteral("<b>Fix</b> the build");
        TimelineEvent request = makeEvent(QStringLiteral("event-2"), AgentEventKind::ApiRequest, 61);
        // 4500 input tokens are shown in the Tokens column as "4.5K".
        request.inputTokens = 4500;
        turn.items = {TimelineItem::event(request)};
        TimelineTurn setup;
        setup.id = QStringLiteral("setup");

        // The setup turn is given an empty item list, so root row 0 has no children while row 1
        // has the request.
        model.setTurns({{setup, {}, false}, {turn, turn.items, true}});
        // Relative times are measured from origin(); passing false further down switches to a form
        // without the leading plus.
        model.setTimeSettings(origin(), true);

        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        const QModelIndex turnIndex = model.index(1, 0);
        QCOMPARE(model.rowCount(turnIndex), 1);
        // Only column 0 of a turn carries its children; the same row in column 2 reports none.
        QCOMPARE(model.rowCount(model.index(1, 2)), 0);

        // indexOfId finds an item by its id under whichever turn holds it, and returns an invalid
        // index for an unknown id.
        const QModelIndex item = model.indexOfId(QStringLiteral("event-2"));
        QCOMPARE(item.parent(), turnIndex);
        QCOMPARE(item.data(TimelineTreeModel::RowIdRole).toString(), QStringLiteral("event-2"));
        QCOMPARE(item.data().toString(), QStringLiteral("+1m 1s"));
        QCOMPARE(item.siblingAtColumn(TimelineTreeModel::Tokens).data().toString(), QStringLiteral("4.5K"));
        QCOMPARE(item.siblingAtColumn(TimelineTreeModel::Event).data(TimelineTreeModel::IndentRole).toInt(), 12);
        // The turn's number 1 is shown as "#1" in the Event column.
        QCOMPARE(turnIndex.siblingAtColumn(TimelineTreeModel::Event).data().toString(), QStringLiteral("#1"));
        // PlainToolTipRole returns the prompt unchanged, markup included, unlike Qt::ToolTipRole
        // below.
        QCOMPARE(turnIndex.siblingAtColumn(TimelineTreeModel::Summary).data(TimelineTreeModel::PlainToolTipRole).toString(),
                 QStringLiteral("<b>Fix</b> the build"));
        // The tooltip Qt shows is escaped, so the prompt's markup is drawn as written.
        QVERIFY(turnIndex.siblingAtColumn(TimelineTreeModel::Summary).data(Qt::ToolTipRole).toString().contains(
            QStringLiteral("&lt;b&gt;Fix&lt;/b&gt;")));
        QVERIFY(!model.indexOfId(QStringLiteral("event-404")).isValid());

        model.setTimeSettings(origin(), false);
        // The index taken before still points at the same row, since changing the time settings
        // does not move rows.
        QVERIFY(!item.data().toString().startsWith(QLatin1Char('+')));
        // An empty list leaves no rows at all.
        model.setTurns({});
        QCOMPARE(model.rowCount(), 0);
    }

    // Each row gives the turns shown, the turns of the next setTurns call, and the signals
    // expected between them, as "inserted <turn letter or root> from-to" or "reset".
    void newTurnsExtendOrReplaceTheRows_data()
    {
        // Turns as "turn:event,event|turn:event"; each event is "event-<n>".
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QStringList>("changes");

        // Turn b gains event 4 as its child row 1, giving "inserted b 1-1", then turn c is added
        // as root row 2.
        QTest::newRow("a page adds to the last turn and opens one")
            << QStringLiteral("a:1,2|b:3") << QStringLiteral("a:1,2|b:3,4|c:5") << QStringList{"inserted b 1-1", "inserted root 2-2"};
        QTest::newRow("a page of whole turns") << QStringLiteral("a:1") << QStringLiteral("a:1|b:2|c:3") << QStringList{"inserted root 1-2"};
        QTest::newRow("nothing new") << QStringLiteral("a:1,2|b:3") << QStringLiteral("a:1,2|b:3") << QStringList{};
        QTest::newRow("the first page") << QStringLiteral("") << QStringLiteral("a:1") << QStringList{"reset"};
        // Event 2 lands between two rows already shown, which is not an append, so the model
        // resets.
        QTest::newRow("an entry sorted in between") << QStringLiteral("a:1,3") << QStringLiteral("a:1,2,3") << QStringList{"reset"};
        // Losing a turn, gaining one in front, or losing entries all change rows already shown, so
        // each of these resets.
        QTest::newRow("a turn no longer shown") << QStringLiteral("a:1|b:2") << QStringLiteral("a:1") << QStringList{"reset"};
        QTest::newRow("a turn in front") << QStringLiteral("b:2") << QStringLiteral("a:1|b:2") << QStringList{"reset"};
        QTest::newRow("fewer entries") << QStringLiteral("a:1,2") << QStringLiteral("a:1") << QStringList{"reset"};
    }

    // A page appended to a shown timeline must not reset the model: a reset loses the view's
    // expansion, selection and scroll position, and redoes every row for every page.
    void newTurnsExtendOrReplaceTheRows()
    {
        QFETCH(QString, shown);
        QFETCH(QString, next);
        QFETCH(QStringList, changes);
        TimelineTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setTurns(turnsOf(shown));
        // Taken before the update and checked after it: when no reset happens the first turn row
        // keeps its identity.
        const QPersistentModelIndex first = model.index(0, 0);

        QStringList log;
        connect(&model, &QAbstractItemModel::modelReset, this, [&log] { log << QStringLiteral("reset"); });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&log](const QModelIndex &parent, int from, int to) {
            // A turn's RowIdRole is "turn-<letter>", so removing the prefix logs the letter;
            // inserts at the top level are logged as "root".
            const QString where = parent.isValid() ? parent.data(TimelineTreeModel::RowIdRole).toString().remove(
                                                         QStringLiteral("turn-"))
                                                   : QStringLiteral("root");
            log << QStringLiteral("inserted %1 %2-%3").arg(where).arg(from).arg(to);
        });
        // The returned TurnsUpdate says whether the rows were replaced, which the test ties to a
        // single "reset" in the log.
        const TimelineTreeModel::TurnsUpdate update = model.setTurns(turnsOf(next));

        QCOMPARE(log, changes);
        QCOMPARE(update.replaced, changes == QStringList{"reset"});
        // Whatever path the update took, the model's rows end up exactly those of the next spec.
        QCOMPARE(rowIds(model), rowIds(turnsOf(next)));
        // first is invalid when nothing was shown before, as in the first-page row.
        if (!update.replaced && first.isValid())
            QCOMPARE(first.data(TimelineTreeModel::RowIdRole).toString(), model.index(0, 0).data(TimelineTreeModel::RowIdRole).toString());
    }

    // A turn whose values change with a page (its totals, a tool call that got its result)
    // repaints without a reset.
    void aChangedTurnIsAnnounced()
    {
        TimelineTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<TimelineFilter::VisibleTurn> turns = turnsOf(QStringLiteral("a:1|b:2"));
        model.setTurns(turns);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Only turn 0's error count changes; ids and items stay the same.
        turns[0].turn.stats.errors = 1;
        TimelineTreeModel::TurnsUpdate update = model.setTurns(turns);
        QVERIFY(!update.replaced);
        // firstChangedTurn 0 names turn a, and dataChanged starts at its row without any insert or
        // reset.
        QCOMPARE(update.firstChangedTurn, 0);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.first().at(0).value<QModelIndex>(), model.index(0, 0));
        QCOMPARE(model.index(0, 0).data(TimelineTreeModel::ErrorCountRole).toLongLong(), 1);

        changed.clear();
        update = model.setTurns(turns);
        // Setting the same turns again reports firstChangedTurn 2, the turn count, meaning no turn
        // changed, and no dataChanged is sent.
        QCOMPARE(update.firstChangedTurn, 2);
        QVERIFY(changed.isEmpty());
    }

    void aLongListReplacedIsFreedOnAWorker_data()
    {
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("onWorker");
        // One turn below the kOnWorkerFrom threshold is released on the calling thread; exactly at
        // the threshold it is handed to a worker.
        QTest::newRow("short") << int(WorkerRelease::kOnWorkerFrom) - 1 << false;
        QTest::newRow("long") << int(WorkerRelease::kOnWorkerFrom) << true;
    }

    // The turns and rows a reset replaces are handed to a worker once they are many; the new
    // rows are in place at once either way.
    void aLongListReplacedIsFreedOnAWorker()
    {
        QFETCH(int, turns);
        QFETCH(bool, onWorker);
        // Waiting first makes sure a release left pending by an earlier row cannot make isPending
        // true here.
        TestSupport::waitForWorkerReleases();
        TimelineTreeModel model;
        std::vector<TimelineFilter::VisibleTurn> shown;
        for (int t = 0; t < turns; ++t) {
            TimelineTurn turn;
            turn.id = QStringLiteral("turn-%1").arg(t);
            turn.items = {TimelineItem::event(makeEvent(QStringLiteral("event-%1").arg(t), AgentEventKind::ApiRequest, t))};
            // Each turn holds one API request at t seconds, and its place in the session is t.
            shown.push_back({turn, turn.items, false, std::size_t(t)});
        }
        model.setTurns(shown);
        // Rows made as a view makes them, for the rows it paints.
        QCOMPARE(model.index(0, 0, model.index(turns - 1, 0)).data(TimelineTreeModel::RowIdRole).toString(),
                 QStringLiteral("event-%1").arg(turns - 1));
        // Reversed order puts a different turn in front, which is not an extension of the rows
        // shown, so the next setTurns replaces them.
        std::reverse(shown.begin(), shown.end());

        const TimelineTreeModel::TurnsUpdate update = model.setTurns(shown);

        QVERIFY(update.replaced);
        // isPending right after the reset tells whether the old turns and rows went to a worker.
        QCOMPARE(WorkerRelease::isPending(), onWorker);
        QCOMPARE(model.rowCount(), turns);
        // The last root row now holds turn-0's event, so the new rows are usable before any worker
        // release ends.
        QCOMPARE(model.index(0, 0, model.index(turns - 1, 0)).data(TimelineTreeModel::RowIdRole).toString(),
                 QStringLiteral("event-0"));
        TestSupport::waitForWorkerReleases();
        QVERIFY(!WorkerRelease::isPending());
        // After the release finishes the model still shows the new order, with the last turn
        // first.
        QCOMPARE(model.index(0, 0).data(TimelineTreeModel::RowIdRole).toString(), QStringLiteral("turn-%1").arg(turns - 1));
    }

    // Columns: the turns shown, the first row the tail starts at, the tail turns, the rows
    // expected afterwards, and the signals expected.
    void aTailReplacesOnlyTheRowsFromItsFirstRow_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("changes");

        // From row 2, turn c gains event 4 at child row 1 and its own values change, then turn d
        // is added as root row 3.
        QTest::newRow("the last turn grows and one opens") << QStringLiteral("a:1|b:2|c:3") << 2 << QStringLiteral("c:3,4|d:5")
                                                           << QStringLiteral("a:1|b:2|c:3,4|d:5")
                                                           << QStringList{"inserted c 1-1", "changed c", "inserted root 3-3"};
        QTest::newRow("only new turns") << QStringLiteral("a:1|b:2") << 2 << QStringLiteral("c:3")
                                        << QStringLiteral("a:1|b:2|c:3") << QStringList{"inserted root 2-2"};
        // An empty tail from row 2 changes nothing, since rows 0 and 1 are all that is shown.
        QTest::newRow("nothing from there") << QStringLiteral("a:1|b:2") << 2 << QString() << QStringLiteral("a:1|b:2")
                                            << QStringList{};
        // A tail from row 1 holding only c drops turn b, so the model resets.
        QTest::newRow("a turn from there no longer shown") << QStringLiteral("a:1|b:2|c:3") << 1 << QStringLiteral("c:3")
                                                            << QStringLiteral("a:1|c:3") << QStringList{"reset"};
        // From row 0 the first turn is in the tail, so it gets the new child and a change of its
        // own.
        QTest::newRow("from the first row") << QStringLiteral("a:1") << 0 << QStringLiteral("a:1,2")
                                            << QStringLiteral("a:1,2") << QStringList{"inserted a 1-1", "changed a"};
    }

    // A page re-filters the turns from the first one it changed: the rows before that are kept
    // as they are (the same row objects), and nothing is announced for them.
    void aTailReplacesOnlyTheRowsFromItsFirstRow()
    {
        QFETCH(QString, shown);
        QFETCH(int, firstRow);
        QFETCH(QString, tail);
        QFETCH(QString, rows);
        QFETCH(QStringList, changes);
        TimelineTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setTurns(turnsOf(shown));
        // Pointer to the row object of turn 0, compared at the end to prove rows before the tail
        // are the same objects, not equal copies.
        const TimelineFilter::VisibleTurn *firstTurnRow = model.row(model.index(0, 0))->asTurn();

        QStringList log;
        const auto where = [](const QModelIndex &parent) {
            return parent.isValid() ? parent.data(TimelineTreeModel::RowIdRole).toString().remove(QStringLiteral("turn-"))
                                    : QStringLiteral("root");
        };
        connect(&model, &QAbstractItemModel::modelReset, this, [&log] { log << QStringLiteral("reset"); });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&log, where](const QModelIndex &parent, int from, int to) {
            log << QStringLiteral("inserted %1 %2-%3").arg(where(parent)).arg(from).arg(to);
        });
        connect(&model, &QAbstractItemModel::dataChanged, this, [&log, where, firstRow](const QModelIndex &topLeft) {
            // A changed item's turn is its parent; a changed turn is the index itself. Either must
            // lie at or after firstRow.
            const QModelIndex turn = topLeft.parent().isValid() ? topLeft.parent() : topLeft;
            QVERIFY2(turn.row() >= firstRow, "a row before the tail was announced");
            if (!topLeft.parent().isValid())
                log << QStringLiteral("changed %1").arg(where(topLeft));
        });
        // The tail replaces the turns from firstRow on; rows before firstRow are left as they are.
        const TimelineTreeModel::TurnsUpdate update = model.setTurnsFrom(std::size_t(firstRow), turnsOf(tail));

        QCOMPARE(log, changes);
        QCOMPARE(update.replaced, changes == QStringList{"reset"});
        QCOMPARE(rowIds(model), rowIds(turnsOf(rows)));
        // With firstRow 0 the first turn is itself part of the tail, so the identity check applies
        // only when firstRow is above 0.
        if (!update.replaced && firstRow > 0)
            QCOMPARE(model.row(model.index(0, 0))->asTurn(), firstTurnRow);
    }

    // opened lists the turn rows that have entries for the first time; dropped counts the turns no
    // longer shown.
    void rearrangedRowsKeepTheirPersistentIndexes_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QList<int>>("opened");
        QTest::addColumn<int>("dropped");

        QTest::newRow("an entry filtered out") << QStringLiteral("a:1,2|b:3") << QStringLiteral("a:1|b:3") << QList<int>{} << 0;
        QTest::newRow("an entry shown again") << QStringLiteral("a:1|b:3") << QStringLiteral("a:1,2|b:3") << QList<int>{} << 0;
        QTest::newRow("a turn filtered out") << QStringLiteral("a:1|b:2|c:3") << QStringLiteral("a:1|c:3") << QList<int>{} << 1;
        // Turn b comes back at row 1 with an entry, so row 1 is named as opened.
        QTest::newRow("a turn shown again") << QStringLiteral("a:1|c:3") << QStringLiteral("a:1|b:2|c:3") << QList<int>{1} << 0;
        // Turn a had no entries and now has one, so row 0 is opened.
        QTest::newRow("a turn's first entries") << QStringLiteral("a:|b:2") << QStringLiteral("a:1|b:2") << QList<int>{0} << 0;
        QTest::newRow("a turn that keeps none") << QStringLiteral("a:1|b:2") << QStringLiteral("a:|b:2") << QList<int>{} << 0;
        // An empty spec drops both turns, giving a count of 2.
        QTest::newRow("everything filtered out") << QStringLiteral("a:1|b:2") << QString() << QList<int>{} << 2;
        // Turns in a new order are still one layout change, with no reset.
        QTest::newRow("out of the session's order") << QStringLiteral("a:1|b:2,3") << QStringLiteral("b:3|a:1")
                                                    << QList<int>{} << 0;
    }

    // Another filter over the same turns is one layout change, not a reset: every row shown
    // again keeps its persistent index (where a view keeps its expansion, selection and current
    // row), and a row no longer shown loses it. The turns that have entries for the first time
    // are named, for the view to expand, and the turns no longer shown are counted.
    void rearrangedRowsKeepTheirPersistentIndexes()
    {
        QFETCH(QString, shown);
        QFETCH(QString, next);
        QFETCH(QList<int>, opened);
        QFETCH(int, dropped);
        TimelineTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setTurns(turnsOf(shown));
        // Every turn and item index is kept as a persistent index under its id, to check
        // afterwards where each one went.
        std::vector<std::pair<QString, QPersistentModelIndex>> held;
        for (int t = 0; t < model.rowCount(); ++t) {
            const QModelIndex turn = model.index(t, 0);
            held.emplace_back(turn.data(TimelineTreeModel::RowIdRole).toString(), turn);
            for (int i = 0; i < model.rowCount(turn); ++i) {
                // The last column too, as a selection of whole rows holds it.
                const QModelIndex item = model.index(i, TimelineTreeModel::ColumnCount - 1, turn);
                held.emplace_back(item.data(TimelineTreeModel::RowIdRole).toString(), item);
            }
        }
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);

        // rearrangeTurns returns which turns opened and how many dropped, alongside moving the
        // rows.
        const TimelineTreeModel::Rearranged rearranged = model.rearrangeTurns(turnsOf(next));

        QCOMPARE(QList<int>(rearranged.opened.begin(), rearranged.opened.end()), opened);
        QCOMPARE(int(rearranged.dropped), dropped);
        QCOMPARE(resets.count(), 0);
        // Exactly one layoutChanged and no reset, so persistent indexes are remapped rather than
        // cleared.
        QCOMPARE(layouts.count(), 1);
        QCOMPARE(rowIds(model), rowIds(turnsOf(next)));
        const QStringList nextIds = rowIds(turnsOf(next));
        for (const auto &[id, index] : held) {
            // A held index stays valid only if its id is still shown, and then it still points at
            // that id.
            QCOMPARE(index.isValid(), nextIds.contains(id));
            if (index.isValid())
                QCOMPARE(index.data(TimelineTreeModel::RowIdRole).toString(), id);
        }
    }

    // The rows of a whole session, then a page of new turns: the page moves none of the turns
    // shown (a list made to its size moved every turn on the first page, in that page's frame).
    void aPageMovesNoTurnShown()
    {
        TimelineTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const std::vector<TimelineFilter::VisibleTurn> shown = turnsOf(QStringLiteral("a:1|b:2|c:3,4|d:5"));
        std::vector<TimelineTurn> session;
        for (const TimelineFilter::VisibleTurn &turn : shown)
            session.push_back(turn.turn);
        // The turns pass through visibleTurns with the default categories, as a session's rows
        // would; all of them are API requests, so every turn is shown.
        model.setTurns(TimelineFilter::visibleTurns(session, TimelineCategorySet::defaultEnabled()));
        // Address of the first turn's storage, checked after each page to show no turn already
        // shown was moved.
        const TimelineFilter::VisibleTurn *first = model.turns().data();
        // The first page adds one turn and the second adds three.
        for (const QString &page : {QStringLiteral("e:6"), QStringLiteral("f:7|g:8|h:9")}) {
            for (const TimelineFilter::VisibleTurn &turn : turnsOf(page))
                session.push_back(turn.turn);
            const TimelineTreeModel::TurnsUpdate update =
                model.setTurns(TimelineFilter::visibleTurns(session, TimelineCategorySet::defaultEnabled()));
            // Appending turns to the end is an extension, so neither page resets the model.
            QVERIFY(!update.replaced);
            QCOMPARE(model.rowCount(), int(session.size()));
            QCOMPARE(model.turns().data(), first);
        }
    }

private:
    // Parses a spec such as "a:1,2|b:3" into turns "turn-a" and "turn-b", each holding API
    // requests "event-<n>" at n seconds.
    static std::vector<TimelineFilter::VisibleTurn> turnsOf(const QString &spec)
    {
        std::vector<TimelineFilter::VisibleTurn> turns;
        // Skipping empty parts makes an empty spec give no turns.
        for (const QString &part : spec.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QStringList pieces = part.split(QLatin1Char(':'));
            TimelineTurn turn;
            turn.id = QStringLiteral("turn-") + pieces[0];
            // A turn written "a:" has an empty second piece, so it gets no items; a missing piece
            // reads as empty too.
            for (const QString &n : pieces.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                turn.items.push_back(TimelineItem::event(
                    makeEvent(QStringLiteral("event-") + n, AgentEventKind::ApiRequest, n.toInt())));
            // The turn's place in the session: its letter's place in the alphabet.
            turns.push_back({turn, turn.items, false, std::size_t(pieces[0].at(0).unicode() - u'a')});
        }
        return turns;
    }

    // Flattens a list into each turn id followed by its item ids, in the same order as the model
    // overload below.
    static QStringList rowIds(const std::vector<TimelineFilter::VisibleTurn> &turns)
    {
        QStringList ids;
        for (const TimelineFilter::VisibleTurn &turn : turns) {
            ids << turn.turn.id;
            for (const TimelineItem &item : turn.items)
                ids << item.id();
        }
        return ids;
    }

    // Walks only column 0, where ids and children live.
    static QStringList rowIds(const TimelineTreeModel &model)
    {
        QStringList ids;
        for (int t = 0; t < model.rowCount(); ++t) {
            const QModelIndex turn = model.index(t, 0);
            ids << turn.data(TimelineTreeModel::RowIdRole).toString();
            for (int i = 0; i < model.rowCount(turn); ++i)
                ids << model.index(i, 0, turn).data(TimelineTreeModel::RowIdRole).toString();
        }
        return ids;
    }
};

} // namespace TimelineTreeModelTests

using TimelineTreeModelTests::TimelineTreeModelTest;

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TimelineTreeModelTest)
#include "tst_TimelineTreeModel.moc"
