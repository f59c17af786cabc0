/*
 * Integration tests that run CodingAgentStore against ServiceDouble on a loopback port through a
 * real NetworkService. init starts the double on a free port before each test, and makeStore
 * injects the user id and a fixed clock. The tests count recorded requests for each operation name
 * to check four things. Each day range loads once and is cached, refresh always refetches the
 * current range and the recent sessions, a missing user id stops all requests, and failed loads
 * and refreshes leave the expected state.
 */
#include "Stores/CodingAgent/CodingAgentStore.h"

#include "Services/NetworkService.h"
#include "Stores/StoreError.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QTest>

namespace CodingAgentStoreTests {

using TestSupport::runTask;
using TestSupport::startTask;

namespace {

constexpr qint64 userId = 1842;
const QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);
// Operation names the double records requests under.
const QString agents = QStringLiteral("FetchActivityCodingAgents");
const QString sessions = QStringLiteral("FetchMenuBarSessions");
// The message the store reports when it has no user id.
const QString signInAgain = QStringLiteral("No user information available. Please sign in again.");

// Number of daily token entries in a range's loaded stats, or -1 when the range holds no value, so
// an unloaded range gives a number no real count can match.
qsizetype dayCount(CodingAgentStore::Stats::Resource &resource)
{
    const CodingAgentStats *stats = resource.state().value();
    return stats ? stats->dailyTokens.size() : -1;
}

} // namespace

class tst_CodingAgentStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void eachRangeLoadsOnceAndIsKept();
    void refreshAsksForTheCurrentRangeAndTheSessions();
    void withoutUserNothingIsAsked_data();
    void withoutUserNothingIsAsked();
    void recentSessionsLoadUntilOneSucceeds();
    void nothingToShowIsEmpty();
    void failedRefreshKeepsTheValue();

private:
    std::unique_ptr<CodingAgentStore> makeStore(std::optional<qint64> id = userId);
    qsizetype requestCount(const QString &operation) const { return m_double->requests(operation).size(); }
    QJsonObject lastVariables(const QString &operation) const
    {
        // Reads the variables of the latest request for the operation; a request for it must
        // already have been sent.
        return m_double->requests(operation).last().json().value(QStringLiteral("variables")).toObject();
    }

    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_service;
};

void tst_CodingAgentStore::init()
{
    // Port 0 lets the system choose a free port; the network service gets a fixed token and the
    // double's URL.
    m_double = std::make_unique<ServiceDouble>();
    QVERIFY(m_double->listen(0));
    m_service = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
}

void tst_CodingAgentStore::cleanup()
{
    // Released in reverse order of creation.
    m_service.reset();
    m_double.reset();
}

std::unique_ptr<CodingAgentStore> tst_CodingAgentStore::makeStore(std::optional<qint64> id)
{
    // The clock always returns now, so the filter's until is exactly 10:00Z.
    return std::make_unique<CodingAgentStore>(*m_service, [id] { return id; }, [] { return now; });
}

// 30 is the default key. Each key gets its own resource, loaded on first use and kept, so
// returning to 30 sends no request and two resources exist.
void tst_CodingAgentStore::eachRangeLoadsOnceAndIsKept()
{
    auto store = makeStore();
    QCOMPARE(store->stats().key(), 30);
    QVERIFY(runTask(store->stats().current().loadIfNeeded()).finished);
    QCOMPARE(dayCount(store->stats().current()), 30);
    QCOMPARE(requestCount(agents), 1);

    const QJsonObject variables = lastVariables(agents);
    QCOMPARE(variables.value("id").toInteger(), userId);
    const QJsonObject filter = variables.value("filter").toObject();
    QCOMPARE(filter.value("until").toString(), "2026-12-14T10:00:00Z");
    // since is 30 days before until, and the timezone sent is the system's zone id.
    QCOMPARE(QDateTime::fromString(filter.value("since").toString(), Qt::ISODate).daysTo(now), 30);
    QCOMPARE(filter.value("timezone").toString(), QString::fromUtf8(QTimeZone::systemTimeZone().id()));
    const QJsonObject analytics = variables.value("analyticsFilter").toObject();
    // The analytics filter carries the same bounds as the activity filter.
    QCOMPARE(analytics.value("since"), filter.value("since"));
    QCOMPARE(analytics.value("until"), filter.value("until"));

    store->stats().setKey(7);
    QVERIFY(runTask(store->stats().current().loadIfNeeded()).finished);
    QCOMPARE(requestCount(agents), 2);
    QCOMPARE(dayCount(store->stats().current()), 7);

    store->stats().setKey(30);
    QVERIFY(runTask(store->stats().current().loadIfNeeded()).finished);
    QCOMPARE(requestCount(agents), 2);
    QCOMPARE(dayCount(store->stats().current()), 30);
    QCOMPARE(store->stats().resourceCount(), std::size_t(2));
}

void tst_CodingAgentStore::refreshAsksForTheCurrentRangeAndTheSessions()
{
    auto store = makeStore();
    QVERIFY(runTask(store->stats().current().loadIfNeeded()).finished);
    QVERIFY(runTask(store->loadRecentSessionsIfNeeded()).finished);
    QCOMPARE(requestCount(sessions), 1);
    // Recent sessions ask for five entries.
    QCOMPARE(lastVariables(sessions).value("pagination").toObject().value("limit").toInt(), 5);

    store->stats().setKey(7);
    // refresh loads the current key, now 7, plus the sessions, and finishes with no refresh still
    // running.
    QVERIFY(runTask(store->refresh()).finished);
    QCOMPARE(requestCount(agents), 2);
    QCOMPARE(requestCount(sessions), 2);
    QCOMPARE(dayCount(store->stats().current()), 7);
    QVERIFY(store->recentSessions().state().hasValue());
    QVERIFY(!store->stats().current().isRefreshing());

    // A cached answer does not stand in for a refresh.
    QVERIFY(runTask(store->refresh()).finished);
    QCOMPARE(requestCount(agents), 3);
    QCOMPARE(requestCount(sessions), 3);
}

// An id that does not fit in 32 bits is also treated as having no user; the message and kind are
// checked only for the missing id.
void tst_CodingAgentStore::withoutUserNothingIsAsked_data()
{
    QTest::addColumn<std::optional<qint64>>("id");
    QTest::addColumn<QString>("message");
    QTest::newRow("no user id") << std::optional<qint64>() << signInAgain;
    QTest::newRow("id beyond 32 bits") << std::optional<qint64>(qint64(1) << 40) << QString();
}

void tst_CodingAgentStore::withoutUserNothingIsAsked()
{
    QFETCH(std::optional<qint64>, id);
    QFETCH(QString, message);

    auto store = makeStore(id);
    QVERIFY(runTask(store->refresh()).finished);
    // Both the current range and the sessions must carry a load error.
    for (LoadableResourceBase *resource :
         {static_cast<LoadableResourceBase *>(&store->stats().current()),
          static_cast<LoadableResourceBase *>(&store->recentSessions())}) {
        QVERIFY(resource->loadError());
        if (!message.isEmpty()) {
            QCOMPARE(resource->loadError()->message(), message);
            QCOMPARE(resource->loadError()->kind(), StoreError::Kind::Unauthorized);
        }
    }
    QVERIFY(store->stats().current().state().isError());
    QCOMPARE(requestCount(agents), 0);
    QCOMPARE(requestCount(sessions), 0);
}

// A failed load is not kept as final: the next loadIfNeeded retries, and once one succeeds further
// calls send nothing.
void tst_CodingAgentStore::recentSessionsLoadUntilOneSucceeds()
{
    auto store = makeStore();
    // Fails the next sessions request with HTTP 500 and an empty JSON body; the retry below
    // succeeds, as the request count of 2 shows.
    m_double->setFailure(sessions, ServiceDouble::Failure{500, "{}"}, 1);
    QVERIFY(runTask(store->loadRecentSessionsIfNeeded()).finished);
    QVERIFY(store->recentSessions().state().isError());

    QVERIFY(runTask(store->loadRecentSessionsIfNeeded()).finished);
    QCOMPARE(requestCount(sessions), 2);
    QVERIFY(store->recentSessions().state().hasValue());
    QVERIFY(!store->recentSessions().state().value()->empty());

    QVERIFY(runTask(store->loadRecentSessionsIfNeeded()).finished);
    QCOMPARE(requestCount(sessions), 2);
}

void tst_CodingAgentStore::nothingToShowIsEmpty()
{
    // Rewrites the double's own agents fixture so both usage blocks are null and every total
    // except reasoning is zero. Each nested QJsonObject is a copy, so every level is written back
    // up to the body.
    QJsonObject body = m_double->fixture(agents);
    QJsonObject data = body.value("data").toObject();
    QJsonObject user = data.value("fetchUser").toObject();
    QJsonObject otel = user.value("aiCodeOtel").toObject();
    otel.insert("anthropicBlockUsage", QJsonValue::Null);
    otel.insert("codexBlockUsage", QJsonValue::Null);
    user.insert("aiCodeOtel", otel);
    QJsonObject activity = user.value("activity").toObject();
    QJsonObject range = activity.value("rangeStats").toObject();
    QJsonObject detail = range.value("codingAgentDetail").toObject();
    for (const char *total : {"totalInputTokens", "totalOutputTokens", "totalCacheReadTokens",
                              "totalCacheCreationTokens", "totalCost"})
        detail.insert(QLatin1String(total), 0.0);
    detail.insert("totalReasoningTokens", 900.0);
    range.insert("codingAgentDetail", detail);
    activity.insert("rangeStats", range);
    user.insert("activity", activity);
    data.insert("fetchUser", user);
    body.insert("data", data);
    m_double->setOperationResponse(agents, body);

    auto store = makeStore();
    QVERIFY(runTask(store->stats().current().loadIfNeeded()).finished);
    // The store must report an empty state yet still stamp lastUpdated.
    QVERIFY(store->stats().current().state().isEmpty());
    QVERIFY(store->stats().current().lastUpdated());
}

// A failed refresh keeps the loaded value and records a refresh error, not a load error.
void tst_CodingAgentStore::failedRefreshKeepsTheValue()
{
    auto store = makeStore();
    QVERIFY(runTask(store->stats().current().loadIfNeeded()).finished);
    QVERIFY(store->stats().current().state().hasValue());

    m_double->setFailure(agents, ServiceDouble::Failure{500, "{}"});
    QVERIFY(runTask(store->refresh()).finished);
    QVERIFY(store->stats().current().state().hasValue());
    QVERIFY(store->stats().current().refreshError());
    QVERIFY(!store->stats().current().loadError());
}

} // namespace CodingAgentStoreTests

using CodingAgentStoreTests::tst_CodingAgentStore;

QTEST_GUILESS_MAIN(tst_CodingAgentStore)
#include "tst_CodingAgentStore.moc"
