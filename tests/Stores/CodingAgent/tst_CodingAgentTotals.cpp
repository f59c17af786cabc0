/*
 * Tests for the CodingAgentTotals helpers: the text for cost, cost per day, efficiency, line
 * counts and compact counts, plus the token total and token segments computed from a
 * CodingAgentStats. The data-driven slots pair each input with the exact text expected.
 */
#include "Stores/CodingAgent/CodingAgentTotals.h"

#include <QTest>

namespace CodingAgentTotalsTests {

using namespace CodingAgentTotals;

namespace {

// Builds stats holding one daily cost per value, each with a fresh id and the current time.
CodingAgentStats withCosts(const QList<double> &costs)
{
    CodingAgentStats stats;
    for (double cost : costs)
        stats.dailyCosts.append(CodingAgentDailyCost{QUuid::createUuid(), QDateTime::currentDateTimeUtc(), cost});
    return stats;
}

} // namespace

class tst_CodingAgentTotals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cost_data();
    void cost();
    void costPerDay_data();
    void costPerDay();
    void efficiency_data();
    void efficiency();
    void linesAndTokens();
};

// Amounts above zero but under one cent show as <$0.01, zero shows as $0.00, and a negative amount
// keeps its minus after the dollar sign.
void tst_CodingAgentTotals::cost_data()
{
    QTest::addColumn<double>("dollars");
    QTest::addColumn<QString>("text");
    QTest::newRow("under a cent") << 0.004 << "<$0.01";
    QTest::newRow("zero") << 0.0 << "$0.00";
    QTest::newRow("12.5") << 12.5 << "$12.50";
    QTest::newRow("negative keeps its sign") << -3.0 << "$-3.00";
}

void tst_CodingAgentTotals::cost()
{
    QFETCH(double, dollars);
    QFETCH(QString, text);
    QCOMPARE(costText(dollars), text);
}

// The per-day text is the mean over the days sent: (1 + 2 + 6) / 3 gives $3.00. No days, or only
// zero costs, give no line.
void tst_CodingAgentTotals::costPerDay_data()
{
    QTest::addColumn<QList<double>>("costs");
    QTest::addColumn<QString>("text"); // empty: no line
    QTest::newRow("no days") << QList<double>{} << "";
    QTest::newRow("all zero") << QList<double>{0, 0} << "";
    // The mean is 0.003, under a cent.
    QTest::newRow("mean under a cent") << QList<double>{0.002, 0.004} << "<$0.01 a day on average";
    QTest::newRow("mean of the days sent") << QList<double>{1, 2, 6} << "$3.00 a day on average";
}

void tst_CodingAgentTotals::costPerDay()
{
    QFETCH(QList<double>, costs);
    QFETCH(QString, text);
    QCOMPARE(costPerDayText(withCosts(costs)).value_or(QString()), text);
}

// Scores up to 1 are read as fractions and multiplied by 100, while larger ones are shown as
// given: 0.5 shows 50.0% but 1.5 shows 1.5%.
void tst_CodingAgentTotals::efficiency_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.5") << 0.5 << "50.0%";
    QTest::newRow("1") << 1.0 << "100.0%";
    QTest::newRow("42.3") << 42.3 << "42.3%";
    QTest::newRow("1.5") << 1.5 << "1.5%";
    QTest::newRow("0") << 0.0 << "0.0%";
}

void tst_CodingAgentTotals::efficiency()
{
    QFETCH(double, score);
    QFETCH(QString, text);
    QCOMPARE(efficiencyText(score), text);
}

void tst_CodingAgentTotals::linesAndTokens()
{
    // Fixes the default locale to US English so the number text compares exactly.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(linesAddedText(1234), "+1.2K");
    QCOMPARE(linesRemovedText(56), QString(QChar(0x2212)) + "56");
    QCOMPARE(compactCount(999), "999");
    QCOMPARE(compactCount(1500), "1.5K");
    QCOMPARE(compactCount(2'000'000), "2.0M");

    // Input, output, cache read and cache creation sum to 1000 + 500 + 0 + 498500 = 500000.
    const QJsonObject detail{{"totalInputTokens", 1000.0}, {"totalOutputTokens", 500.0},
                             {"totalCacheReadTokens", 0.0}, {"totalCacheCreationTokens", 498500.0},
                             {"totalReasoningTokens", 400.0}};
    CodingAgentStats stats;
    stats.detail = CodingAgentStats::Detail(detail);
    QCOMPARE(totalTokens(stats), 500000.0); // reasoning is not added
    QStringList ids;
    QList<double> values;
    for (const TokenSegment &segment : tokenSegments(stats)) {
        ids << segment.id;
        values << segment.value;
    }
    // Segments come in this fixed order, with cache creation under the id cacheWrite.
    QCOMPARE(ids, (QStringList{"input", "cacheRead", "cacheWrite", "output"}));
    QCOMPARE(values, (QList<double>{1000, 0, 498500, 500})); // a zero segment stays listed
}

} // namespace CodingAgentTotalsTests

using CodingAgentTotalsTests::tst_CodingAgentTotals;

QTEST_GUILESS_MAIN(tst_CodingAgentTotals)
#include "tst_CodingAgentTotals.moc"
