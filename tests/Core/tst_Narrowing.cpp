#include "Core/Narrowing.h"

#include <QTest>

#include <cstdint>
#include <limits>

namespace NarrowingTests {

constexpr int largest = std::numeric_limits<int>::max();

// A count from the service passes through countShown on its way to a text's "%n": a number
// past 32 bits once wrapped ("0 characters" for 2^32) and a negative one left "%n" unfilled.
class tst_Narrowing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countShownHoldsWithinRange_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("shown");
        QTest::newRow("zero") << qint64(0) << 0;
        QTest::newRow("ordinary") << qint64(42) << 42;
        QTest::newRow("largest int") << qint64(largest) << largest;
        QTest::newRow("one past the largest int") << qint64(largest) + 1 << largest;
        QTest::newRow("2^32") << qint64(4294967296) << largest;
        QTest::newRow("2^32 + 5") << qint64(4294967301) << largest;
        QTest::newRow("largest 64-bit") << std::numeric_limits<qint64>::max() << largest;
        QTest::newRow("minus one") << qint64(-1) << 0;
        QTest::newRow("lowest 64-bit") << std::numeric_limits<qint64>::min() << 0;
    }
    void countShownHoldsWithinRange()
    {
        QFETCH(qint64, count);
        QFETCH(int, shown);
        QCOMPARE(countShown(count), shown);
        // The text Qt makes of it has its number filled in.
        const QString text = QCoreApplication::translate("tst_Narrowing", "%n items", nullptr, countShown(count));
        QCOMPARE(text, QStringLiteral("%1 items").arg(shown));
    }

    void countShownTakesEveryIntegerType()
    {
        QCOMPARE(countShown(std::numeric_limits<std::uint64_t>::max()), largest);
        QCOMPARE(countShown(std::uint32_t(3'000'000'000u)), largest);
        QCOMPARE(countShown(std::int8_t(-3)), 0);
        QCOMPARE(countShown(qsizetype(7)), 7);
        static_assert(countShown(std::uint16_t(65535)) == 65535);
    }
};

} // namespace NarrowingTests

using NarrowingTests::tst_Narrowing;

QTEST_GUILESS_MAIN(tst_Narrowing)
#include "tst_Narrowing.moc"
