/*
 * Checks the text formatters the UI uses for durations, counts, costs, hours, weekday names, home
 * paths, terminal names, country flags, dates and PNG export. Each pair of slots follows the
 * QtTest data-driven pattern: the _data slot declares columns and adds rows, and the test slot
 * fetches one row and compares the formatter's output with the expected column. The formatters are
 * free functions, so each row runs on its own with no shared state. Wherever a formatter takes a
 * locale or a reference time, the tests pass a fixed one, so results do not depend on the
 * machine's settings or clock.
 */
#include "UI/Formatters.h"

#include <QImage>
#include <QTest>

#include <limits>

class tst_Formatters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compactDuration_data();
    void compactDuration();
    void decimalHours_data();
    void decimalHours();
    void compactCount_data();
    void compactCount();
    void localizedCompact_data();
    void localizedCompact();
    void costUSD_data();
    void costUSD();
    void costCentsUSD_data();
    void costCentsUSD();
    void hourLabel_data();
    void hourLabel();
    void weekdayName_data();
    void weekdayName();
    void groupedIntegerAndPercent();
    void homePath_data();
    void homePath();
    void homeDirectory_data();
    void homeDirectory();
    void terminalName_data();
    void terminalName();
    void countryFlags();
    void isoDates_data();
    void isoDates();
    void dayDates_data();
    void dayDates();
    void relativeAndSkeletonDates();
    void pngData();
};

void tst_Formatters::compactDuration_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << "0s";
    QTest::newRow("59") << qint64(59) << "59s";
    // From 60 seconds on, only whole minutes show, so 3599 truncates to 59m instead of rounding up
    // to an hour.
    QTest::newRow("60") << qint64(60) << "1m";
    QTest::newRow("3599") << qint64(3599) << "59m";
    QTest::newRow("3600") << qint64(3600) << "1h";
    // Seconds are dropped once hours appear, so 3659 is 1h with its 59 seconds lost, and minutes
    // show only when they are non-zero.
    QTest::newRow("3659") << qint64(3659) << "1h";
    QTest::newRow("3660") << qint64(3660) << "1h 1m";
    QTest::newRow("7325") << qint64(7325) << "2h 2m";
    // Negative input keeps its sign in the seconds form.
    QTest::newRow("negative") << qint64(-5) << "-5s";
}

void tst_Formatters::compactDuration()
{
    QFETCH(qint64, seconds);
    QTEST(formatCompactDuration(seconds), "expected");
}

void tst_Formatters::decimalHours_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("59") << qint64(59) << "59s";
    QTest::newRow("60") << qint64(60) << "1m";
    QTest::newRow("3599") << qint64(3599) << "59m";
    // From an hour up, durations switch to hours with one decimal even when whole: 3600 is 1.0h
    // and 5400 is 1.5h.
    QTest::newRow("3600") << qint64(3600) << "1.0h";
    QTest::newRow("5400") << qint64(5400) << "1.5h";
    // There is no day unit, so a full day stays 24.0h.
    QTest::newRow("day") << qint64(86400) << "24.0h";
}

void tst_Formatters::decimalHours()
{
    QFETCH(qint64, seconds);
    QTEST(formatDurationDecimalHours(seconds), "expected");
}

void tst_Formatters::compactCount_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("999") << qint64(999) << "999";
    QTest::newRow("-999") << qint64(-999) << "-999";
    QTest::newRow("1000") << qint64(1000) << "1K";
    // One decimal is kept and a trailing .0 is dropped: 1049 is 1.049K, which rounds to 1.0K and
    // prints 1K, while 1050 rounds up to 1.1K.
    QTest::newRow("1049") << qint64(1049) << "1K";
    QTest::newRow("1050") << qint64(1050) << "1.1K";
    QTest::newRow("1500") << qint64(1500) << "1.5K";
    QTest::newRow("999949") << qint64(999949) << "999.9K";
    // Rounds to 1000.0K, so it moves up a unit instead of reading "1000K".
    QTest::newRow("999950") << qint64(999950) << "1M";
    QTest::newRow("999999") << qint64(999999) << "1M";
    QTest::newRow("1234567") << qint64(1234567) << "1.2M";
    QTest::newRow("2.5B") << qint64(2500000000) << "2.5B";
    // T is the largest unit, so a quadrillion reads 1000T.
    QTest::newRow("beyond T") << qint64(1000000000000000) << "1000T";
    QTest::newRow("-2500") << qint64(-2500) << "-2.5K";
    // The most negative qint64 still formats: about -9.22e18 divided by 1e12 is -9223372.04, which
    // rounds to -9223372.0 and prints -9223372T.
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << "-9223372T";
}

void tst_Formatters::compactCount()
{
    QFETCH(qint64, n);
    QTEST(formatCompactCount(n), "expected");
}

void tst_Formatters::localizedCompact_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("integer");
    QTest::addColumn<QString>("expected");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QTest::newRow("en 999") << english << 999.0 << true << "999";
    // Unlike formatCompactCount, the localized form keeps the decimal even when it is zero, so
    // 1000 is 1.0K.
    QTest::newRow("en 1000") << english << 1000.0 << true << "1.0K";
    QTest::newRow("en 1e6") << english << 1e6 << true << "1.0M";
    QTest::newRow("en -1500") << english << -1500.0 << true << "-1.5K";
    QTest::newRow("zh 9999") << chinese << 9999.0 << true << "9999";
    // Chinese locales use units of 10,000 (万) and 100,000,000 (亿) instead of thousands, so 9999
    // stays plain and 123456789, about 1.23 亿, prints 1.2亿.
    QTest::newRow("zh 10000") << chinese << 10000.0 << true << "1.0万";
    QTest::newRow("zh 123456789") << chinese << 123456789.0 << true << "1.2亿";
    QTest::newRow("zh Taiwan uses the same units") << QLocale(QLocale::Chinese, QLocale::Taiwan) << 20000.0 << true << "2.0万";
    // The double variant prints one decimal even below the first unit, while the integer variant
    // prints 999 bare.
    QTest::newRow("en double 12") << english << 12.0 << false << "12.0";
    QTest::newRow("en double 999.5") << english << 999.5 << false << "999.5";
    QTest::newRow("en double 1000") << english << 1000.0 << false << "1.0K";
    QTest::newRow("en double -2e6") << english << -2e6 << false << "-2.0M";
}

void tst_Formatters::localizedCompact()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(bool, integer);
    // The integer column picks the function, and the value stored as a double is truncated for the
    // integer variant.
    const QString text = integer ? formatLocalizedCompactInt(qint64(value), locale) : formatLocalizedCompactDouble(value, locale);
    QTEST(text, "expected");
}

void tst_Formatters::costUSD_data()
{
    QTest::addColumn<double>("dollars");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1") << 1.0 << "$1.00";
    // Precision grows as amounts shrink: two decimals from a dollar up, three from a cent up, and
    // four below that, so 0.00999 rounds to $0.0100.
    QTest::newRow("0.999") << 0.999 << "$0.999";
    QTest::newRow("0.01") << 0.01 << "$0.010";
    QTest::newRow("0.00999") << 0.00999 << "$0.0100";
    // Zero and negative amounts take the four-decimal form, and the minus sign follows the dollar
    // sign.
    QTest::newRow("0") << 0.0 << "$0.0000";
    QTest::newRow("-0.5") << -0.5 << "$-0.5000";
    // No grouping separators are used, and 12345.678 rounds to two decimals.
    QTest::newRow("no grouping") << 12345.678 << "$12345.68";
}

void tst_Formatters::costUSD()
{
    QFETCH(double, dollars);
    QTEST(formatCostUSD(dollars), "expected");
}

void tst_Formatters::costCentsUSD_data()
{
    QTest::addColumn<double>("dollars");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << "$0.00";
    // Positive amounts under a cent read as <$0.01 instead of rounding to zero, while zero itself
    // prints normally.
    QTest::newRow("below a cent") << 0.004 << "<$0.01";
    QTest::newRow("one cent") << 0.01 << "$0.01";
    QTest::newRow("no grouping") << 1234.5 << "$1234.50";
    // A small negative amount is not treated as under a cent and rounds to $-0.00.
    QTest::newRow("negative") << -0.004 << "$-0.00";
}

void tst_Formatters::costCentsUSD()
{
    QFETCH(double, dollars);
    QTEST(formatCostCentsUSD(dollars), "expected");
}

void tst_Formatters::hourLabel_data()
{
    QTest::addColumn<qint64>("hour");
    QTest::addColumn<QString>("expected");
    // Midnight and noon both read 12, and hours 0–11 are AM while 12 and later are PM.
    QTest::newRow("0") << qint64(0) << "12 AM";
    QTest::newRow("1") << qint64(1) << "1 AM";
    QTest::newRow("11") << qint64(11) << "11 AM";
    QTest::newRow("12") << qint64(12) << "12 PM";
    QTest::newRow("13") << qint64(13) << "1 PM";
    QTest::newRow("23") << qint64(23) << "11 PM";
    // 24 is not wrapped round to midnight; it reads 12 PM like noon.
    QTest::newRow("24") << qint64(24) << "12 PM";
}

void tst_Formatters::hourLabel()
{
    QFETCH(qint64, hour);
    QTEST(formatHourLabel(hour), "expected");
}

void tst_Formatters::weekdayName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Japanese") << "Tuesday" << "ja" << QString::fromUtf8("火曜日");
    // English day names match regardless of case and come back as the locale's full name.
    QTest::newRow("Korean, lower case") << "sunday" << "ko" << QString::fromUtf8("일요일");
    QTest::newRow("Chinese") << "Saturday" << "zh-Hans" << QString::fromUtf8("星期六");
    QTest::newRow("English") << "Monday" << "en" << "Monday";
    // Text that is not an English day name, including empty text, is returned unchanged.
    QTest::newRow("not a day") << "Someday" << "ja" << "Someday";
    QTest::newRow("empty") << "" << "ja" << "";
}

void tst_Formatters::weekdayName()
{
    QFETCH(QString, name);
    QFETCH(QString, locale);
    QTEST(localizedWeekdayName(name, QLocale(locale)), "expected");
}

void tst_Formatters::groupedIntegerAndPercent()
{
    QCOMPARE(formatGroupedInteger(12345, QLocale(QLocale::English, QLocale::UnitedStates)), "12,345");
    QCOMPARE(formatGroupedInteger(1234567, QLocale(QLocale::German, QLocale::Germany)), "1.234.567");
    // The argument is a fraction, so 0.25 becomes 25%.
    QCOMPARE(formatWholePercent(0.25, QLocale(QLocale::English, QLocale::UnitedStates)), "25%");
    QCOMPARE(formatWholePercent(0, QLocale(QLocale::English, QLocale::UnitedStates)), "0%");
}

void tst_Formatters::homePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("under Users") << "/Users/ann/code/x" << "~/code/x";
    // Both /Users/<name> and /home/<name> count as a home folder, and the home itself becomes ~
    // with or without a trailing slash.
    QTest::newRow("Users home") << "/Users/ann" << "~";
    QTest::newRow("home with slash") << "/home/bob/" << "~";
    // The rest of the path is copied as it is, duplicate slashes included.
    QTest::newRow("keeps double slash") << "/Users/ann/a//b" << "~/a//b";
    QTest::newRow("deep path") << "/home/bob/src/app/main.cpp" << "~/src/app/main.cpp";
    // A bare prefix without a user name is not a home, and this function does not abbreviate
    // /root.
    QTest::newRow("Users alone") << "/Users/" << "/Users/";
    QTest::newRow("elsewhere") << "/var/tmp" << "/var/tmp";
    QTest::newRow("root") << "/root/x" << "/root/x";
}

void tst_Formatters::homePath()
{
    QFETCH(QString, path);
    QTEST(abbreviateHomePath(path), "expected");
}

void tst_Formatters::homeDirectory_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("present");
    QTest::newRow("home with slash") << "/Users/ann/" << "~" << true;
    QTest::newRow("sub folder") << "/Users/ann/code/" << "~/code" << true;
    // Unlike abbreviateHomePath, the input is trimmed, a trailing slash is dropped from the
    // result, and /root counts as a home.
    QTest::newRow("linux home") << " /home/bob/src\n" << "~/src" << true;
    QTest::newRow("root") << "/root" << "~" << true;
    QTest::newRow("root sub") << "/root/x" << "~/x" << true;
    QTest::newRow("Users alone") << "/Users" << "/Users" << true;
    QTest::newRow("elsewhere") << "/opt/x" << "/opt/x" << true;
    // Text that is blank after trimming gives no value, and so does a missing path, as checked
    // below.
    QTest::newRow("blank") << "  \n" << QString() << false;
}

void tst_Formatters::homeDirectory()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QFETCH(bool, present);
    const std::optional<QString> result = abbreviateHomeDirectory(path);
    QCOMPARE(result.has_value(), present);
    if (present)
        QCOMPARE(*result, expected);
    QVERIFY(!abbreviateHomeDirectory(std::nullopt));
}

void tst_Formatters::terminalName_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("expected");
    QTest::newRow("upper case") << "ITERM2" << "iTerm";
    // Known identifiers map to fixed display names and are matched without regard to case.
    QTest::newRow("apple terminal") << "Apple_Terminal" << "Terminal";
    QTest::newRow("code") << "code" << "VS Code";
    // Unknown identifiers are capitalised with the first letter upper case and the rest lower
    // case, so MyTerm becomes Myterm.
    QTest::newRow("unknown") << "foo" << "Foo";
    QTest::newRow("unknown mixed case") << "MyTerm" << "Myterm";
    QTest::newRow("empty") << "" << "";
}

void tst_Formatters::terminalName()
{
    QFETCH(QString, identifier);
    QTEST(terminalDisplayName(identifier), "expected");
    // A missing identifier falls back to a generic name, while an empty one stays empty.
    QCOMPARE(terminalDisplayName(std::nullopt), "Terminal");
}

void tst_Formatters::countryFlags()
{
    const QString germany = QStringLiteral("🇩🇪");
    QCOMPARE(countryFlagEmoji(QStringLiteral("de")), germany);
    QCOMPARE(countryFlagEmoji(QString()), QString());
    // Each character is shifted by 127397, the distance from A to the Unicode regional indicator
    // A, with no check that it is a letter, so a digit maps to a code point that is not a flag.
    QCOMPARE(countryFlagEmoji(QStringLiteral("1")).toUcs4(), QList<uint>({uint('1') + 127397}));
    QCOMPARE(countryFlagForName(QStringLiteral("de")), germany);
    QCOMPARE(countryFlagForName(QStringLiteral(" DE ")), germany);
    // The lookup trims the input, ignores case and accepts either a country code or an English
    // country name.
    QCOMPARE(countryFlagForName(QStringLiteral("Germany")), germany);
    QCOMPARE(countryFlagForName(QStringLiteral("people's republic of china")), QStringLiteral("🇨🇳"));
    // Two letters are a code and are not looked up as a name.
    QCOMPARE(countryFlagForName(QStringLiteral("uk")), QStringLiteral("🇺🇰"));
    QVERIFY(!countryFlagForName(QStringLiteral("Atlantis")));
    // Digits and blank input give no flag here, unlike countryFlagEmoji, which converts any
    // character.
    QVERIFY(!countryFlagForName(QStringLiteral("12")));
    QVERIFY(!countryFlagForName(QStringLiteral("   ")));
    QVERIFY(!countryFlagForName(std::nullopt));
}

void tst_Formatters::isoDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime utc(QDate(2025, 3, 1), QTime(10, 0, 0), Qt::UTC);
    QTest::newRow("Z") << "2025-03-01T10:00:00Z" << utc;
    QTest::newRow("milliseconds") << "2025-03-01T10:00:00.250Z" << utc.addMSecs(250);
    // Fractions finer than milliseconds are truncated, so 123456 microseconds keeps 123 ms.
    QTest::newRow("microseconds") << "2025-03-01T10:00:00.123456Z" << utc.addMSecs(123);
    // The offset is applied, so 12:00 at +02:00 equals 10:00 UTC, because QDateTime compares
    // instants.
    QTest::newRow("offset") << "2025-03-01T12:00:00+02:00" << utc;
    QTest::newRow("offset with fraction") << "2025-03-01T05:00:00.5-05:00" << utc.addMSecs(500);
    QTest::newRow("bare date") << "2025-03-01" << QDateTime();
    // Both a time and a zone designator are required, so a bare date or a time without a zone
    // gives no value.
    QTest::newRow("no zone") << "2025-03-01T10:00:00" << QDateTime();
    // Out-of-range days are rejected instead of rolling into the next month.
    QTest::newRow("impossible day") << "2025-02-30T10:00:00Z" << QDateTime();
    QTest::newRow("garbage") << "yesterday" << QDateTime();
}

void tst_Formatters::isoDates()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const std::optional<QDateTime> parsed = parseISO8601Date(text);
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed)
        QCOMPARE(*parsed, expected);
}

void tst_Formatters::dayDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("short parts") << "2025-3-1" << QDate(2025, 3, 1);
    // Only the first ten characters are read, so a full timestamp yields its calendar day.
    QTest::newRow("timestamp uses ten characters") << "2025-03-01T10:00:00Z" << QDate(2025, 3, 1);
    // Three integer parts separated by hyphens are needed, and the parts may be unpadded.
    QTest::newRow("one integer") << "20250301" << QDate();
    QTest::newRow("two integers") << "2025-xx-01" << QDate();
    QTest::newRow("year and month") << "2025-03" << QDate();
    QTest::newRow("impossible day") << "2025-02-31" << QDate();
}

void tst_Formatters::dayDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const std::optional<QDateTime> parsed = parseDayDate(text);
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed)
        QCOMPARE(*parsed, expected.startOfDay());
}

void tst_Formatters::relativeAndSkeletonDates()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDateTime now(QDate(2025, 3, 10), QTime(12, 0));
    // Units are abbreviated, and the fixed now keeps the text independent of the clock.
    QCOMPARE(formatRelativeDate(now.addDays(-3), now, english), "3 days ago");
    QCOMPARE(formatRelativeDate(now.addSecs(2 * 3600), now, english), "in 2 hr.");
    // 90 seconds reads as 1 min., not 2.
    QCOMPARE(formatRelativeDate(now.addSecs(-90), now, english), "1 min. ago");
    // Only the German prefix is checked, leaving the unit wording to the locale data.
    QVERIFY(formatRelativeDate(now.addDays(-3), now, QLocale(QLocale::German, QLocale::Germany)).startsWith("vor 3"));
    const QDateTime tuesday(QDate(2025, 3, 4), QTime(9, 0));
    // The skeleton names the fields, and the English locale supplies the order and punctuation, as
    // the comma and the year's position show.
    QCOMPARE(formatDateSkeleton(tuesday, "MMMd", english), "Mar 4");
    QCOMPARE(formatDateSkeleton(tuesday, "EEEMMMd", english), "Tue, Mar 4");
    QCOMPARE(formatDateSkeleton(tuesday, "EEEyMMMd", english), "Tue, Mar 4, 2025");
}

void tst_Formatters::pngData()
{
    // A null image gives no data at all rather than an empty array.
    QVERIFY(!encodePNGData(QImage()));
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const std::optional<QByteArray> bytes = encodePNGData(image);
    QVERIFY(bytes);
    // The output starts with the PNG signature and decodes back to the same 3 by 2 size.
    QVERIFY(bytes->startsWith("\x89PNG"));
    QCOMPARE(QImage::fromData(*bytes, "PNG").size(), QSize(3, 2));
}

QTEST_GUILESS_MAIN(tst_Formatters)
#include "tst_Formatters.moc"
