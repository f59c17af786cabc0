/*
 * Tests the AI usage loader: the month bounds it computes for a date in a given time zone, and the
 * daily series it fills for every day of the month. One fetch against a scripted client checks the
 * request variables and cache policy. The same fetch checks how daily entries are read, with
 * repeats and out-of-month days dropped, plus the balance and a log line. The last test checks
 * that recent calls are capped at ten across groups.
 */
#include "Stores/AiUsage/AiUsageLoader.h"

#include "LogCapture.h"
#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

namespace AiUsageLoaderTests {

using TestSupport::runTask;

namespace {

const QString usageOp = QStringLiteral("FetchUserAiUsage");

// One successful call entry in which only the id varies.
QJsonObject call(qint64 id)
{
    return QJsonObject{{"__typename", "AICallEdge"}, {"id", id}, {"callId", "c"}, {"status", "success"},
                       {"duration", 10}, {"errorMsg", ""}, {"aiModelName", "m"}, {"credits", 0.5},
                       {"callType", "agent_call"}, {"createdAt", 1700000000000.0}};
}

// Builds a usage answer from the given daily entries and call groups; calls get consecutive ids
// from 1, so sizes {7, 6} yield ids 1 to 13 over two groups.
QJsonObject usageAnswer(const QJsonArray &days, const QList<int> &groupSizes)
{
    QJsonArray groups;
    qint64 id = 1;
    for (const int size : groupSizes) {
        QJsonArray list;
        for (int i = 0; i < size; ++i)
            list.append(call(id++));
        groups.append(QJsonObject{{"__typename", "AICallSummary"}, {"startTime", "x"}, {"list", list}});
    }
    return QJsonObject{{"fetchUser", QJsonObject{
        {"__typename", "User"}, {"id", 7},
        {"creditBalance", QJsonObject{{"__typename", "CreditState"}, {"monthlyQuota", 500.0},
                                      {"monthlyUsed", 47.2}, {"bonusBalance", 50.0}}},
        {"aiCallsDaily", days}, {"aiCalls", groups}}}};
}

// One daily usage entry, keyed by its date string.
QJsonObject day(const QString &key, double credits, int calls)
{
    return QJsonObject{{"__typename", "AICallDailyUsage"}, {"date", key}, {"credits", credits}, {"calls", calls}};
}

} // namespace

class tst_AiUsageLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void monthBounds_data();
    void monthBounds();
    void dailySeriesFillsEveryDay_data();
    void dailySeriesFillsEveryDay();
    void fetchSendsTheBoundsAndReadsTheAnswer();
    void recentCallsStopAtTen();
};

void tst_AiUsageLoader::monthBounds_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("startTime");
    QTest::addColumn<QString>("endTime");

    const QTimeZone berlin("Europe/Berlin");
    // Berlin is UTC+2 in June, so the month starts at 22:00 UTC on May 31, and its last second is
    // 21:59:59 UTC on June 30.
    QTest::newRow("Berlin June") << QByteArray("Europe/Berlin")
                                 << QDateTime(QDate(2025, 6, 17), QTime(15, 0), berlin)
                                 << "2025-05-31T22:00:00Z" << "2025-06-30T21:59:59Z";
    // A date at the month's very first instant still falls in that month.
    QTest::newRow("Berlin June, its first instant") << QByteArray("Europe/Berlin")
                                                     << QDateTime(QDate(2025, 6, 1), QTime(0, 0), berlin)
                                                     << "2025-05-31T22:00:00Z" << "2025-06-30T21:59:59Z";
    // 23:00 UTC on June 30 is the month's last hour and still maps to June.
    QTest::newRow("UTC June") << QByteArray("UTC") << QDateTime(QDate(2025, 6, 30), QTime(23, 0), Qt::UTC)
                              << "2025-06-01T00:00:00Z" << "2025-06-30T23:59:59Z";
}

void tst_AiUsageLoader::monthBounds()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, date);
    QFETCH(QString, startTime);
    QFETCH(QString, endTime);
    const auto bounds = AiUsageLoader::monthBounds(date, QTimeZone(zone));
    QCOMPARE(AiUsageLoader::utcTimestamp(bounds.start), startTime);
    // The end bound is exclusive, so one second is subtracted to reach the month's last instant.
    QCOMPARE(AiUsageLoader::utcTimestamp(bounds.end.addSecs(-1)), endTime);
}

void tst_AiUsageLoader::dailySeriesFillsEveryDay_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("days");
    QTest::newRow("February 2024") << QDate(2024, 2, 1) << 29;
    QTest::newRow("February 2025") << QDate(2025, 2, 1) << 28;
    // March 2025 has a 23-hour day when Berlin moves to summer time, yet the series still holds
    // one entry per calendar day, each at local midnight.
    QTest::newRow("March 2025 across the clock change") << QDate(2025, 3, 1) << 31;
}

void tst_AiUsageLoader::dailySeriesFillsEveryDay()
{
    QFETCH(QDate, month);
    QFETCH(int, days);
    const QTimeZone berlin("Europe/Berlin");
    // No daily entries are passed, so every day must be filled in with zero calls.
    const auto series = AiUsageLoader::dailySeries({}, month.startOfDay(berlin), month.addMonths(1).startOfDay(berlin),
                                                   berlin);
    QCOMPARE(int(series.size()), days);
    for (int i = 0; i < days; ++i) {
        QCOMPARE(series[size_t(i)].date, month.addDays(i).startOfDay(berlin));
        QCOMPARE(series[size_t(i)].calls, 0);
    }
}

void tst_AiUsageLoader::fetchSendsTheBoundsAndReadsTheAnswer()
{
    ScriptedGraphQLClient client;
    client.answers[usageOp] = usageAnswer(
        {day("2025-06-03", 5, 2), day("2025-06-10", 1.5, 1), day("2025-06-03", 7, 9), day("2025-06", 1, 1),
         day("June 3", 1, 1), day("2025-07-01", 4, 4)},
        {});
    const QTimeZone berlin("Europe/Berlin");
    LogCapture log;

    const auto outcome = runTask(AiUsageLoader::fetch(client, 7, QDateTime(QDate(2025, 6, 17), QTime(15, 0), berlin),
                                                      berlin, FetchPolicy::Cached));
    QVERIFY(outcome.value);
    const AiUsageData &usage = *outcome.value;
    // The same Berlin June bounds go into both the daily filter and the time range, together with
    // the zone name, and login is sent as null.
    QCOMPARE(QJsonDocument(client.last(usageOp).variables()).toJson(QJsonDocument::Compact),
             QByteArray(R"({"dailyFilter":{"endTime":"2025-06-30T21:59:59Z","startTime":"2025-05-31T22:00:00Z",)"
                        R"("timezone":"Europe/Berlin"},"id":7,"login":null,"timeRange":{"endTime":"2025-06-30T21:59:59Z",)"
                        R"("startTime":"2025-05-31T22:00:00Z"}})"));
    // FetchPolicy::Cached maps to the CacheFirst cache policy.
    QCOMPARE(client.last(usageOp).policy, std::optional(CachePolicy::CacheFirst));
    // June has 30 days, and each day gets an entry whether or not the answer mentioned it.
    QCOMPARE(usage.daily.size(), size_t(30));
    QCOMPARE(usage.daily[2].credits, 5.0); // the first entry of a repeated day wins
    // Index 9 is June 10, which had one call.
    QCOMPARE(usage.daily[9].calls, 1);
    double total = 0;
    for (const auto &entry : usage.daily)
        total += entry.credits;
    QCOMPARE(total, 6.5); // the July entry is outside the month
    // rangeEnd is the exclusive end: midnight on July 1 in Berlin.
    QCOMPARE(usage.rangeEnd, QDate(2025, 7, 1).startOfDay(berlin));
    QCOMPARE(usage.balance, (AiCreditBalance{500, 47.2, 50}));
    QVERIFY(log.messages("AiUsageLoader").contains(QStringLiteral("AI usage loaded: 4 active days, 0 recent calls")));
}

void tst_AiUsageLoader::recentCallsStopAtTen()
{
    ScriptedGraphQLClient client;
    // Two groups of 7 and 6 calls hold 13 calls in total.
    client.answers[usageOp] = usageAnswer({}, {7, 6});
    const auto outcome = runTask(AiUsageLoader::fetch(client, 7, QDateTime::currentDateTime(), QTimeZone::utc(),
                                                      FetchPolicy::Refresh));
    QVERIFY(outcome.value);
    QList<qint64> ids;
    for (const auto &entry : outcome.value->recentCalls)
        ids.append(entry.id());
    // Only the first ten calls are kept, in order across the groups, so the list runs into the
    // second group and stops at id 10.
    QCOMPARE(ids, QList<qint64>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

} // namespace AiUsageLoaderTests

using AiUsageLoaderTests::tst_AiUsageLoader;

QTEST_GUILESS_MAIN(tst_AiUsageLoader)
#include "tst_AiUsageLoader.moc"
