#include "Stores/Timeline/OptionalNumber.h"

#include <QTest>

#include <limits>

namespace OptionalNumberTests {

class tst_OptionalNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The values next to the absence markers, zero and the extremes read back as they were
    // stored: absence takes no number that the service may send.
    void integersReadBackAsStored_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::newRow("zero") << qint64(0);
        QTest::newRow("negative") << qint64(-1);
        QTest::newRow("largest") << std::numeric_limits<qint64>::max();
        QTest::newRow("smallest held") << std::numeric_limits<qint64>::min() + 1;
    }

    void integersReadBackAsStored()
    {
        QFETCH(qint64, value);
        const OptionalNumber<qint64> number(value);
        QVERIFY(number.has_value());
        QCOMPARE(*number, value);
        QCOMPARE(number.value_or(7), value);
        QCOMPARE(std::optional<qint64>(number), std::optional(value));
        QVERIFY(number == value);
        QVERIFY(number == std::optional(value));
        QVERIFY(number != std::nullopt);
        QVERIFY(number != OptionalNumber<qint64>());
        QCOMPARE(OptionalNumber<qint64>(std::optional(value)), number);
    }

    void absentReadsAsNone()
    {
        const OptionalNumber<qint64> integer;
        const OptionalNumber<double> real;
        QVERIFY(!integer);
        QVERIFY(!real);
        QCOMPARE(integer, std::nullopt);
        QCOMPARE(std::optional<double>(real), std::nullopt);
        QCOMPARE(integer.value_or(3), qint64(3));
        QCOMPARE(real.value_or(0.5), 0.5);
        QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, integer.value());
        QVERIFY(integer != qint64(0)); // absent equals no number, not even zero
        // Absent doubles are held as NaN, which equals nothing: they still compare equal.
        QCOMPARE(real, OptionalNumber<double>(std::optional<double>()));
        QVERIFY(real != 0.0);

        OptionalNumber<double> cost(0.0);
        QVERIFY(cost.has_value());
        QVERIFY(cost != real);
        cost.reset();
        QCOMPARE(cost, real);
    }

    // The integer marker is refused, never taken for absence; a NaN is no number and reads as
    // absent, so an event holding one still equals its copy.
    void absenceMarkers()
    {
        QVERIFY(!OptionalNumber<qint64>::holds(std::numeric_limits<qint64>::min()));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)OptionalNumber<qint64>(std::numeric_limits<qint64>::min()));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 (void)OptionalNumber<qint64>(std::optional(std::numeric_limits<qint64>::min())));

        const OptionalNumber<double> nan(std::numeric_limits<double>::quiet_NaN());
        QVERIFY(!nan);
        QCOMPARE(nan, OptionalNumber<double>());
        const OptionalNumber<double> infinite(std::numeric_limits<double>::infinity());
        QVERIFY(infinite.has_value());
        QCOMPARE(infinite, infinite);
    }
};

} // namespace OptionalNumberTests

using OptionalNumberTests::tst_OptionalNumber;

QTEST_GUILESS_MAIN(tst_OptionalNumber)
#include "tst_OptionalNumber.moc"
