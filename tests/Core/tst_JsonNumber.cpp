/*
 * Tests the conversions of service numbers from double to integer types, and addSaturated.
 * integerChecked truncates toward zero and gives no value when the result falls outside the target
 * type, or when the input is infinite or NaN. integerClamped pins such inputs to the nearest limit
 * instead, with NaN giving 0. checkedText renders each checked result as text so that one table
 * can hold the expected texts for qint64, qint32 and quint32 side by side.
 */
#include "Core/JsonNumber.h"
#include "Core/Narrowing.h"

#include <QTest>

#include <limits>

// The conversions of service numbers to integers, and the saturating sum of counts.
class tst_JsonNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checked_data();
    void checked();
    void clamped_data();
    void clamped();
    void sumSaturates_data();
    void sumSaturates();
};

namespace {

// 2^63 is exactly representable as a double while qint64's maximum, 2^63 − 1, is not, so this is
// the first double past the signed 64-bit range.
constexpr double twoTo63 = 9223372036854775808.0;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr qint64 int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 int64Min = std::numeric_limits<qint64>::min();

// The result as text so that one table serves every target type ("none" for no value).
template<typename To>
QString checkedText(double number)
{
    // An empty optional is the sign that the number does not fit To.
    const std::optional<To> value = integerChecked<To>(number);
    return value ? QString::number(*value) : QStringLiteral("none");
}

} // namespace

void tst_JsonNumber::checked_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("asInt64");
    QTest::addColumn<QString>("asInt32");
    QTest::addColumn<QString>("asUInt32");
    QTest::newRow("zero") << 0.0 << "0" << "0" << "0";
    QTest::newRow("fraction dropped toward zero") << -2.9 << "-2" << "-2" << "none";
    // −0.5 truncates to 0 before any range check, so even the unsigned type accepts it.
    QTest::newRow("small negative fraction is zero") << -0.5 << "0" << "0" << "0";
    QTest::newRow("32-bit top") << 2147483647.0 << "2147483647" << "2147483647" << "2147483647";
    // 2^31 is one past qint32's top but fits quint32, whose range reaches 2^32 − 1.
    QTest::newRow("past 32-bit top") << 2147483648.0 << "2147483648" << "none" << "2147483648";
    QTest::newRow("32-bit bottom") << -2147483648.0 << "-2147483648" << "-2147483648" << "none";
    QTest::newRow("unsigned 32-bit past top") << 4294967296.0 << "4294967296" << "none" << "none";
    // The largest double below 2^63 converts; 2^63 itself does not fit.
    QTest::newRow("below 2^63") << std::nextafter(twoTo63, 0.0) << "9223372036854774784" << "none" << "none";
    QTest::newRow("2^63") << twoTo63 << "none" << "none" << "none";
    // −2^63 equals qint64's minimum exactly, so unlike +2^63 it converts.
    QTest::newRow("-2^63") << -twoTo63 << QString::number(int64Min) << "none" << "none";
    // −1e19 lies below −2^63 ≈ −9.22e18.
    QTest::newRow("below -2^63") << -1e19 << "none" << "none" << "none";
    QTest::newRow("1e300") << 1e300 << "none" << "none" << "none";
    QTest::newRow("infinity") << inf << "none" << "none" << "none";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "none" << "none" << "none";
}

void tst_JsonNumber::checked()
{
    QFETCH(double, number);
    QFETCH(QString, asInt64);
    QFETCH(QString, asInt32);
    QFETCH(QString, asUInt32);
    QCOMPARE(checkedText<qint64>(number), asInt64);
    QCOMPARE(checkedText<qint32>(number), asInt32);
    QCOMPARE(checkedText<quint32>(number), asUInt32);
}

void tst_JsonNumber::clamped_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("in range") << 1234.75 << qint64(1234);
    QTest::newRow("2^63") << twoTo63 << int64Max;
    QTest::newRow("1e300") << 1e300 << int64Max;
    QTest::newRow("infinity") << inf << int64Max;
    QTest::newRow("-1e19") << -1e19 << int64Min;
    QTest::newRow("minus infinity") << -inf << int64Min;
    // NaN has no nearer limit and clamps to 0.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
}

void tst_JsonNumber::clamped()
{
    QFETCH(double, number);
    QFETCH(qint64, expected);
    QCOMPARE(integerClamped<qint64>(number), expected);
}

void tst_JsonNumber::sumSaturates_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("plain") << qint64(40) << qint64(2) << qint64(42);
    QTest::newRow("up to the top") << int64Max - 1 << qint64(1) << int64Max;
    QTest::newRow("past the top") << int64Max - 1 << qint64(2) << int64Max;
    QTest::newRow("past the bottom") << int64Min + 1 << qint64(-2) << int64Min;
    // INT64_MAX + INT64_MIN = −1 exactly, since a sum of opposite signs cannot leave the range.
    QTest::newRow("opposite signs never saturate") << int64Max << int64Min << qint64(-1);
}

void tst_JsonNumber::sumSaturates()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, expected);
    QCOMPARE(addSaturated(a, b), expected);
    // Both orders are checked, so saturation must not depend on which operand comes first.
    QCOMPARE(addSaturated(b, a), expected);
}

QTEST_APPLESS_MAIN(tst_JsonNumber)
#include "tst_JsonNumber.moc"
