/*
 * Checks the pure helpers in RankingSelections, which keep at most one selected row identified by
 * board id and row id. One group of checks covers writing to a board and reading from it: a board
 * reads the selection only when the board id matches, and clearing a board only clears its own
 * selection. The other checks cover finding the signed-in user's row, and resolving a selection to
 * the row that is shown.
 */
#include "Stores/Rankings/RankingSelection.h"
#include "OptionalMetaTypes.h"

#include <QTest>

using Selection = std::optional<RankingSelection>;
Q_DECLARE_METATYPE(Selection)

namespace {

// Builds a user row whose id is given twice and whose login is "u" plus the id, so userRow(42) has
// the login "u42".
RankingRow userRow(qint64 id) { return RankingRow{id, id, RankingRow::User{QStringLiteral("u%1").arg(id)}, {}, {}, false, false, 1, {}}; }
// Builds a row with the same id but a RankingRow::Team payload, so a team row and a user row can
// share an id such as 42.
RankingRow teamRow(qint64 id) { return RankingRow{id, id, RankingRow::Team{4}, {}, {}, false, false, 1, {}}; }

} // namespace

class tst_RankingSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the selection before, the board written to, the row id written (none means
    // clear), and the expected selection after.
    void boardWrites_data()
    {
        QTest::addColumn<Selection>("before");
        QTest::addColumn<QString>("board");
        QTest::addColumn<std::optional<qint64>>("written");
        QTest::addColumn<Selection>("after");

        const Selection claude7 = RankingSelection{"claude", 7};
        const Selection codex3 = RankingSelection{"codex", 3};
        // Writing a row replaces the selection even when it was on another board.
        QTest::newRow("row moves the selection to its board") << claude7 << "codex" << std::optional<qint64>(3) << codex3;
        QTest::newRow("row on an empty selection") << Selection{} << "codex" << std::optional<qint64>(3) << codex3;
        // A clear from a board that does not hold the selection leaves the selection alone.
        QTest::newRow("clearing another board keeps it") << codex3 << "claude" << std::optional<qint64>{} << codex3;
        QTest::newRow("clearing its own board clears it") << codex3 << "codex" << std::optional<qint64>{} << Selection{};
        QTest::newRow("clearing nothing") << Selection{} << "all" << std::optional<qint64>{} << Selection{};
    }
    void boardWrites()
    {
        QFETCH(Selection, before);
        QFETCH(QString, board);
        QFETCH(std::optional<qint64>, written);
        QFETCH(Selection, after);
        QCOMPARE(RankingSelections::written(before, board, written), after);
    }

    void boardReadsOnlyItsOwnSelection()
    {
        const Selection codex3 = RankingSelection{"codex", 3};
        QCOMPARE(RankingSelections::read(codex3, "codex"), std::optional<qint64>(3));
        QCOMPARE(RankingSelections::read(codex3, "claude"), std::nullopt);
        QCOMPARE(RankingSelections::read(Selection{}, "codex"), std::nullopt);
    }

    // The team row with id 42 comes before the user row, so myRow must skip team rows and not just
    // match ids.
    void teamRowsAreNeverTheUsersOwn()
    {
        const std::vector<RankingBoard> boards{RankingBoard{{}, RankingMetric::cost, {teamRow(42), userRow(42)}}};
        QVERIFY(!RankingSelections::isCurrentUser(teamRow(42), 42));
        QVERIFY(RankingSelections::isCurrentUser(userRow(42), 42));
        const std::vector<RankingBoard> teamsOnly{RankingBoard{{}, RankingMetric::cost, {teamRow(42)}}};
        QCOMPARE(RankingSelections::myRow(teamsOnly, 42), std::nullopt);
        // The board was built without a brand, and its row is reported under the board id "all".
        QCOMPARE(RankingSelections::myRow(boards, 42), std::optional(RankingSelection{"all", 42}));
    }

    void inspectedRowNeedsBoardAndRow()
    {
        const std::vector<RankingBoard> boards{
            RankingBoard{AgentBrand::claude, RankingMetric::tokens, {userRow(1), userRow(2)}},
            RankingBoard{AgentBrand::codex, RankingMetric::tokens, {userRow(2)}}};
        QCOMPARE(RankingSelections::inspectedRow(boards, RankingSelection{"codex", 2}), std::optional(userRow(2)));
        QCOMPARE(RankingSelections::inspectedRow(boards, RankingSelection{"codex", 1}), std::nullopt);
        // No board here has the id "all", so the row id alone does not find a row.
        QCOMPARE(RankingSelections::inspectedRow(boards, RankingSelection{"all", 1}), std::nullopt);
        QCOMPARE(RankingSelections::inspectedRow(boards, std::nullopt), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(tst_RankingSelection)
#include "tst_RankingSelection.moc"
