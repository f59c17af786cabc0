/*
 * Checks that parseInternetDate accepts a date-time only when it carries a zone, either Z or a
 * numeric offset, and returns it as UTC, and that dateFromEpochSeconds and
 * dateFromEpochMilliseconds round to the nearest millisecond and agree with each other. Each _data
 * function fills rows that its test function reads back by column name.
 */
#include "Stores/ServiceDates.h"

#include <QTest>

class tst_ServiceDates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesOnlyDateTimesWithAZone_data();
    void parsesOnlyDateTimesWithAZone();
    void epochCountsRoundToTheMillisecond_data();
    void epochCountsRoundToTheMillisecond();
};

void tst_ServiceDates::parsesOnlyDateTimesWithAZone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected"); // invalid: none
    const QDateTime moment(QDate(2026, 12, 13), QTime(16, 4, 12), Qt::UTC);
    QTest::newRow("UTC") << QStringLiteral("2026-12-13T16:04:12Z") << moment;
    QTest::newRow("fraction") << QStringLiteral("2026-12-13T16:04:12.250Z") << moment.addMSecs(250);
    // 17:04:12 at +01:00 is 16:04:12 UTC, so this row expects the same moment as the Z row.
    QTest::newRow("offset") << QStringLiteral("2026-12-13T17:04:12+01:00") << moment;
    // Without a zone the moment is unknown.
    QTest::newRow("no zone") << QStringLiteral("2026-12-13T16:04:12") << QDateTime();
    QTest::newRow("day only") << QStringLiteral("2026-12-13") << QDateTime();
    QTest::newRow("empty") << QString() << QDateTime();
    QTest::newRow("text") << QStringLiteral("yesterday") << QDateTime();
}

void tst_ServiceDates::parsesOnlyDateTimesWithAZone()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const std::optional<QDateTime> parsed = parseInternetDate(text);
    // An invalid expected value means the parse must give nullopt, and a valid one means it must
    // give a value.
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed) {
        QCOMPARE(*parsed, expected);
        // QDateTime equality compares instants, so the spec is checked on its own to prove the
        // result was converted to UTC and not just kept at its offset.
        QCOMPARE(parsed->timeSpec(), Qt::UTC);
    }
}

void tst_ServiceDates::epochCountsRoundToTheMillisecond_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<qint64>("milliseconds");
    QTest::newRow("epoch") << 0.0 << qint64(0);
    QTest::newRow("whole") << 1765641852.0 << qint64(1765641852000);
    QTest::newRow("fraction") << 1765641852.25 << qint64(1765641852250);
    // 1765641852.0006 s is 1765641852000.6 ms, which rounds to ...001; truncating would give
    // ...000 and fail this row.
    QTest::newRow("rounded up") << 1765641852.0006 << qint64(1765641852001);
    // Negative counts must come out exact too: -1.5 s is -1500 ms.
    QTest::newRow("before the epoch") << -1.5 << qint64(-1500);
}

void tst_ServiceDates::epochCountsRoundToTheMillisecond()
{
    QFETCH(double, seconds);
    QFETCH(qint64, milliseconds);
    const QDateTime fromSeconds = dateFromEpochSeconds(seconds);
    QCOMPARE(fromSeconds.toMSecsSinceEpoch(), milliseconds);
    QCOMPARE(fromSeconds.timeSpec(), Qt::UTC);
    // Feeding the millisecond count back in must give the same QDateTime, which ties the two
    // converters together.
    QCOMPARE(dateFromEpochMilliseconds(double(milliseconds)), fromSeconds);
}

QTEST_MAIN(tst_ServiceDates)
#include "tst_ServiceDates.moc"
