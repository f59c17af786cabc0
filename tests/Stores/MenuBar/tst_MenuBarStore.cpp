/*
 * Tests MenuBarStore against a local ServiceDouble server reached through NetworkService, plus the
 * TodaySpendCalculator it relies on. Every store is built with a clock lambda that returns m_now,
 * so a test moves time by assigning m_now before a load. The load helper calls refresh for one
 * fixed account and counts daemon pings. init starts a fresh double, network, clock and ping
 * counter for each test, and cleanup tears them down. The tests cover the loaded parts, the
 * freshness rule, switching accounts with prepare, failed parts, and in-flight loads that are
 * abandoned or overtaken by a newer one.
 */
#include "Stores/MenuBar/MenuBarStore.h"

#include "Services/NetworkService.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace MenuBarStoreTests {

using TestSupport::runTask;
using TestSupport::startTask;

namespace {

// The account every load is made for; needsRefresh and prepare are compared against it.
constexpr qint64 userId = 1842;
// Fixed clock value that every test starts from; later times are derived from it with addSecs or
// addMSecs.
const QDateTime start = QDateTime(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);
// Operation names as the double records them, used to count requests and to set failures or
// answers per operation.
const QString agents = QStringLiteral("FetchActivityCodingAgents");
const QString sessions = QStringLiteral("FetchMenuBarSessions");
const QString commands = QStringLiteral("FetchCommands");

// A failure carrying only an HTTP status of 500, used to make an operation fail outright.
ServiceDouble::Failure serverError()
{
    ServiceDouble::Failure failure;
    failure.status = 500;
    return failure;
}

// A failure that only delays the answer by 300 ms, which keeps a load in flight long enough to
// abandon it or start another one.
ServiceDouble::Failure slow()
{
    ServiceDouble::Failure failure;
    failure.delay = std::chrono::milliseconds(300);
    return failure;
}

// Wraps the token and cost arrays in the nested fetchUser, activity, rangeStats, codingAgentDetail
// shape that TodaySpendCalculator::spend reads.
CodingAgentStats::Answer dailyAnswer(const QJsonArray &tokens, const QJsonArray &costs)
{
    const QJsonObject detail{{"dailyTokens", tokens}, {"dailyCosts", costs}};
    return CodingAgentStats::Answer(QJsonObject{
        {"fetchUser", QJsonObject{{"activity", QJsonObject{{"rangeStats", QJsonObject{{"codingAgentDetail", detail}}}}}}}});
}

// One daily token row. The cache and reasoning figures stay fixed, and the expected 150 tokens for
// a row of 100 input and 50 output shows that they are not added to the day's tokens.
QJsonObject tokenRow(const QString &date, double input, double output)
{
    return QJsonObject{{"date", date}, {"inputTokens", input}, {"outputTokens", output}, {"cacheReadTokens", 1000},
                       {"cacheCreationTokens", 1000}, {"reasoningTokens", 7}};
}

} // namespace

// Each slot builds its own MenuBarStore, so no store state carries over between tests; only the
// members below are shared, and init resets them.
class tst_MenuBarStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void todaySpendCountsTheLocalDay_data();
    void todaySpendCountsTheLocalDay();
    void loadFillsEveryPartAndPingsTheDaemon();
    void needsRefreshByUserAndAge_data();
    void needsRefreshByUserAndAge();
    void anotherAccountEmptiesTheStore();
    void failedPartsKeepTheirValues();
    void abandonedLoadWritesNothing();
    void newerLoadReplacesTheOlder();
    void answerWithoutQuotasClearsThem();

private:
    QCoro::Task<> load(MenuBarStore &store)
    {
        // Named: g++ 12 destroys a temporary inside a co_await expression twice.
        const MenuBarStore::DaemonPing ping = [this]() -> QCoro::Task<> {
            ++m_pings;
            co_return;
        };
        co_await store.refresh(userId, *m_network, ping);
    }
    // Number of requests the double has received for one operation since init.
    qsizetype requestCount(const QString &operation) const { return m_double->requests(operation).size(); }

    // The double must outlive m_network, which was built with the double's base URL.
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_network;
    // The time the store's clock lambda returns; tests assign to it to simulate time passing
    // between loads.
    QDateTime m_now;
    // Incremented by each call of the ping passed to refresh, so a test can check that the daemon
    // was pinged once per load.
    int m_pings = 0;
};

// listen(0) lets the double pick any free port, and baseUrl then gives the address the network
// service uses.
void tst_MenuBarStore::init()
{
    m_double = std::make_unique<ServiceDouble>();
    QVERIFY(m_double->listen(0));
    m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
    m_now = start;
    m_pings = 0;
}

// Released in reverse order of creation, so the network service goes before the server it points
// at.
void tst_MenuBarStore::cleanup()
{
    m_network.reset();
    m_double.reset();
}

// Expected tokens and cost for the start day's row, as counted in the given time zone.
void tst_MenuBarStore::todaySpendCountsTheLocalDay_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("tokens");
    QTest::addColumn<double>("cost");
    // At 2026-12-14 10:00 UTC it is the 14th in UTC and Berlin, already the 15th in Kiritimati.
    QTest::newRow("UTC") << QByteArray("UTC") << qint64(150) << 2.5;
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << qint64(150) << 2.5;
    // In this zone the local day has no row yet, so the spend is zero rather than the previous
    // day's figures.
    QTest::newRow("Kiritimati, nothing yet") << QByteArray("Pacific/Kiritimati") << qint64(0) << 0.0;
}

void tst_MenuBarStore::todaySpendCountsTheLocalDay()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, tokens);
    QFETCH(double, cost);
    const auto answer = dailyAnswer(
        {tokenRow("2026-12-13T00:00:00Z", 900, 900), tokenRow("2026-12-14T00:00:00Z", 100, 50)},
        {QJsonObject{{"date", "2026-12-13T00:00:00Z"}, {"costUsd", 9.0}},
         QJsonObject{{"date", "2026-12-14T00:00:00Z"}, {"costUsd", 2.5}}});
    // With UTC the start day's row counts 100 + 50 = 150 tokens and 2.5 USD, while the previous
    // day's 900 + 900 tokens and 9.0 USD fall outside the local day.
    const TodaySpendCalculator::Spend spend = TodaySpendCalculator::spend(answer, start, QTimeZone(zone));
    QCOMPARE(spend.tokens, tokens);
    QCOMPARE(spend.costUsd, cost);
}

// One load sends each of the three operations once, pings once, fills every part from the double's
// fixtures and stamps the clock time.
void tst_MenuBarStore::loadFillsEveryPartAndPingsTheDaemon()
{
    MenuBarStore store([this] { return m_now; });
    QSignalSpy refreshing(&store, &MenuBarStore::isRefreshingChanged);
    QVERIFY(runTask(load(store)).finished);
    QCOMPARE(requestCount(agents), 1);
    QCOMPARE(requestCount(sessions), 1);
    QCOMPARE(requestCount(commands), 1);
    QCOMPARE(m_pings, 1);
    const QJsonObject sessionVariables = m_double->requests(sessions).last().json().value("variables").toObject();
    // Sessions are asked with a page limit of 5 and commands with a page limit of 10, matching the
    // sizes checked below.
    QCOMPARE(sessionVariables.value("pagination").toObject().value("limit").toInt(), 5);
    const QJsonObject commandVariables = m_double->requests(commands).last().json().value("variables").toObject();
    QCOMPARE(commandVariables.value("pagination").toObject().value("limit").toInt(), 10);
    const QJsonObject filter = m_double->requests(agents).last().json().value("variables").toObject().value("filter").toObject();
    // The agent filter starts 30 days before the clock time.
    QCOMPARE(QDateTime::fromString(filter.value("since").toString(), Qt::ISODate).daysTo(start), 30);

    QVERIFY(store.anthropic().has_value());
    QVERIFY(store.codex().has_value());
    QCOMPARE(store.codex()->plan, "plus");
    QVERIFY(store.todaySpend().has_value());
    QVERIFY(store.todaySpend()->tokens > 0);
    QCOMPARE(store.sessions().size(), size_t(5));
    QCOMPARE(store.commands().size(), 10);
    QCOMPARE(store.lastUpdated(), start);
    QCOMPARE(store.loadedUserId(), userId);
    QCOMPARE(store.dataAccountId(), userId);
    QCOMPARE(store.isRefreshing(), false);
    // The refreshing flag changes twice, once on at the start of the load and once off at the end.
    QCOMPARE(refreshing.count(), 2);
}

// The threshold is 60 seconds: an age of 60 000 ms is still fresh and 60 001 ms is stale, so only
// an age strictly above the limit asks for a refresh. A different account needs a refresh even
// when its data is one second old.
void tst_MenuBarStore::needsRefreshByUserAndAge_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<qint64>("askingUser");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<bool>("expected");
    QTest::newRow("nothing loaded") << false << userId << qint64(0) << true;
    QTest::newRow("exactly 60 s") << true << userId << qint64(60'000) << false;
    QTest::newRow("just past 60 s") << true << userId << qint64(60'001) << true;
    QTest::newRow("another user, fresh") << true << qint64(7) << qint64(1'000) << true;
}

void tst_MenuBarStore::needsRefreshByUserAndAge()
{
    QFETCH(bool, loaded);
    QFETCH(qint64, askingUser);
    QFETCH(qint64, ageMs);
    QFETCH(bool, expected);
    MenuBarStore store([this] { return m_now; });
    if (loaded)
        QVERIFY(runTask(load(store)).finished);
    // The second argument is the time being asked about, given here as start plus the age; the
    // third argument is the limit in seconds.
    QCOMPARE(store.needsRefresh(askingUser, start.addMSecs(ageMs), 60), expected);
}

// prepare with the loaded account changes nothing. With another account it records that account as
// the data owner, clears every part, and emits lastUpdatedChanged exactly once.
void tst_MenuBarStore::anotherAccountEmptiesTheStore()
{
    MenuBarStore store([this] { return m_now; });
    QVERIFY(runTask(load(store)).finished);
    QSignalSpy updated(&store, &MenuBarStore::lastUpdatedChanged);
    store.prepare(userId);
    QCOMPARE(updated.count(), 0);
    QVERIFY(store.anthropic());

    store.prepare(7);
    QCOMPARE(store.dataAccountId(), 7);
    QVERIFY(!store.anthropic());
    QVERIFY(!store.codex());
    QVERIFY(!store.todaySpend());
    QVERIFY(store.sessions().empty());
    QVERIFY(store.commands().isEmpty());
    QVERIFY(!store.lastUpdated());
    QVERIFY(!store.loadedUserId());
    QCOMPARE(updated.count(), 1);
}

// When all three operations answer 500, each part keeps the value from the earlier load instead of
// being cleared.
void tst_MenuBarStore::failedPartsKeepTheirValues()
{
    MenuBarStore store([this] { return m_now; });
    QVERIFY(runTask(load(store)).finished);
    const auto spend = store.todaySpend();
    for (const QString &operation : {agents, sessions, commands})
        m_double->setFailure(operation, serverError());
    m_now = start.addSecs(400);
    QVERIFY(runTask(load(store)).finished);
    // A second agent request proves the second load did reach the service before it failed.
    QCOMPARE(requestCount(agents), 2);
    QCOMPARE(store.todaySpend(), spend);
    QVERIFY(store.codex());
    QCOMPARE(store.sessions().size(), size_t(5));
    QCOMPARE(store.commands().size(), 10);
    // A failed load still counts as a load for the freshness rule.
    QCOMPARE(store.lastUpdated(), start.addSecs(400));
    QCOMPARE(store.isRefreshing(), false);
}

// The first agent request is delayed. abandonLoad clears the refreshing flag at once, and when the
// delayed answer finally arrives it writes no data and no timestamp.
void tst_MenuBarStore::abandonedLoadWritesNothing()
{
    MenuBarStore store([this] { return m_now; });
    m_double->setFailure(agents, slow(), 1);
    auto outcome = startTask(load(store));
    QTRY_VERIFY(store.isRefreshing());
    store.abandonLoad();
    QCOMPARE(store.isRefreshing(), false);
    QTRY_VERIFY(outcome->finished);
    // Waiting for the coordinator to go idle makes sure any late write would already have happened
    // before the checks below run.
    QVERIFY(runTask(store.coordinator().waitUntilIdle()).finished);
    QVERIFY(!store.anthropic());
    QVERIFY(!store.lastUpdated());
    QCOMPARE(store.isRefreshing(), false);
}

// The first load hangs on its delayed agent request while a second load runs to the end with an
// answer that lacks Codex usage. After both finish the store shows the newer result, so the older
// answer did not overwrite it.
void tst_MenuBarStore::newerLoadReplacesTheOlder()
{
    MenuBarStore store([this] { return m_now; });
    m_double->setFailure(agents, slow(), 1);
    auto first = startTask(load(store));
    QTRY_VERIFY(store.isRefreshing());
    // The newer load's agent answer has no Codex usage, the older one's would have had it.
    QJsonObject answer = m_double->fixture(agents);
    QJsonObject data = answer.value("data").toObject();
    QJsonObject user = data.value("fetchUser").toObject();
    QJsonObject otel = user.value("aiCodeOtel").toObject();
    otel.insert("codexBlockUsage", QJsonValue());
    user.insert("aiCodeOtel", otel);
    data.insert("fetchUser", user);
    answer.insert("data", data);
    m_double->setOperationResponse(agents, answer);
    // The newer load stamps start plus 5 seconds, which tells its timestamp apart from the older
    // load's.
    m_now = start.addSecs(5);
    QVERIFY(runTask(load(store)).finished);
    QTRY_VERIFY(first->finished);
    QVERIFY(runTask(store.coordinator().waitUntilIdle()).finished);
    QVERIFY(!store.codex());
    QCOMPARE(store.lastUpdated(), start.addSecs(5));
    QCOMPARE(store.isRefreshing(), false);
}

// When a later answer has null quota fields, both quotas are cleared rather than kept.
// anthropicChanged fires exactly once for that change.
void tst_MenuBarStore::answerWithoutQuotasClearsThem()
{
    MenuBarStore store([this] { return m_now; });
    QVERIFY(runTask(load(store)).finished);
    QVERIFY(store.anthropic());
    // Same copy and write-back edit as in the previous test, this time setting both quota fields
    // to null.
    QJsonObject answer = m_double->fixture(agents);
    QJsonObject data = answer.value("data").toObject();
    QJsonObject user = data.value("fetchUser").toObject();
    QJsonObject otel = user.value("aiCodeOtel").toObject();
    otel.insert("codexBlockUsage", QJsonValue());
    otel.insert("anthropicBlockUsage", QJsonValue());
    user.insert("aiCodeOtel", otel);
    data.insert("fetchUser", user);
    answer.insert("data", data);
    m_double->setOperationResponse(agents, answer);
    QSignalSpy anthropic(&store, &MenuBarStore::anthropicChanged);
    QVERIFY(runTask(load(store)).finished);
    QVERIFY(!store.anthropic());
    QVERIFY(!store.codex());
    QCOMPARE(anthropic.count(), 1);
    // A day without activity gives zero, not nothing.
    QVERIFY(store.todaySpend().has_value());
}

} // namespace MenuBarStoreTests

using MenuBarStoreTests::tst_MenuBarStore;

QTEST_MAIN(tst_MenuBarStore)
#include "tst_MenuBarStore.moc"
