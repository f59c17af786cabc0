/*
 * Checks parseInternetDate. Text with a time and a zone (Z or a numeric offset, with or without a
 * fraction of a second) gives that instant in UTC. Text without a zone, a bare day, empty text or
 * plain words give no value.
 */
#include "Stores/InternetDate.h"

#include <QTest>

class tst_InternetDate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesOnlyDateTimesWithAZone_data();
    void parsesOnlyDateTimesWithAZone();
};

void tst_InternetDate::parsesOnlyDateTimesWithAZone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected"); // invalid: none
    const QDateTime moment(QDate(2026, 12, 13), QTime(16, 4, 12), Qt::UTC);
    QTest::newRow("UTC") << QStringLiteral("2026-12-13T16:04:12Z") << moment;
    QTest::newRow("fraction") << QStringLiteral("2026-12-13T16:04:12.250Z") << moment.addMSecs(250);
    // 17:04:12 at +01:00 is 16:04:12 UTC, the same instant as the first row.
    QTest::newRow("offset") << QStringLiteral("2026-12-13T17:04:12+01:00") << moment;
    // Without a zone the moment is unknown.
    QTest::newRow("no zone") << QStringLiteral("2026-12-13T16:04:12") << QDateTime();
    QTest::newRow("day only") << QStringLiteral("2026-12-13") << QDateTime();
    QTest::newRow("empty") << QString() << QDateTime();
    QTest::newRow("text") << QStringLiteral("yesterday") << QDateTime();
}

void tst_InternetDate::parsesOnlyDateTimesWithAZone()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const std::optional<QDateTime> parsed = parseInternetDate(text);
    // An invalid expected QDateTime marks the rows that must give no value.
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed) {
        QCOMPARE(*parsed, expected);
        // Even an offset input must come back converted to UTC.
        QCOMPARE(parsed->timeSpec(), Qt::UTC);
    }
}

QTEST_MAIN(tst_InternetDate)
#include "tst_InternetDate.moc"
