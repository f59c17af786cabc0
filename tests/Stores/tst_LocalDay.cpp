/*
 * Tests LocalDay: parsing of hyphenated year-month-day keys, finding the calendar day of a moment
 * in a time zone, finding the moment a day begins in a zone, and ordering. Each data function adds
 * rows that its test slot reads through QFETCH. An empty OptionalDay in a row stands for "no day",
 * so parse failures compare equal to std::nullopt. The toString specialization lets QCOMPARE print
 * optional days when they differ.
 */
#include "Stores/LocalDay.h"

#include <QTest>

using OptionalDay = std::optional<LocalDay>;

namespace QTest {
template<>
char *toString(const OptionalDay &day)
{
    if (!day)
        return qstrdup("none");
    // qstrdup allocates the text with new[], and QTest frees the returned string after printing
    // it.
    return qstrdup(QByteArray::number(day->year) + '-' + QByteArray::number(day->month) + '-'
                   + QByteArray::number(day->day));
}
} // namespace QTest

class tst_LocalDay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromString_data();
    void fromString();
    void fromDate_data();
    void fromDate();
    void startDate_data();
    void startDate();
    void ordersChronologically();
};

void tst_LocalDay::fromString_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<OptionalDay>("day");
    const OptionalDay mayFirst = LocalDay{2024, 5, 1};
    // The same day, 2024-05-01, is expected from each spelling that parses fully.
    QTest::newRow("padded") << "2024-05-01" << mayFirst;
    QTest::newRow("unpadded") << "2024-5-1" << mayFirst;
    QTest::newRow("timestamp") << "2024-05-01T10:00:00Z" << mayFirst;
    // Only the first ten characters are read, so the trailing -09 is never seen.
    QTest::newRow("only ten characters read") << "2024-05-01-09" << mayFirst;
    // The sign takes one of the ten characters read, so the key is cut to +2024-05-0 and the day
    // parses as 0.
    QTest::newRow("signed pieces") << "+2024-05-01" << OptionalDay(LocalDay{2024, 5, 0});
    // The ten characters are 2024--05-0: the empty piece is skipped, leaving 2024, 5 and 0, and
    // day 0 is accepted here.
    QTest::newRow("empty piece, no range check") << "2024--05-01" << OptionalDay(LocalDay{2024, 5, 0});
    QTest::newRow("no hyphens") << "20240501" << OptionalDay();
    // Three numbers are needed; two give no day.
    QTest::newRow("two numbers") << "2024-05" << OptionalDay();
    // A piece that does not parse fails the whole key, unlike an empty piece or a lone sign, which
    // are skipped.
    QTest::newRow("piece that is no number") << "2024-xx-01" << OptionalDay();
    // The piece + is dropped, so 2024, 5 and 1 remain.
    QTest::newRow("lone sign dropped") << "2024-+-5-1" << OptionalDay(LocalDay{2024, 5, 1});
    QTest::newRow("overflowing piece dropped") << "99999999999999999999" << OptionalDay();
    QTest::newRow("empty") << "" << OptionalDay();
}

void tst_LocalDay::fromString()
{
    QFETCH(QString, key);
    QFETCH(OptionalDay, day);
    QCOMPARE(LocalDay::fromString(key), day);
}

void tst_LocalDay::fromDate_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<LocalDay>("day");
    QTest::newRow("UTC") << QByteArray("UTC") << LocalDay{2024, 4, 30};
    QTest::newRow("two hours ahead") << QByteArray("UTC+02:00") << LocalDay{2024, 5, 1};
    QTest::newRow("named zone ahead") << QByteArray("Europe/Berlin") << LocalDay{2024, 5, 1};
}

void tst_LocalDay::fromDate()
{
    QFETCH(QByteArray, zone);
    QFETCH(LocalDay, day);
    // 22:30 UTC on April 30 is 00:30 on May 1 two hours ahead, so the zone decides which date is
    // returned.
    const QDateTime moment(QDate(2024, 4, 30), QTime(22, 30), Qt::UTC);
    const QTimeZone timeZone(zone);
    // Guards against an unknown zone id, which would otherwise make the comparison meaningless.
    QVERIFY(timeZone.isValid());
    QCOMPARE(LocalDay::fromDate(moment, timeZone), day);
}

void tst_LocalDay::startDate_data()
{
    QTest::addColumn<LocalDay>("day");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("start");
    QTest::newRow("midnight in the zone")
        << LocalDay{2024, 5, 1} << QByteArray("UTC+02:00") << QDateTime(QDate(2024, 4, 30), QTime(22, 0), Qt::UTC);
    // Santiago skipped from 00:00 to 01:00 that night; the day starts at 01:00 local (04:00 UTC).
    QTest::newRow("midnight in a daylight-saving gap")
        << LocalDay{2022, 9, 11} << QByteArray("America/Santiago")
        << QDateTime(QDate(2022, 9, 11), QTime(4, 0), Qt::UTC);
    QTest::newRow("day 0 names no day") << LocalDay{2024, 5, 0} << QByteArray("UTC") << QDateTime();
    QTest::newRow("year beyond the calendar") << LocalDay{qint64(1) << 40, 1, 1} << QByteArray("UTC") << QDateTime();
}

void tst_LocalDay::startDate()
{
    QFETCH(LocalDay, day);
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, start);
    // An empty optional means the day has no start; the row marks this with an invalid QDateTime.
    const std::optional<QDateTime> result = day.startDate(QTimeZone(zone));
    QCOMPARE(result.has_value(), start.isValid());
    if (result)
        QCOMPARE(result->toUTC(), start);
}

void tst_LocalDay::ordersChronologically()
{
    const LocalDay march{2024, 3, 5};
    const LocalDay december{2024, 12, 1};
    const LocalDay nextYear{2025, 1, 1};
    // The year and month decide before the day: March 5 comes before December 1 although 5 is
    // greater than 1.
    QVERIFY(march < december);
    QVERIFY(december < nextYear);
    QVERIFY(!(nextYear < march));
    QVERIFY(march == (LocalDay{2024, 3, 5}));
}

// Q_OBJECT in a .cpp file needs the moc output included below it.
QTEST_GUILESS_MAIN(tst_LocalDay)
#include "tst_LocalDay.moc"
