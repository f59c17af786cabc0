/*
 * Checks the query variables and request flow of ReportsStore, OverviewStore and
 * CodingActivityStore against a recording GraphQL client. ReportsStore::query is checked without a
 * client: it turns a week or month period and a time zone into a date range, a report filter and
 * an activity "since" instant. The store tests run one load and check the operation names and
 * filter times, with clocks fixed by an injected lambda.
 */
#include "../Rankings/RecordingGraphQLClient.h"
#include "TaskRunner.h"

#include "Stores/Overview/OverviewStore.h"
#include "Stores/Reports/ReportsStore.h"

#include <QTest>

// Lets ReportPeriod be a column in data-driven rows.
Q_DECLARE_METATYPE(ReportPeriod)

using TestSupport::runTask;

class tst_ActivityStores : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected dates for Europe/Berlin, which is UTC+1 in both December and February. ISO week 50
    // of 2026 runs from 2026-12-07 to 2026-12-13. Its local midnight start is 2026-12-06T23:00Z in
    // UTC, which is the "since" value.
    void reportQueries_data()
    {
        QTest::addColumn<ReportPeriod>("period");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("startDate");
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<QString>("since");
        QTest::newRow("week") << ReportPeriod::week(2026, 50) << "weekly" << "2026-12-07" << "2026-12-13"
                              << "2026-12-06T23:00:00Z";
        QTest::newRow("month") << ReportPeriod::month(2026, 2) << "monthly" << "2026-02-01" << "2026-02-28"
                               << "2026-01-31T23:00:00Z";
        // Week 53 of 2026 starts on 2026-12-28 and ends in the next year, on 2027-01-03.
        QTest::newRow("week across a year") << ReportPeriod::week(2026, 53) << "weekly" << "2026-12-28" << "2027-01-03"
                                            << "2026-12-27T23:00:00Z";
    }
    void reportQueries()
    {
        QFETCH(ReportPeriod, period);
        QFETCH(QString, type);
        QFETCH(QString, startDate);
        QFETCH(QString, endDate);
        QFETCH(QString, since);
        const QJsonObject variables = *ReportsStore::query(period, 1842, QTimeZone("Europe/Berlin")).variables();
        QCOMPARE(variables.value("id").toInt(), 1842);
        // The login key must be present with a null value, not left out.
        QVERIFY(variables.contains("login") && variables.value("login").isNull());
        QCOMPARE(variables.value("range").toObject(), (QJsonObject{{"startDate", startDate}, {"endDate", endDate}}));
        const QJsonObject filter = variables.value("reportFilter").toObject();
        // The filter repeats the period's own number and year, with "weekly" or "monthly" as its
        // type.
        QCOMPARE(filter, (QJsonObject{{"type", type}, {"number", period.number}, {"year", period.year}}));
        QCOMPARE(variables.value("activityFilter").toObject().value("since").toString(), since);
    }

    void reportsAreKeptPerPeriod()
    {
        RecordingGraphQLClient client;
        ReportsStore store(1842, client, ReportPeriod::week(2026, 50));
        auto &week = store.reports().current();
        // current() is the resource for the period the store was built with, and asking for that
        // period again returns the same object.
        QCOMPARE(&store.reports().resource(ReportPeriod::week(2026, 50)), &week);
        runTask(week.loadIfNeeded());
        QVERIFY(week.state().hasValue());
        QCOMPARE(client.requestNames(), QStringList{"FetchUserAggregatedRange"});

        // With no user id, the load fails with a fixed message, and the request count stays at 1
        // because no request was sent.
        ReportsStore signedOut(std::nullopt, client, ReportPeriod::month(2026, 12));
        runTask(signedOut.reports().current().loadIfNeeded());
        QCOMPARE(signedOut.reports().current().state().errorMessage(), QStringLiteral("No user information available."));
        QCOMPARE(client.requests.size(), 1);
    }

    void reportJsonThatDoesNotDecodeIsNothing()
    {
        // Missing input and unparsable text both give nothing, while valid JSON that is not an
        // object still decodes.
        QCOMPARE(decodeReportJson(std::nullopt), std::nullopt);
        QCOMPARE(decodeReportJson(QStringLiteral("{not json")), std::nullopt);
        QCOMPARE(decodeReportJson(QStringLiteral("[1,2]")), QJsonValue(QJsonArray{1, 2}));
    }

    void overviewAsksThreeQueriesForThirtyDays()
    {
        RecordingGraphQLClient client;
        // 2026-12-14 09:30 UTC; 30 days earlier is 2026-11-14 09:30 UTC, because November has 30
        // days.
        const QDateTime now(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC);
        OverviewStore store(1842, client, [now] { return now; });
        runTask(store.overview().loadIfNeeded());
        QVERIFY(store.overview().state().hasValue());
        QCOMPARE(client.requestNames(),
                 (QStringList{"FetchActivityOverview", "FetchActivityCodingAgents", "FetchActivityCodingActivity"}));
        // The overview query sends only the user id; the time filter is on the third query.
        QCOMPARE(*client.requests.at(0).variables, (QJsonObject{{"id", 1842}}));
        const QJsonObject filter = client.requests.at(2).variables->value("filter").toObject();
        QCOMPARE(filter.value("until").toString(), QStringLiteral("2026-12-14T09:30:00Z"));
        QCOMPARE(filter.value("since").toString(), QStringLiteral("2026-11-14T09:30:00Z"));
    }

    void codingActivityFollowsTheRange()
    {
        RecordingGraphQLClient client;
        const QDateTime now(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC);
        CodingActivityStore store(1842, client, [now] { return now; });
        // The range key starts at 30 days. After setKey(7), "since" is seven days before now:
        // 2026-12-07T09:30Z.
        QCOMPARE(store.ranges().key(), 30);
        store.ranges().setKey(7);
        runTask(store.ranges().current().loadIfNeeded());
        const QJsonObject filter = client.requests.first().variables->value("filter").toObject();
        QCOMPARE(filter.value("since").toString(), QStringLiteral("2026-12-07T09:30:00Z"));
    }
};

QTEST_GUILESS_MAIN(tst_ActivityStores)
#include "tst_ActivityStores.moc"
