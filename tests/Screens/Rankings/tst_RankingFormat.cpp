/*
 * Checks RankingFormat's value texts, column sets and team inspector metrics, and RankCell's
 * medals and rank text. initTestCase fixes the default locale to US English so the expected group
 * separators and currency texts hold on any machine. The columnSets cases build a one-row board
 * and compare its column titles, using the namespace helpers teamRow and titles.
 */
#include "UI/RankCell.h"
#include "Screens/Rankings/RankingFormat.h"

#include <QFont>

#include <QTest>

Q_DECLARE_METATYPE(RankingMetric)

namespace {

// A team row for rank 4 with 1,234 members, as the expected "Rank=#4" and "Members=1,234" show.
// The value and cost vary per case.
RankingRow teamRow(double value, std::optional<double> cost)
{
    return RankingRow{9, 4, RankingRow::Team{1234}, "Night Owls", {}, false, false, value, cost};
}

// Gives the board's column titles in column order.
QStringList titles(const RankingBoard &board)
{
    QStringList result;
    for (RankingFormat::Column column : RankingFormat::columns(board))
        result << RankingFormat::columnTitle(board, column);
    return result;
}

} // namespace

class tst_RankingFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void formatRankingValue_data()
    {
        QTest::addColumn<RankingMetric>("metric");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // 12345.9 must show as "12,345": the fraction is truncated, not rounded up, and thousands
        // are grouped.
        QTest::newRow("commands grouped") << RankingMetric::commands << 12345.9 << "12,345";
        // 3725 seconds is 1 hour, 2 minutes and 5 seconds. The seconds are dropped.
        QTest::newRow("duration") << RankingMetric::duration << 3725.0 << "1h 2m";
        QTest::newRow("tokens compact") << RankingMetric::tokens << 1'340'000.0 << "1.3M";
        QTest::newRow("ai usage small") << RankingMetric::aiUsage << 999.0 << "999";
        // A positive cost under a cent shows as "<$0.01", while an exact zero keeps "$0.00".
        QTest::newRow("cost below a cent") << RankingMetric::cost << 0.004 << "<$0.01";
        QTest::newRow("cost zero") << RankingMetric::cost << 0.0 << "$0.00";
        QTest::newRow("cost") << RankingMetric::cost << 12.5 << "$12.50";
        // A non-finite value and one too large for a 64-bit integer both fall back to a dash
        // instead of a number.
        QTest::newRow("not finite") << RankingMetric::commands << qInf() << "—";
        QTest::newRow("past 64 bits") << RankingMetric::tokens << 1e19 << "—";
    }
    void formatRankingValue()
    {
        QFETCH(RankingMetric, metric);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(RankingFormat::formatRankingValue(metric, value), text);
    }

    void columnSets_data()
    {
        QTest::addColumn<RankingMetric>("metric");
        QTest::addColumn<bool>("teams");
        QTest::addColumn<QStringList>("titles");
        // Team boards add a Members column after the name. AI usage shows Tokens and Cost, while
        // every other metric shows a single value column.
        QTest::newRow("user commands") << RankingMetric::commands << false << QStringList{"Rank", "User", "Commands"};
        QTest::newRow("team tokens") << RankingMetric::tokens << true << QStringList{"Rank", "Team", "Members", "Tokens"};
        QTest::newRow("user ai usage") << RankingMetric::aiUsage << false << QStringList{"Rank", "User", "Tokens", "Cost"};
        QTest::newRow("team ai usage") << RankingMetric::aiUsage << true
                                       << QStringList{"Rank", "Team", "Members", "Tokens", "Cost"};
        QTest::newRow("user time") << RankingMetric::duration << false << QStringList{"Rank", "User", "Time"};
    }
    void columnSets()
    {
        QFETCH(RankingMetric, metric);
        QFETCH(bool, teams);
        QFETCH(QStringList, titles);
        // Whether the board counts as a team board is decided by the kind of its row, not by a
        // flag.
        RankingRow row = teams ? teamRow(1, {}) : RankingRow{1, 1, RankingRow::User{"a"}, "A", {}, false, false, 1, {}};
        QCOMPARE(::titles(RankingBoard{std::nullopt, metric, {row}}), titles);
    }

    void emptyBoardIsAUserBoard()
    {
        // With no rows to tell the kind, the board takes the user column set.
        QCOMPARE(titles(RankingBoard{std::nullopt, RankingMetric::cost, {}}), (QStringList{"Rank", "User", "Cost"}));
    }

    void medalsForTheFirstThree()
    {
        // Only ranks 1 to 3 get a medal colour, each with light and dark variants. Rank 0 and rank
        // 4 get none.
        QVERIFY(RankCell::medalColor(1).has_value());
        QCOMPARE(RankCell::medalColor(3)->light, QColor(0x9A5B24));
        QCOMPARE(RankCell::medalColor(2)->dark, QColor(0xB3B8C2));
        QCOMPARE(RankCell::medalColor(4), std::nullopt);
        QCOMPARE(RankCell::medalColor(0), std::nullopt);
    }

    void rankCell()
    {
        QCOMPARE(RankCell::accessibleText(3), QStringLiteral("Rank 3"));
        // Rank text uses the locale's grouping, as in the value formats.
        QCOMPARE(RankCell::rankText(1234), QStringLiteral("1,234"));
        const QFont font;
        // The first three places carry a medal before the number; the fourth does not.
        QVERIFY(RankCell::preferredWidth(3, font) > RankCell::preferredWidth(4, font));
    }

    void teamInspectorMetrics()
    {
        auto values = [](const std::vector<InspectorMetric> &metrics) {
            QStringList list;
            for (const InspectorMetric &metric : metrics)
                list << metric.label + "=" + metric.value;
            return list;
        };
        // A 0.004 cost gives the same "<$0.01" text as the value format.
        QCOMPARE(values(RankingFormat::teamMetrics(teamRow(0.004, {}), RankingMetric::cost)),
                 (QStringList{"Rank=#4", "Members=1,234", "Cost=<$0.01"}));
        // With no cost in the row, the AI usage metrics show the cost as "$0.00".
        QCOMPARE(values(RankingFormat::teamMetrics(teamRow(1'340'000, {}), RankingMetric::aiUsage)),
                 (QStringList{"Rank=#4", "Members=1,234", "Cost=$0.00"}));
        // 5400 seconds is exactly 1 hour 30 minutes.
        QCOMPARE(values(RankingFormat::teamMetrics(teamRow(5400, {}), RankingMetric::duration)),
                 (QStringList{"Rank=#4", "Members=1,234", "Time=1h 30m"}));
    }
};

QTEST_MAIN(tst_RankingFormat)
#include "tst_RankingFormat.moc"
