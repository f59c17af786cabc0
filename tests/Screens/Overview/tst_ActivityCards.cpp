/*
 * Checks how the coding-activity card builds its daily duration chart from the per-day entries the
 * service sends. A helper loads the coding-activity fixture and swaps in a chosen list of day
 * entries, and another helper builds each entry. The data-driven test then builds the card and
 * reads the chart's stacks to check each day's summed total, including sums that pass the 64-bit
 * range.
 */
#include "Screens/Overview/ActivityCards.h"

#include "UI/Charts/DailyBarChart.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>
#include <memory>

namespace ActivityCardsTests {

namespace {

// The coding-activity answer of the fixtures with the day entries given.
CodingActivityData codingActivity(const QJsonArray &dailyDurations)
{
    // A missing fixture stops the whole run through qFatal rather than failing one row, since no
    // test here can run without it.
    QFile file(QStringLiteral(ORVELLA_GRAPHQL_FIXTURES "/FetchActivityCodingActivity.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The coding-activity fixture is missing");
    QJsonObject data = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("data")).toObject();
    QJsonObject user = data.value(QStringLiteral("fetchUser")).toObject();
    QJsonObject activity = user.value(QStringLiteral("activity")).toObject();
    QJsonObject stats = activity.value(QStringLiteral("rangeStats")).toObject();
    // QJsonObject::value returns a copy, so the new durations must be written back through every
    // enclosing level, from rangeStats up to data, or the answer keeps the fixture's own entries.
    stats.insert(QStringLiteral("dailyProjectDurations"), dailyDurations);
    activity.insert(QStringLiteral("rangeStats"), stats);
    user.insert(QStringLiteral("activity"), activity);
    data.insert(QStringLiteral("fetchUser"), user);
    return CodingActivityData(data);
}

// One day entry shaped like the service's, always for the same project, so entries that share a
// date add up to one day's total.
QJsonObject entry(const QString &date, double seconds)
{
    return QJsonObject{{QStringLiteral("__typename"), QStringLiteral("ActivityDailyProjectDuration")},
                       {QStringLiteral("date"), date},
                       {QStringLiteral("project"), QStringLiteral("orvella-desktop")},
                       {QStringLiteral("durationSeconds"), seconds}};
}

} // namespace

// The coding-activity card's daily chart, from durations the service sends.
class tst_ActivityCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A day's durations summed past 64 bits once wrapped round to a negative time (1,025
    // entries of 2^53 s); the sum is held at the largest time instead.
    void dailyCodingTimeHoldsAtTheEnds_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("expected");
        // 1,025 entries of 2^53 s sum to 1,025 × 2^53, which is more than 2^63 and so past
        // qint64's maximum; the negative row goes past its minimum in the same way.
        const double huge = 9007199254740992.0; // 2^53
        const double largest = double(std::numeric_limits<qint64>::max());
        QTest::newRow("ordinary day") << 3 << 3600.0 << 10800.0;
        QTest::newRow("sum past 64 bits") << 1025 << huge << largest;
        QTest::newRow("sum past 64 bits below zero") << 1025 << -huge << double(std::numeric_limits<qint64>::min());
    }
    void dailyCodingTimeHoldsAtTheEnds()
    {
        QFETCH(int, entries);
        QFETCH(double, seconds);
        QFETCH(double, expected);
        QJsonArray durations;
        for (int i = 0; i < entries; ++i)
            durations.append(entry(QStringLiteral("2026-11-14T00:00:00Z"), seconds));
        // A second, ordinary day follows the extreme one, so the check also covers that a clamped
        // first day leaves the next day's total at its own 60 s.
        durations.append(entry(QStringLiteral("2026-11-16T00:00:00Z"), 60));
        // The card is made without a parent, so the unique_ptr owns it and deletes the chart with
        // it.
        const auto card = std::unique_ptr<QWidget>(ActivityCards::codingActivityCard(codingActivity(durations), nullptr));
        const auto *chart = card->findChild<DailyDurationChart *>();
        QVERIFY(chart);
        const QList<DailyStack> &stacks = chart->model().stacks;
        // Two stacks even though the two dates are not adjacent, so a day with no entries gets no
        // stack of its own.
        QCOMPARE(stacks.size(), 2);
        QCOMPARE(stacks.at(0).total(), expected);
        QCOMPARE(stacks.at(1).total(), 60.0);
    }
};

} // namespace ActivityCardsTests

using ActivityCardsTests::tst_ActivityCards;

QTEST_MAIN(tst_ActivityCards)
#include "tst_ActivityCards.moc"
