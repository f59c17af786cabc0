/*
 * Checks the helpers that format request variables for activity queries: UTC timestamp text,
 * zero-padded day keys, trimmed search text, the bounds of a usage month and the start of a
 * prompts window. The window test reads its result through the timestamp formatter, so both
 * helpers must agree for it to pass. Time-zone rows cover a local date that differs from the UTC
 * date, daylight-saving changes and leap years.
 */
#include "API/ActivityVariables.h"

#include <QTest>

using namespace OrvellaAPI::ActivityVariables;

// QTest columns hold their values in QVariant, so std::optional<QString> needs a registered
// metatype to serve as a column type.
Q_DECLARE_METATYPE(std::optional<QString>)

class tst_ActivityVariables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void internetDateTimeDropsFractionAndZone();
    void dayKeyPadsEveryField();
    void trimmedSearchText_data();
    void trimmedSearchText();
    void aiUsageMonth_data();
    void aiUsageMonth();
    void promptsWindowStartCountsCalendarDays_data();
    void promptsWindowStartCountsCalendarDays();
};

void tst_ActivityVariables::internetDateTimeDropsFractionAndZone()
{
    // Berlin is at UTC+1 in December, so 17:04:12.318 becomes 16:04:12Z, with the 318 ms dropped
    // and the zone written as Z.
    const QDateTime berlin(QDate(2026, 12, 13), QTime(17, 4, 12, 318), QTimeZone("Europe/Berlin"));
    QCOMPARE(internetDateTime(berlin), QStringLiteral("2026-12-13T16:04:12Z"));
}

void tst_ActivityVariables::dayKeyPadsEveryField()
{
    QCOMPARE(dayKey(QDate(2026, 12, 7)), QStringLiteral("2026-12-07"));
    // A three-digit year is padded to four digits, just as month and day are padded to two.
    QCOMPARE(dayKey(QDate(987, 3, 4)), QStringLiteral("0987-03-04"));
}

void tst_ActivityVariables::trimmedSearchText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QString>>("expected");

    // Only the ends are trimmed; the double space inside stays.
    QTest::newRow("blanks and a line break around") << QStringLiteral("  fix  crash\n") << std::optional<QString>(QStringLiteral("fix  crash"));
    // Text that is blank after trimming yields an empty optional, as an empty string does.
    QTest::newRow("only blanks and line breaks") << QStringLiteral(" \n\t \r\n") << std::optional<QString>();
    QTest::newRow("empty") << QString() << std::optional<QString>();
    QTest::newRow("nothing to trim") << QStringLiteral("timeline") << std::optional<QString>(QStringLiteral("timeline"));
}

void tst_ActivityVariables::trimmedSearchText()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QString>, expected);

    QCOMPARE(OrvellaAPI::ActivityVariables::trimmedSearchText(text), expected);
}

void tst_ActivityVariables::aiUsageMonth_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("startTime");
    QTest::addColumn<QString>("endTime");

    // Parses ISO text with a Z suffix into a UTC QDateTime for the rows.
    const auto utc = [](const char *text) { return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate); };
    // At UTC+1, 1 December 00:00 local is 30 November 23:00Z and 31 December 23:59:59 local is
    // 22:59:59Z, so the end is the last whole second of the month.
    QTest::newRow("December in Berlin") << utc("2026-12-14T09:30:00Z") << QByteArray("Europe/Berlin")
                                        << QStringLiteral("2026-11-30T23:00:00Z") << QStringLiteral("2026-12-31T22:59:59Z");
    // Still 30 November in UTC, but already 1 December where the user is.
    QTest::newRow("first local hour of the month") << utc("2026-11-30T23:30:00Z") << QByteArray("Europe/Berlin")
                                                   << QStringLiteral("2026-11-30T23:00:00Z") << QStringLiteral("2026-12-31T22:59:59Z");
    // 2028 is a leap year, so February ends on the 29th.
    QTest::newRow("leap February in UTC") << utc("2028-02-10T00:00:00Z") << QByteArray("UTC")
                                          << QStringLiteral("2028-02-01T00:00:00Z") << QStringLiteral("2028-02-29T23:59:59Z");
    // The month starts in winter time and the next one in summer time.
    QTest::newRow("March across daylight saving") << utc("2026-03-15T20:00:00Z") << QByteArray("America/Los_Angeles")
                                                  << QStringLiteral("2026-03-01T08:00:00Z") << QStringLiteral("2026-04-01T06:59:59Z");
}

void tst_ActivityVariables::aiUsageMonth()
{
    QFETCH(QDateTime, moment);
    QFETCH(QByteArray, zone);
    QFETCH(QString, startTime);
    QFETCH(QString, endTime);

    // The month is found in the given zone, which the row before the leap one shows: there the UTC
    // date is still November, yet December's range is expected.
    const MonthRange range = OrvellaAPI::ActivityVariables::aiUsageMonth(moment, QTimeZone(zone));
    QCOMPARE(range.startTime, startTime);
    QCOMPARE(range.endTime, endTime);
}

void tst_ActivityVariables::promptsWindowStartCountsCalendarDays_data()
{
    QTest::addColumn<QDateTime>("windowEnd");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("expected");

    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone losAngeles("America/Los_Angeles");
    // 10:30 CET is 09:30Z; thirty calendar days earlier is 14 November 10:30 CET, also 09:30Z,
    // since no offset change lies in between.
    QTest::newRow("30 days in Berlin") << QDateTime(QDate(2026, 12, 14), QTime(10, 30), berlin) << 30
                                       << QStringLiteral("2026-11-14T09:30:00Z");
    // A week back over the spring change keeps the wall-clock time, so it is 167 hours.
    QTest::newRow("7 days over daylight saving") << QDateTime(QDate(2026, 3, 10), QTime(12, 0), losAngeles) << 7
                                                 << QStringLiteral("2026-03-03T20:00:00Z");
    // 1 March 2027 to 1 March 2028 is 366 days because of 29 February 2028, so going back 365 days
    // lands on 2 March 2027.
    QTest::newRow("a year back over a leap day") << QDateTime(QDate(2028, 3, 1), QTime(0, 0), QTimeZone::utc()) << 365
                                                 << QStringLiteral("2027-03-02T00:00:00Z");
}

void tst_ActivityVariables::promptsWindowStartCountsCalendarDays()
{
    QFETCH(QDateTime, windowEnd);
    QFETCH(int, days);
    QFETCH(QString, expected);

    QCOMPARE(internetDateTime(promptsWindowStart(windowEnd, days)), expected);
}

QTEST_GUILESS_MAIN(tst_ActivityVariables)
#include "tst_ActivityVariables.moc"
