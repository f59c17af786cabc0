/*
 * Checks formatFileByteCount against a table of byte counts, all written in United States English.
 * The rows show that units step by 1000 rather than 1024. They show that zero is written as "0 KB"
 * while other counts below 1000 stay in bytes, and that a value which would round to 1,000 moves
 * up to the next unit. Trailing fractional zeros are dropped.
 */
#include "Core/ByteCountFormat.h"

#include <QTest>

class tst_ByteCountFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileStyle_data();
    void fileStyle();
};

void tst_ByteCountFormat::fileStyle_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero as a count") << qint64(0) << QStringLiteral("0 KB");
    QTest::newRow("one byte") << qint64(1) << QStringLiteral("1 byte");
    QTest::newRow("below a kilobyte") << qint64(999) << QStringLiteral("999 bytes");
    // 1536 / 1000 = 1.536, which kilobytes round to a whole 2 with no fraction shown.
    QTest::newRow("kilobytes without fraction") << qint64(1536) << QStringLiteral("2 KB");
    QTest::newRow("decimal kilobyte") << qint64(1000) << QStringLiteral("1 KB");
    // 999,999 bytes would read "1,000 KB" when rounded within kilobytes.
    QTest::newRow("rounds into the next unit") << qint64(999'999) << QStringLiteral("1 MB");
    // 48,234,496 / 1,000,000 = 48.23…, which is cut to one fractional digit.
    QTest::newRow("megabytes one digit") << qint64(48'234'496) << QStringLiteral("48.2 MB");
    QTest::newRow("trailing zero dropped") << qint64(5'000'000) << QStringLiteral("5 MB");
    // 1,234,567,890 / 10^9 = 1.2345…, which is cut to two fractional digits in gigabytes.
    QTest::newRow("gigabytes two digits") << qint64(1'234'567'890) << QStringLiteral("1.23 GB");
    QTest::newRow("terabytes") << qint64(2'500'000'000'000) << QStringLiteral("2.5 TB");
    // Once "%n bytes", with the count left unfilled.
    QTest::newRow("negative below a kilobyte") << qint64(-5) << QStringLiteral("0 bytes");
}

void tst_ByteCountFormat::fileStyle()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    // The locale is pinned so that digit grouping and unit words do not follow the machine running
    // the test.
    QCOMPARE(formatFileByteCount(bytes, QLocale(QLocale::English, QLocale::UnitedStates)), expected);
}

QTEST_GUILESS_MAIN(tst_ByteCountFormat)
#include "tst_ByteCountFormat.moc"
