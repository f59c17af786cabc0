/*
 * Checks the DateTimeFormat helpers against fixed texts in US English, Japanese, Korean,
 * Simplified Chinese and Qt's C locale. Most cases pass a fixed reference moment, now, so the
 * choice to drop a year that matches now's year never depends on the real date. Each data row
 * names a kind by string, and fieldsNamed maps it to a Fields value. localeNamed turns the
 * language column into a QLocale. Separate tests cover a bare time of day, day ranges sharing
 * parts of their ends, a calendar day with no zone, moments carried in a time zone or a fixed
 * offset, and the C locale's fallback.
 */
#include "Core/DateTimeFormat.h"

#include <QTest>
#include <QTimeZone>

// A namespace of its own: the test compiles as one with others of its batch.
namespace DateTimeFormatTests {

using namespace DateTimeFormat;

// The date kinds the screens ask for, by a name the rows can hold.
Fields fieldsNamed(const QString &name)
{
    // Seven entries are library Kind constants; weekdayDateTime and abbreviatedMonthYear are built
    // here as Fields with their own month, weekday, year and time choices.
    static const QHash<QString, Fields> kinds = {
        {QStringLiteral("shortDate"), Kind::shortDate},
        {QStringLiteral("shortDateTime"), Kind::shortDateTime},
        {QStringLiteral("mediumDate"), Kind::mediumDate},
        {QStringLiteral("mediumDateTimeSeconds"), Kind::mediumDateTimeSeconds},
        {QStringLiteral("longDate"), Kind::longDate},
        {QStringLiteral("weekdayDate"), Kind::weekdayDate},
        {QStringLiteral("weekdayDateTime"), Fields {Month::full, true, Weekday::full, Year::always, Time::minutes}},
        {QStringLiteral("monthYear"), Kind::monthYear},
        {QStringLiteral("abbreviatedMonthYear"), Fields {Month::abbreviated, false, Weekday::none, Year::always, Time::none}},
    };
    // An unknown name yields a default-constructed Fields rather than failing, so a misspelt kind
    // in a row only shows up as a text mismatch.
    return kinds.value(name);
}

QLocale localeNamed(const QString &language)
{
    // "en" is pinned to United States English; any other code, such as "zh_CN", goes through
    // QLocale's name lookup.
    return language == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language);
}

// now is 16 Dec 2026, so morning and afternoon fall in the current year and lastYear in the one
// before; kinds that hide a current year show it only for lastYear.
const QDateTime now(QDate(2026, 12, 16), QTime(4, 0));
// morning is a Monday with 5 seconds, which the weekday and seconds kinds need; lastYear falls on
// a Sunday.
const QDateTime morning(QDate(2026, 12, 14), QTime(9, 40, 5));
const QDateTime lastYear(QDate(2025, 12, 14), QTime(9, 40, 5));
// 14:41 puts afternoon past noon, separating 12-hour texts ("2:41 PM") from 24-hour ones
// ("14:41").
const QDateTime afternoon(QDate(2026, 11, 30), QTime(14, 41));

} // namespace DateTimeFormatTests

using namespace DateTimeFormatTests;

class tst_DateTimeFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachKindInEachLanguage_data();
    void eachKindInEachLanguage();
    void timeOfDay_data();
    void timeOfDay();
    void dayRanges_data();
    void dayRanges();
    void aDayWithoutTime();
    void aZonedMomentIsWrittenInItsZone();
    void theCLocaleWritesEnglishOnATwentyFourHourClock();
};

// Expected texts are the locales' own orders as ICU's data gives them for these fields (and the
// English ones as the interface has always written them), not what the helper produced.
void tst_DateTimeFormat::eachKindInEachLanguage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    // texts must follow the order of languages below, en, ja, ko, zh_CN; each call adds four rows.
    const auto rows = [](const char *kind, const QDateTime &moment, const std::array<QString, 4> &texts) {
        const std::array<const char *, 4> languages = {"en", "ja", "ko", "zh_CN"};
        for (std::size_t i = 0; i < languages.size(); ++i) {
            // The ISO date in the row name keeps rows of one kind and language distinct, e.g.
            // "shortDate en 2025-12-14" against "shortDate en 2026-12-14".
            QTest::addRow("%s %s %s", kind, languages[i], qPrintable(moment.date().toString(Qt::ISODate)))
                << QString::fromLatin1(kind) << moment << QString::fromLatin1(languages[i]) << texts[i];
        }
    };
    rows("shortDate", morning, {u"Dec 14"_qs, u"12月14日"_qs, u"12월 14일"_qs, u"12月14日"_qs});
    rows("shortDate", lastYear, {u"Dec 14, 2025"_qs, u"2025年12月14日"_qs, u"2025년 12월 14일"_qs, u"2025年12月14日"_qs});
    // The clocks differ by locale: Chinese pads the hour to 09 while Japanese writes 9, and Korean
    // puts its morning marker before the time.
    rows("shortDateTime", morning, {u"Dec 14, 9:40 AM"_qs, u"12月14日 9:40"_qs, u"12월 14일 오전 9:40"_qs, u"12月14日 09:40"_qs});
    rows("shortDateTime", afternoon, {u"Nov 30, 2:41 PM"_qs, u"11月30日 14:41"_qs, u"11월 30일 오후 2:41"_qs, u"11月30日 14:41"_qs});
    rows("shortDateTime", lastYear,
         {u"Dec 14, 2025, 9:40 AM"_qs, u"2025年12月14日 9:40"_qs, u"2025년 12월 14일 오전 9:40"_qs, u"2025年12月14日 09:40"_qs});
    // mediumDate writes the year even though morning is in now's year, unlike shortDate above.
    rows("mediumDate", morning, {u"Dec 14, 2026"_qs, u"2026年12月14日"_qs, u"2026년 12월 14일"_qs, u"2026年12月14日"_qs});
    rows("mediumDateTimeSeconds", morning,
         {u"Dec 14, 2026, 9:40:05 AM"_qs, u"2026年12月14日 9:40:05"_qs, u"2026년 12월 14일 오전 9:40:05"_qs,
          u"2026年12月14日 09:40:05"_qs});
    rows("longDate", morning, {u"December 14, 2026"_qs, u"2026年12月14日"_qs, u"2026년 12월 14일"_qs, u"2026年12月14日"_qs});
    rows("weekdayDate", morning, {u"Monday, December 14"_qs, u"12月14日月曜日"_qs, u"12월 14일 월요일"_qs, u"12月14日星期一"_qs});
    rows("weekdayDate", lastYear,
         {u"Sunday, December 14, 2025"_qs, u"2025年12月14日日曜日"_qs, u"2025년 12월 14일 일요일"_qs, u"2025年12月14日星期日"_qs});
    // English joins a long date and a time with a comma, as a short one ("at" is ICU's own glue).
    rows("weekdayDateTime", morning,
         {u"Monday, December 14, 2026, 9:40 AM"_qs, u"2026年12月14日月曜日 9:40"_qs, u"2026년 12월 14일 월요일 오전 9:40"_qs,
          u"2026年12月14日星期一 09:40"_qs});
    rows("monthYear", afternoon, {u"November 2026"_qs, u"2026年11月"_qs, u"2026년 11월"_qs, u"2026年11月"_qs});
    rows("abbreviatedMonthYear", afternoon, {u"Nov 2026"_qs, u"2026年11月"_qs, u"2026년 11월"_qs, u"2026年11月"_qs});
}

void tst_DateTimeFormat::eachKindInEachLanguage()
{
    QFETCH(QString, kind);
    QFETCH(QDateTime, moment);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // Passing the fixed now keeps the year rule independent of the day the tests run.
    QCOMPARE(format(moment, fieldsNamed(kind), localeNamed(language), now), expected);
}

void tst_DateTimeFormat::timeOfDay_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("withSeconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en morning") << u"en"_qs << QTime(9, 40) << false << u"9:40 AM"_qs;
    QTest::newRow("en afternoon seconds") << u"en"_qs << QTime(14, 41, 7) << true << u"2:41:07 PM"_qs;
    QTest::newRow("ja morning") << u"ja"_qs << QTime(9, 40) << false << u"9:40"_qs;
    QTest::newRow("ja afternoon") << u"ja"_qs << QTime(16, 4) << false << u"16:04"_qs;
    QTest::newRow("ko morning") << u"ko"_qs << QTime(9, 26) << false << u"오전 9:26"_qs;
    QTest::newRow("ko afternoon seconds") << u"ko"_qs << QTime(14, 41, 7) << true << u"오후 2:41:07"_qs;
    QTest::newRow("zh morning") << u"zh_CN"_qs << QTime(9, 40) << false << u"09:40"_qs;
    QTest::newRow("zh afternoon") << u"zh_CN"_qs << QTime(16, 4) << false << u"16:04"_qs;
}

void tst_DateTimeFormat::timeOfDay()
{
    QFETCH(QString, language);
    QFETCH(QTime, time);
    QFETCH(bool, withSeconds);
    QFETCH(QString, expected);
    const QDateTime moment(QDate(2026, 12, 14), time);
    // Only the time matters here; the date is fixed and the withSeconds column picks between
    // Time::seconds and Time::minutes.
    QCOMPARE(formatTime(moment, withSeconds ? Time::seconds : Time::minutes, localeNamed(language)), expected);
}

// Ranges write what the two ends share once, in the locale's own way of joining them.
void tst_DateTimeFormat::dayRanges_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("expected");
    const QDate sameDay(2026, 3, 1);
    const QDate sameMonth(2026, 3, 31);
    const QDate nextMonth(2026, 4, 1);
    const QDate nextYear(2027, 1, 1);
    // Equal first and last days collapse to one date with no range separator.
    QTest::newRow("en one day") << u"en"_qs << sameDay << u"Mar 1, 2026"_qs;
    QTest::newRow("en one month") << u"en"_qs << sameMonth << u"Mar 1 – 31, 2026"_qs;
    // With different months, English repeats the month on the second end but still writes the
    // shared year once.
    QTest::newRow("en two months") << u"en"_qs << nextMonth << u"Mar 1 – Apr 1, 2026"_qs;
    QTest::newRow("en two years") << u"en"_qs << nextYear << u"Mar 1, 2026 – Jan 1, 2027"_qs;
    QTest::newRow("ja one day") << u"ja"_qs << sameDay << u"2026年3月1日"_qs;
    QTest::newRow("ja one month") << u"ja"_qs << sameMonth << u"2026年3月1日～31日"_qs;
    QTest::newRow("ja two years") << u"ja"_qs << nextYear << u"2026年3月1日～2027年1月1日"_qs;
    QTest::newRow("ko one month") << u"ko"_qs << sameMonth << u"2026년 3월 1일~31일"_qs;
    QTest::newRow("ko two months") << u"ko"_qs << nextMonth << u"2026년 3월 1일 ~ 4월 1일"_qs;
    QTest::newRow("zh one month") << u"zh_CN"_qs << sameMonth << u"2026年3月1日至31日"_qs;
    QTest::newRow("zh two months") << u"zh_CN"_qs << nextMonth << u"2026年3月1日至4月1日"_qs;
}

void tst_DateTimeFormat::dayRanges()
{
    QFETCH(QString, language);
    QFETCH(QDate, last);
    QFETCH(QString, expected);
    // Every range starts on 1 Mar 2026 with mediumDate fields, so the last column alone decides
    // which parts the ends share.
    QCOMPARE(formatDayRange(QDate(2026, 3, 1), last, Kind::mediumDate, localeNamed(language)), expected);
}

void tst_DateTimeFormat::aDayWithoutTime()
{
    // A calendar day has no zone: the 14th stays the 14th wherever the machine is, and asks for
    // no time even when the fields do.
    const QDate day(2026, 12, 14);
    // now is 16 Dec 2026, so the year is hidden; the time fields of shortDateTime are dropped for
    // a bare day.
    QCOMPARE(formatDay(day, Kind::shortDateTime, localeNamed(u"en"_qs), QDate(2026, 12, 16)), u"Dec 14"_qs);
    // With 2 Jan 2027 as now, the 2026 day is in another year and its year is written.
    QCOMPARE(formatDay(day, Kind::shortDate, localeNamed(u"ko"_qs), QDate(2027, 1, 2)), u"2026년 12월 14일"_qs);
    // Called without a reference day, monthYear still writes the year.
    QCOMPARE(formatDay(day, Kind::monthYear, localeNamed(u"zh_CN"_qs)), u"2026年12月"_qs);
}

void tst_DateTimeFormat::aZonedMomentIsWrittenInItsZone()
{
    // 23:30 UTC on the 31st is already New Year's Day in Tokyo: the day, the time and the year
    // rule all follow the zone the moment is given in.
    const QDateTime utc(QDate(2026, 12, 31), QTime(23, 30), Qt::UTC);
    // Tokyo is nine hours ahead of UTC, so 23:30 on 31 Dec becomes 08:30 on 1 Jan 2027.
    const QDateTime tokyo = utc.toTimeZone(QTimeZone("Asia/Tokyo"));
    // nowInDecember is still 2026 in UTC but 08:45 on 1 Jan 2027 in Tokyo; the expected "Jan 1,
    // 8:30 AM" has no year, so now is judged in the moment's zone.
    const QDateTime nowInDecember(QDate(2026, 12, 31), QTime(23, 45), Qt::UTC);
    QCOMPARE(format(tokyo, Kind::shortDateTime, localeNamed(u"en"_qs), nowInDecember), u"Jan 1, 8:30 AM"_qs);
    QCOMPARE(format(tokyo, Kind::mediumDate, localeNamed(u"ja"_qs), nowInDecember), u"2027年1月1日"_qs);
    // An offset of −5 hours turns 23:30 UTC into 18:30, written "6:30 PM".
    const QDateTime fixedOffset = utc.toOffsetFromUtc(-5 * 3600);
    QCOMPARE(formatTime(fixedOffset, Time::minutes, localeNamed(u"en"_qs)), u"6:30 PM"_qs);
}

void tst_DateTimeFormat::theCLocaleWritesEnglishOnATwentyFourHourClock()
{
    // As Qt's own C locale writes them ("Dec 14", "09:40"), not ICU's root ("M12 14").
    QCOMPARE(format(morning, Kind::shortDateTime, QLocale::c(), now), u"Dec 14, 09:40"_qs);
    // afternoon has no seconds, so the seconds field reads 00.
    QCOMPARE(formatTime(afternoon, Time::seconds, QLocale::c()), u"14:41:00"_qs);
}

QTEST_GUILESS_MAIN(tst_DateTimeFormat)
#include "tst_DateTimeFormat.moc"
