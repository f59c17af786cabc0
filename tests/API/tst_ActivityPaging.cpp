/*
 * Checks the two paging cursors the activity loaders use: an offset cursor that advances by the
 * number of items received until the total is reached, and a last-id cursor that continues only
 * after a full page whose last id moved. Both helpers return an empty optional to say there is no
 * next page. A small loop also replays a whole offset walk against each page-size constant, with
 * the service answering every page in full.
 */
#include "API/ActivityPaging.h"

#include <QTest>

#include <optional>

using namespace OrvellaAPI::ActivityPaging;

// QTest columns hold their values in QVariant, so std::optional<qint64> needs a registered
// metatype before it can be a column type.
Q_DECLARE_METATYPE(std::optional<qint64>)

class tst_ActivityPaging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextOffset_data();
    void nextOffset();
    void offsetsAskedFor_data();
    void offsetsAskedFor();
    void nextLastId_data();
    void nextLastId();
};

void tst_ActivityPaging::nextOffset_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("totalCount");
    QTest::addColumn<std::optional<qint64>>("expected");

    const std::optional<qint64> none;
    // 0 + 100 = 100 is still below 250, so the next page starts at 100.
    QTest::newRow("first page of several") << qint64(0) << qint64(100) << qint64(250) << std::optional<qint64>(100);
    // 200 + 50 reaches the total of 250, so paging ends even though this page was short.
    QTest::newRow("short last page") << qint64(200) << qint64(50) << qint64(250) << none;
    QTest::newRow("page reaching the total exactly") << qint64(0) << qint64(50) << qint64(50) << none;
    // No further request follows an empty page, even while the total claims more items exist.
    QTest::newRow("empty page though the total is larger") << qint64(100) << qint64(0) << qint64(250) << none;
    QTest::newRow("no items at all") << qint64(0) << qint64(0) << qint64(0) << none;
    // The cursor stays 64-bit and exact; narrowing it for the request is the loader's check.
    QTest::newRow("past the 32-bit range")
        << qint64(2147483600) << qint64(100) << qint64(3000000000) << std::optional<qint64>(2147483700);
}

void tst_ActivityPaging::nextOffset()
{
    QFETCH(qint64, offset);
    QFETCH(qint64, received);
    QFETCH(qint64, totalCount);
    QFETCH(std::optional<qint64>, expected);

    QCOMPARE(OrvellaAPI::ActivityPaging::nextOffset(offset, received, totalCount), expected);
}

void tst_ActivityPaging::offsetsAskedFor_data()
{
    QTest::addColumn<qint32>("pageSize");
    QTest::addColumn<qint64>("totalCount");
    QTest::addColumn<QList<qint64>>("expectedOffsets");

    QTest::newRow("timeline of 250 events") << timelinePageSize << qint64(250) << QList<qint64>{0, 100, 200};
    QTest::newRow("120 projects") << projectsPageSize << qint64(120) << QList<qint64>{0, 50, 100};
    QTest::newRow("65 prompt sessions") << promptsPageSize << qint64(65) << QList<qint64>{0, 30, 60};
    QTest::newRow("session list of 50") << sessionsPageSize << qint64(50) << QList<qint64>{0};
    // With a total of zero the first request is still made, and its empty answer ends the walk.
    QTest::newRow("session without events") << timelinePageSize << qint64(0) << QList<qint64>{0};
}

// Walks a list the way a loader pages through it, the service answering every page in full.
void tst_ActivityPaging::offsetsAskedFor()
{
    QFETCH(qint32, pageSize);
    QFETCH(qint64, totalCount);
    QFETCH(QList<qint64>, expectedOffsets);

    QList<qint64> asked;
    // firstOffset is the cursor of the first request; each turn records the cursor, simulates that
    // page and asks nextOffset for the next one.
    std::optional<qint64> cursor = firstOffset;
    // The cap of ten requests stops the walk if nextOffset never returns empty; the comparison
    // then fails on the extra offsets.
    while (cursor && asked.size() < 10) {
        asked.append(*cursor);
        // The page holds min(pageSize, remaining), never below zero: with 250 items and pages of
        // 100 that is 100, 100, then 50, and 200 + 50 = 250 ends the walk at {0, 100, 200}.
        const qint64 received = qBound(qint64(0), totalCount - *cursor, qint64(pageSize));
        cursor = OrvellaAPI::ActivityPaging::nextOffset(*cursor, received, totalCount);
    }
    QCOMPARE(asked, expectedOffsets);
}

void tst_ActivityPaging::nextLastId_data()
{
    QTest::addColumn<qint64>("lastId");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("lastItemId");
    QTest::addColumn<std::optional<qint64>>("expected");

    const std::optional<qint64> none;
    // 50 items fill the page limit and 3310 differs from the cursor, so the next request starts
    // after id 3310.
    QTest::newRow("full first page goes on at its last id")
        << qint64(firstLastId) << qint64(aiQueryHistoryPageSize) << qint64(50) << qint64(3310) << std::optional<qint64>(3310);
    QTest::newRow("full later page of commands")
        << qint64(918442) << qint64(commandsPageSize) << qint64(100) << qint64(917903) << std::optional<qint64>(917903);
    // 49 of 50 is a short page, so the list counts as complete whatever the last id is.
    QTest::newRow("one short of a full page ends")
        << qint64(firstLastId) << qint64(aiQueryHistoryPageSize) << qint64(49) << qint64(3310) << none;
    // With nothing received the last item's id carries no meaning, and paging stops.
    QTest::newRow("empty page ends") << qint64(3310) << qint64(aiQueryHistoryPageSize) << qint64(0) << qint64(0) << none;
    // A service that answers every cursor with the same page would otherwise be asked forever.
    QTest::newRow("full page repeating its cursor ends")
        << qint64(3310) << qint64(aiQueryHistoryPageSize) << qint64(50) << qint64(3310) << none;
}

void tst_ActivityPaging::nextLastId()
{
    QFETCH(qint64, lastId);
    QFETCH(qint64, limit);
    QFETCH(qint64, received);
    QFETCH(qint64, lastItemId);
    QFETCH(std::optional<qint64>, expected);

    // The row that repeats its cursor passes a full page whose lastItemId equals lastId, so
    // nothing moved and an empty optional is expected.
    QCOMPARE(OrvellaAPI::ActivityPaging::nextLastId(lastId, limit, received, lastItemId), expected);
}

QTEST_GUILESS_MAIN(tst_ActivityPaging)
#include "tst_ActivityPaging.moc"
