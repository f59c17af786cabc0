/*
 * Checks the chart items built from language usage entries. Bars keep the top eight entries by
 * count, each with a value text and a fraction of the largest count. The donut keeps five slices
 * and folds the rest into one "Other" slice. Entries come from JSON objects with one shared
 * percentage, and results are compared by their ids.
 */
#include "Stores/CodingAgent/CodingAgentLanguages.h"

#include <QJsonObject>
#include <QTest>

namespace CodingAgentLanguagesTests {

using namespace CodingAgentLanguages;

namespace {

// Every entry gets the same percentage, default 0.1; only the value text test depends on it.
QList<Language> languages(const QList<std::pair<const char *, qint64>> &counts, double percentage = 0.1)
{
    QList<Language> list;
    for (const auto &[name, count] : counts)
        list.append(Language(QJsonObject{{"language", name}, {"count", count}, {"percentage", percentage}}));
    return list;
}

QStringList ids(const QList<Bar> &bars)
{
    QStringList result;
    for (const Bar &bar : bars)
        result << bar.id;
    return result;
}

QStringList ids(const QList<Slice> &slices)
{
    QStringList result;
    for (const Slice &slice : slices)
        result << slice.id;
    return result;
}

} // namespace

class tst_CodingAgentLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void barsKeepEightByCount();
    void barValueText_data();
    void barValueText();
    void barFractions();
    void donutFoldsTheRest();
};

void tst_CodingAgentLanguages::barsKeepEightByCount()
{
    // Counts descending, with ties kept in input order: a comes before c, and of the two 1s, e
    // stays while i is dropped as the ninth.
    const auto nine = languages({{"a", 5}, {"b", 9}, {"c", 5}, {"d", 7}, {"e", 1}, {"f", 3}, {"g", 2}, {"h", 8}, {"i", 1}});
    QCOMPARE(ids(barItems(nine)), (QStringList{"b", "h", "d", "a", "c", "f", "g", "e"}));
    QVERIFY(barItems({}).isEmpty());
}

void tst_CodingAgentLanguages::barValueText_data()
{
    QTest::addColumn<double>("percentage");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");
    // A percentage of at most 1 is read as a fraction and scaled by 100, a larger one as a
    // percent, so 0.423 and 42.3 both show 42%.
    QTest::newRow("fraction") << 0.423 << qint64(7) << QString::fromUtf8("42% · 7");
    QTest::newRow("percent") << 42.3 << qint64(7) << QString::fromUtf8("42% · 7");
    QTest::newRow("exactly one") << 1.0 << qint64(7) << QString::fromUtf8("100% · 7");
    QTest::newRow("grouped count") << 42.0 << qint64(1234) << QString::fromUtf8("42% · 1,234");
}

void tst_CodingAgentLanguages::barValueText()
{
    QFETCH(double, percentage);
    QFETCH(qint64, count);
    QFETCH(QString, text);
    // The English locale fixes the digit grouping as 1,234.
    const QList<Bar> bars = barItems(languages({{"Swift", count}}, percentage), QLocale(QLocale::English));
    QCOMPARE(bars.size(), 1);
    QCOMPARE(bars[0].valueText, text);
}

// Each fraction is the count over the largest count, so 5/10 gives 0.5. All-zero counts give 0
// rather than dividing by zero.
void tst_CodingAgentLanguages::barFractions()
{
    const QList<Bar> bars = barItems(languages({{"a", 10}, {"b", 5}}));
    QCOMPARE(bars[0].fraction, 1.0);
    QCOMPARE(bars[1].fraction, 0.5);
    for (const Bar &bar : barItems(languages({{"a", 0}, {"b", 0}})))
        QCOMPARE(bar.fraction, 0.0);
}

// Six entries keep b through f, and a's count of 1 becomes "Other" with value 1. Five entries need
// no Other slice, and a rest that sums to zero adds none.
void tst_CodingAgentLanguages::donutFoldsTheRest()
{
    const auto six = languages({{"a", 1}, {"b", 6}, {"c", 5}, {"d", 4}, {"e", 3}, {"f", 2}});
    const QList<Slice> folded = slices(six);
    QCOMPARE(ids(folded), (QStringList{"b", "c", "d", "e", "f", "other"}));
    QCOMPARE(folded.last().value, 1.0);
    QCOMPARE(folded.last().label, "Other");
    QVERIFY(folded.last().isOther);

    QCOMPARE(ids(slices(languages({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}))).size(), 5);
    const auto zeroRest = languages({{"a", 9}, {"b", 8}, {"c", 7}, {"d", 6}, {"e", 5}, {"f", 0}, {"g", 0}});
    QCOMPARE(ids(slices(zeroRest)), (QStringList{"a", "b", "c", "d", "e"}));
    // Equal counts keep the service's order.
    QCOMPARE(ids(slices(languages({{"x", 2}, {"y", 2}, {"z", 2}}))), (QStringList{"x", "y", "z"}));
}

} // namespace CodingAgentLanguagesTests

using CodingAgentLanguagesTests::tst_CodingAgentLanguages;

QTEST_GUILESS_MAIN(tst_CodingAgentLanguages)
#include "tst_CodingAgentLanguages.moc"
