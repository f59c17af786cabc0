/*
 * Tests the AI usage store, which holds one report period and a usage resource for it, and loads
 * through a scripted client with an injected clock and time zone. The cases check that the store
 * starts on the clock's month and loads that month only once. Setting the same period must change
 * nothing. A change of month must replace the resource and cancel the old request, and without an
 * account nothing may be sent.
 */
#include "Stores/AiUsage/AiUsageStore.h"

#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace AiUsageStoreTests {

using TestSupport::runTask;

namespace {

const QString usageOp = QStringLiteral("FetchUserAiUsage");
const QTimeZone berlin("Europe/Berlin");

QJsonObject emptyMonth()
{
    return QJsonObject{{"fetchUser", QJsonObject{
        {"__typename", "User"}, {"id", 7},
        {"creditBalance", QJsonObject{{"__typename", "CreditState"}, {"monthlyQuota", 500.0},
                                      {"monthlyUsed", 0.0}, {"bonusBalance", 0.0}}},
        {"aiCallsDaily", QJsonArray()}, {"aiCalls", QJsonArray()}}}};
}

// A fixed clock on 17 June 2025 in Berlin, so the store starts on June 2025.
AiUsageStore::Clock june17() { return [] { return QDateTime(QDate(2025, 6, 17), QTime(15, 0), berlin); }; }

} // namespace

class tst_AiUsageStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnTheCurrentMonthAndLoadsItOnce();
    void samePeriodNeitherReplacesNorReloads();
    void anotherMonthGetsANewResource();
    void withoutAccountStaysEmptyUnsent();
};

void tst_AiUsageStore::startsOnTheCurrentMonthAndLoadsItOnce()
{
    ScriptedGraphQLClient client;
    client.answers[usageOp] = emptyMonth();
    AiUsageStore store(client, 7, june17(), berlin);
    QCOMPARE(store.period(), ReportPeriod::month(2025, 6));
    // Constructing the store sends nothing; the first request waits for load().
    QCOMPARE(client.count(usageOp), 0);

    runTask(store.load());
    QCOMPARE(client.count(usageOp), 1);
    QCOMPARE(client.last(usageOp).policy, std::optional(CachePolicy::CacheFirst));
    QCOMPARE(store.resource().state().value()->daily.size(), size_t(30));
    // A second load of the same month reuses the loaded resource and sends no request.
    runTask(store.load());
    QCOMPARE(client.count(usageOp), 1);
}

void tst_AiUsageStore::samePeriodNeitherReplacesNorReloads()
{
    ScriptedGraphQLClient client;
    client.answers[usageOp] = emptyMonth();
    AiUsageStore store(client, 7, june17(), berlin);
    runTask(store.load());
    QSignalSpy periods(&store, &AiUsageStore::periodChanged);
    QSignalSpy resources(&store, &AiUsageStore::resourceChanged);
    auto *before = &store.resource();

    // Setting the period the store already has emits neither signal and keeps the same resource
    // object.
    store.setPeriod(ReportPeriod::month(2025, 6));
    runTask(store.load());
    QCOMPARE(periods.count(), 0);
    QCOMPARE(resources.count(), 0);
    QCOMPARE(&store.resource(), before);
    QCOMPARE(client.count(usageOp), 1);
}

void tst_AiUsageStore::anotherMonthGetsANewResource()
{
    ScriptedGraphQLClient client;
    client.answers[usageOp] = emptyMonth();
    // held keeps the answer back until it is released, so the June request is still in flight when
    // the period changes.
    client.held.insert(usageOp);
    AiUsageStore store(client, 7, june17(), berlin);
    auto june = TestSupport::startTask(store.load());
    // The QPointer turns null once the June resource is destroyed.
    QPointer<AiUsageStore::Usage> juneResource(&store.resource());

    store.setPeriod(ReportPeriod::month(2025, 2));
    auto february = TestSupport::startTask(store.load());
    // The left month's request is cancelled with its resource, which then goes.
    QTRY_VERIFY(june->finished);
    QTRY_VERIFY(!juneResource);
    QVERIFY(store.resource().state().isLoading());
    // February starts at local midnight on Feb 1 in Berlin, which is UTC+1 in winter: 23:00 UTC on
    // January 31.
    QCOMPARE(client.last(usageOp).variables().value("timeRange").toObject().value("startTime").toString(),
             QStringLiteral("2025-01-31T23:00:00Z"));
    client.release(client.last(usageOp));
    QTRY_VERIFY(february->finished);
    // February 2025 has 28 days.
    QCOMPARE(store.resource().state().value()->daily.size(), size_t(28));
}

void tst_AiUsageStore::withoutAccountStaysEmptyUnsent()
{
    ScriptedGraphQLClient client;
    // std::nullopt as the account id.
    AiUsageStore store(client, std::nullopt, june17(), berlin);
    runTask(store.load());
    QVERIFY(store.resource().state().isEmpty());
    QCOMPARE(client.count(usageOp), 0);
}

} // namespace AiUsageStoreTests

using AiUsageStoreTests::tst_AiUsageStore;

QTEST_GUILESS_MAIN(tst_AiUsageStore)
#include "tst_AiUsageStore.moc"
