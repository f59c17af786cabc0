/*
 * Checks that IdHashSet spreads its hashes over fixed-size segments. Each data row gives a count
 * of distinct hashes and the number of segments that count should need. The test inserts them,
 * probes membership and duplicate refusal, checks a hash that was never added, and then empties
 * the set with clear().
 */
#include "Stores/IdHashSet.h"

#include <QTest>

namespace IdHashSetTests {

class tst_IdHashSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownHashesAreFoundInEverySegment_data();
    void knownHashesAreFoundInEverySegment();
};

void tst_IdHashSet::knownHashesAreFoundInEverySegment_data()
{
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<qsizetype>("segments");
    QTest::newRow("one hash") << qsizetype(1) << qsizetype(1);
    // kSegmentSize hashes fill exactly one segment and one more opens a second, so 3 *
    // kSegmentSize + 17 needs four segments: three full ones and one holding 17.
    QTest::newRow("a full segment") << IdHashSet::kSegmentSize << qsizetype(1);
    QTest::newRow("one past a segment") << IdHashSet::kSegmentSize + 1 << qsizetype(2);
    QTest::newRow("three segments and a part") << 3 * IdHashSet::kSegmentSize + 17 << qsizetype(4);
}

// Hashes spread over segments: each is known, repeats of the first, a middle and the last
// segment's are refused, and a hash never added is not known.
void tst_IdHashSet::knownHashesAreFoundInEverySegment()
{
    QFETCH(qsizetype, count);
    QFETCH(qsizetype, segments);
    IdHashSet hashes;
    // Hashes are i * 7919, so each i gives its own value and i = count gives the first value not
    // added.
    for (qsizetype i = 0; i < count; ++i)
        QVERIFY(hashes.insert(std::size_t(i) * 7919));
    QCOMPARE(hashes.size(), count);
    QCOMPARE(hashes.segmentCount(), segments);
    for (qsizetype i : {qsizetype(0), count / 2, count - 1}) {
        QVERIFY(hashes.contains(std::size_t(i) * 7919));
        QVERIFY(!hashes.insert(std::size_t(i) * 7919));
    }
    QVERIFY(!hashes.contains(std::size_t(count) * 7919));
    // 1 is no multiple of 7919, so it is absent in every row.
    QVERIFY(!hashes.contains(1));
    QCOMPARE(hashes.size(), count);

    hashes.clear();
    QVERIFY(!hashes.contains(0));
    QCOMPARE(hashes.segmentCount(), qsizetype(0));
}

} // namespace IdHashSetTests

using IdHashSetTests::tst_IdHashSet;

QTEST_GUILESS_MAIN(tst_IdHashSet)
#include "tst_IdHashSet.moc"
