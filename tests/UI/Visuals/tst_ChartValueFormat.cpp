/*
 * Checks how chart values become text for readouts and axes, how broken doubles become whole
 * numbers, how a daily series becomes a chart description, and how large a readout asks to be.
 * Formatting uses a fixed US English locale so the expected strings do not depend on the machine.
 * Each format kind has its own rules, and the axis form of a value is shorter than its readout
 * form.
 */
#include "UI/Charts/ChartReadout.h"
#include "UI/Charts/ChartValueFormat.h"
#include "UI/Charts/DailySeriesDescriptor.h"

#include <QTest>

#include <limits>

// Registered so the format kind can be a QTest column.
Q_DECLARE_METATYPE(ChartValueFormat)

class tst_ChartValueFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void format_data();
    void format();
    void axisLabel_data();
    void axisLabel();
    void brokenValuesStayReadable();
    void descriptor();
    void readoutSize();
};

void tst_ChartValueFormat::format_data()
{
    QTest::addColumn<ChartValueFormat>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("currency zero") << ChartValueFormat::currency << 0.0 << "$0.00";
    // Amounts above zero but under a cent show as "<$0.01" rather than rounding to zero.
    QTest::newRow("currency below a cent") << ChartValueFormat::currency << 0.004 << "<$0.01";
    QTest::newRow("currency a cent") << ChartValueFormat::currency << 0.01 << "$0.01";
    QTest::newRow("currency no grouping") << ChartValueFormat::currency << 1234.5 << "$1234.50";
    // No thousands separator, and a negative amount puts the minus after the dollar sign.
    QTest::newRow("currency negative") << ChartValueFormat::currency << -2.0 << "$-2.00";
    // Tokens are truncated, not rounded, so 999.9 shows 999; from a thousand they take one decimal
    // with K, then M.
    QTest::newRow("tokens truncated first") << ChartValueFormat::tokens << 999.9 << "999";
    QTest::newRow("tokens 1.5K") << ChartValueFormat::tokens << 1500.0 << "1.5K";
    QTest::newRow("tokens 2.5M") << ChartValueFormat::tokens << 2500000.0 << "2.5M";
    QTest::newRow("duration truncated") << ChartValueFormat::duration << 59.9 << "59s";
    // 3660 seconds is one hour and 60 seconds, shown as "1h 1m".
    QTest::newRow("duration 1h 1m") << ChartValueFormat::duration << 3660.0 << "1h 1m";
    // Counts are truncated and grouped with commas: 12345.9 becomes 12,345.
    QTest::newRow("count grouped") << ChartValueFormat::count << 12345.9 << "12,345";
    QTest::newRow("credits whole") << ChartValueFormat::credits << 3.0 << "3";
    QTest::newRow("credits half") << ChartValueFormat::credits << 2.5 << "2.5";
    // Credits show up to two decimals without trailing zeros: 3 shows "3", 1.234 shows "1.23".
    QTest::newRow("credits two digits") << ChartValueFormat::credits << 1.234 << "1.23";
    QTest::newRow("credits grouped") << ChartValueFormat::credits << 12345.5 << "12,345.5";
}

void tst_ChartValueFormat::format()
{
    QFETCH(ChartValueFormat, kind);
    QFETCH(double, value);
    QTEST(ChartValues::format(kind, value, QLocale(QLocale::English, QLocale::UnitedStates)), "expected");
}

void tst_ChartValueFormat::axisLabel_data()
{
    QTest::addColumn<ChartValueFormat>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("currency zero") << ChartValueFormat::currency << 0.0 << "$0";
    // On the axis whole dollar amounts drop the cents, while fractions keep two digits.
    QTest::newRow("currency whole") << ChartValueFormat::currency << 25.0 << "$25";
    QTest::newRow("currency fraction") << ChartValueFormat::currency << 2.5 << "$2.50";
    QTest::newRow("currency below a cent") << ChartValueFormat::currency << 0.004 << "<$0.01";
    // 5400 seconds is an hour and a half, shown in hours with one decimal; 90 seconds shows only
    // its whole minute.
    QTest::newRow("duration hours") << ChartValueFormat::duration << 5400.0 << "1.5h";
    QTest::newRow("duration minutes") << ChartValueFormat::duration << 90.0 << "1m";
    QTest::newRow("count compact") << ChartValueFormat::count << 1500.0 << "1.5K";
    QTest::newRow("credits whole") << ChartValueFormat::credits << 2.0 << "2";
    // On the axis credits keep at most one decimal, so 0.25 shows "0.2".
    QTest::newRow("credits one digit") << ChartValueFormat::credits << 0.25 << "0.2";
}

void tst_ChartValueFormat::axisLabel()
{
    QFETCH(ChartValueFormat, kind);
    QFETCH(double, value);
    QTEST(ChartValues::axisLabel(kind, value, QLocale(QLocale::English, QLocale::UnitedStates)), "expected");
}

void tst_ChartValueFormat::brokenValuesStayReadable()
{
    // Conversion truncates toward zero (−1.9 gives −1), maps NaN to 0 and saturates out-of-range
    // values at the qint64 limits.
    QCOMPARE(ChartValues::wholeNumber(-1.9), -1);
    QCOMPARE(ChartValues::wholeNumber(std::numeric_limits<double>::quiet_NaN()), 0);
    QCOMPARE(ChartValues::wholeNumber(1e300), std::numeric_limits<qint64>::max());
    QCOMPARE(ChartValues::wholeNumber(-std::numeric_limits<double>::infinity()), std::numeric_limits<qint64>::min());
}

void tst_ChartValueFormat::descriptor()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    DailySeriesDescriptor empty {QStringLiteral("Daily Cost"), QStringLiteral("Cost"), {}, ChartValueFormat::currency};
    auto description = empty.makeChartDescriptor(english);
    QVERIFY(description.categories.isEmpty());
    QVERIFY(description.points.isEmpty());
    // With no points the upper bound is 1, so the axis still has a height.
    QCOMPARE(description.rangeUpper, 1.0);

    const QDateTime day(QDate(2025, 3, 5), QTime(0, 0));
    DailySeriesDescriptor small {QStringLiteral("Daily Cost"), QStringLiteral("Cost"), {{day, 0.4}}, ChartValueFormat::currency};
    // A largest value of 0.4 is lifted to the same floor of 1.
    QCOMPARE(small.makeChartDescriptor(english).rangeUpper, 1.0);

    DailySeriesDescriptor costs {QStringLiteral("Daily Cost"), QStringLiteral("Cost"),
                                 {{day, 250}, {day, 0.004}}, ChartValueFormat::currency};
    description = costs.makeChartDescriptor(english);
    // Above the floor the largest value, 250, is the upper bound; both points fall on one day and
    // each keeps its own category.
    QCOMPARE(description.rangeUpper, 250.0);
    QCOMPARE(description.categories, QStringList({"Mar 5", "Mar 5"}));
    QCOMPARE(description.points.at(0).spokenValue, "$250.00");
    // Spoken values use the full currency format, including its below-a-cent form.
    QCOMPARE(description.points.at(1).spokenValue, "<$0.01");
    QCOMPARE(description.seriesName, "Cost");
    QCOMPARE(description.categoryTitle, "Day");
}

void tst_ChartValueFormat::readoutSize()
{
    const ChartReadout titleOnly({QStringLiteral("Tue, Mar 4"), {}});
    const ChartReadout withRows({QStringLiteral("Tue, Mar 4"),
                                 {{QStringLiteral("Input"), QStringLiteral("1.2K"), VisualColors::amber()},
                                  {QStringLiteral("Total"), QStringLiteral("1.5K"), std::nullopt}}});
    QCOMPARE(titleOnly.sizeHint().width(), 140); // never narrower than 140 points
    QVERIFY(withRows.sizeHint().height() > titleOnly.sizeHint().height());
    const ChartReadout wide({QStringLiteral("x"), {{QString(60, QLatin1Char('w')), QStringLiteral("1"), std::nullopt}}});
    // A 60-character row label grows the width past the minimum.
    QVERIFY(wide.sizeHint().width() > 140);
}

QTEST_MAIN(tst_ChartValueFormat)
#include "tst_ChartValueFormat.moc"
