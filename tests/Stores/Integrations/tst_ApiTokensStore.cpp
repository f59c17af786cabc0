/*
 * Drives ApiTokensStore against a scripted GraphQL client that records every operation and can
 * answer, hold or fail it by name. Each test starts from init(): the list answer holds one token
 * with id 1, creation answers with a known secret, and the store belongs to user 7 with a clock
 * that reads the `now` field on each call. The tests cover how token dates map, the empty and
 * userless cases, creation and its follow-up reload, revocation with its busy ids and recorded
 * error, and ids or expiries that are refused before any request.
 */
#include "Stores/Integrations/ApiTokensStore.h"

#include "LogCapture.h"
#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include "Core/ErrorMessages.h"
#include "Core/TransportError.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace ApiTokensStoreTests {

using namespace TestSupport;

namespace {

const QString listOperation = QStringLiteral("FetchUserOpenTokens");
const QString createOperation = QStringLiteral("CreateOpenToken");
const QString revokeOperation = QStringLiteral("RevokeOpenToken");
constexpr qint64 newYear2026 = 1767225600; // 2026-01-01 00:00:00 UTC

// Builds one list edge. The defaults, a null expireAt and a lastUsedAt of 0, are the values
// mapsTokenDates expects to map to no date, and createdAt is always newYear2026 in seconds.
QJsonObject tokenEdge(qint64 id, QJsonValue expireAt = QJsonValue::Null, double lastUsedAt = 0)
{
    return QJsonObject{{"__typename", "OpenToken"},     {"id", id},
                       {"name", QStringLiteral("CI %1").arg(id)}, {"description", "Build server"},
                       {"expireAt", expireAt},          {"countries", QJsonArray{"DE", "PT"}},
                       {"lastUsedCliVersion", "0.9.2"}, {"lastUsedAt", lastUsedAt},
                       {"createdAt", double(newYear2026)}};
}

// Wraps edges as user 7's token list, with count equal to the number of edges.
QJsonObject tokenList(QJsonArray edges)
{
    return QJsonObject{{"fetchUser", QJsonObject{{"id", 7},
                                                 {"openToken", QJsonObject{{"count", edges.size()}, {"edges", edges}}}}}};
}

QJsonObject createdToken(const QString &secret)
{
    return QJsonObject{{"createOpenToken", QJsonObject{{"id", 99}, {"name", "CI"}, {"token", secret}}}};
}

// Whole seconds plus milliseconds, in UTC: utc(newYear2026, 900) is 1767225600900 ms since 1970.
QDateTime utc(qint64 seconds, int milliseconds = 0)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000 + milliseconds, Qt::UTC);
}

} // namespace

class tst_ApiTokensStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        client = std::make_unique<ScriptedGraphQLClient>();
        client->answers.insert(listOperation, tokenList({tokenEdge(1)}));
        client->answers.insert(createOperation, createdToken(QStringLiteral("orv_secret_1234")));
        // 900 ms past the second, so the create test can show that the fraction is dropped.
        now = utc(newYear2026, 900);
        // The lambda captures this rather than the value, so the store reads whatever `now` holds
        // when it asks for the time, and a test may move it later.
        store = std::make_unique<ApiTokensStore>(*client, 7, [this] { return now; });
    }

    void mapsTokenDates_data()
    {
        QTest::addColumn<QJsonValue>("expireAt");
        QTest::addColumn<double>("lastUsedAt");
        // Milliseconds since 1970 of the expected dates; -1 for none.
        QTest::addColumn<qint64>("expiresAtMs");
        QTest::addColumn<qint64>("lastUsedMs");
        QTest::newRow("no expiry, never used") << QJsonValue(QJsonValue::Null) << 0.0 << qint64(-1) << qint64(-1);
        // An expiry or last use of zero or below maps to no date.
        QTest::newRow("expiry 0") << QJsonValue(0) << -5.0 << qint64(-1) << qint64(-1);
        QTest::newRow("negative expiry") << QJsonValue(-1) << 0.0 << qint64(-1) << qint64(-1);
        // Values arrive in seconds and may carry a fraction: 1767312000 becomes 1767312000000 ms,
        // and 1767225600.5 becomes 1767225600500 ms.
        QTest::newRow("seconds, not milliseconds")
            << QJsonValue(double(newYear2026 + 86400)) << double(newYear2026) + 0.5
            << (newYear2026 + 86400) * 1000 << newYear2026 * 1000 + 500;
    }
    void mapsTokenDates()
    {
        QFETCH(QJsonValue, expireAt);
        QFETCH(double, lastUsedAt);
        QFETCH(qint64, expiresAtMs);
        QFETCH(qint64, lastUsedMs);
        const auto date = [](qint64 ms) {
            return ms < 0 ? std::optional<QDateTime>() : std::optional(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
        };
        // Replaces init()'s answer before the first load, so this row's edge is the one the store
        // maps.
        client->answers.insert(listOperation, tokenList({tokenEdge(3, expireAt, lastUsedAt)}));
        runTask(store->tokens().loadCached());
        const auto *tokens = store->tokens().state().value();
        QVERIFY(tokens);
        QCOMPARE(tokens->size(), 1u);
        const ApiTokenItem &token = tokens->front();
        QCOMPARE(token.createdAt, utc(newYear2026));
        QCOMPARE(token.expiresAt, date(expiresAtMs));
        QCOMPARE(token.lastUsedAt, date(lastUsedMs));
        QCOMPARE(token.countries, QStringList({"DE", "PT"}));
        // id as a 32-bit integer and login sent as an explicit null.
        QCOMPARE(client->last(listOperation).variables(), (QJsonObject{{"id", 7}, {"login", QJsonValue::Null}}));
    }

    void noTokensIsEmptyAndNoUserSendsNothing()
    {
        client->answers.insert(listOperation, tokenList({}));
        runTask(store->tokens().loadCached());
        // An empty list is a loaded, empty state, not an error.
        QVERIFY(store->tokens().state().isEmpty());

        // A store with no user id fails the load with a message and sends no request.
        ApiTokensStore anonymous(*client, std::nullopt);
        // Cleared so that names() below sees only what the anonymous store sends.
        client->clear();
        runTask(anonymous.tokens().loadCached());
        QCOMPARE(anonymous.tokens().state().errorMessage(), QStringLiteral("No user information available."));
        QCOMPARE(client->names(), QStringList());
    }

    void createSendsThreeKeysAndReturnsAfterReload()
    {
        QSignalSpy creating(store.get(), &ApiTokensStore::isCreatingChanged);
        // The arguments are name, description and days until expiry; the result is the secret from
        // the creation answer.
        auto outcome = runTask(store->create(QStringLiteral("CI"), QString(), 30));
        QVERIFY(!outcome.error);
        QCOMPARE(*outcome.value, QStringLiteral("orv_secret_1234"));
        // The fraction of the current second is dropped before the days are added.
        const QJsonObject args{{"name", "CI"}, {"description", ""}, {"expireAt", newYear2026 + 30 * 86400}};
        QCOMPARE(client->last(createOperation).variables(), (QJsonObject{{"args", args}}));
        // Creation is followed by a reload of the list that bypasses the cache, and create()
        // returns only after that reload.
        QCOMPARE(client->names(), QStringList({createOperation, listOperation}));
        QCOMPARE(client->last(listOperation).policy, std::optional(CachePolicy::NetworkOnly));
        // isCreating goes on at the start and off at the end, two signals in all.
        QCOMPARE(creating.count(), 2);
        QVERIFY(!store->isCreating());
    }

    void createStaysBusyUntilTheReloadEnds()
    {
        // Holding the list operation keeps the reload after creation open until release().
        client->held.insert(listOperation);
        auto outcome = startTask(store->create(QStringLiteral("CI"), QStringLiteral("x"), 7));
        QTRY_COMPARE(client->count(listOperation), 1);
        QVERIFY(store->isCreating());
        QVERIFY(!outcome->finished);
        client->release(client->last(listOperation));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(!store->isCreating());
    }

    void createRefusesAnExpiryPast2038()
    {
        // A year of days from here puts the expiry in mid-2038, past what signed 32-bit seconds
        // hold, so the store refuses it before sending anything and gives the generic error
        // message.
        now = QDateTime(QDate(2037, 6, 1), QTime(0, 0), Qt::UTC);
        auto outcome = runTask(store->create(QStringLiteral("CI"), QString(), 365));
        const auto *error = errorAs<StoreError>(outcome.error);
        QVERIFY(error);
        QCOMPARE(error->message(), genericErrorMessage());
        QCOMPARE(client->names(), QStringList());
        QVERIFY(!store->isCreating());
    }

    void failedCreateThrowsAndReloadsNothing()
    {
        // A failed create is thrown to the caller, not recorded among revocation errors, and the
        // list is not reloaded.
        client->failNext(createOperation, StoreError(QStringLiteral("Name taken")));
        auto outcome = runTask(store->create(QStringLiteral("CI"), QString(), 30));
        QCOMPARE(errorAs<StoreError>(outcome.error)->message(), QStringLiteral("Name taken"));
        QCOMPARE(client->names(), QStringList({createOperation}));
        QVERIFY(!store->isCreating());
        QVERIFY(!store->revocations().error());
    }

    void secretReachesNoLogLine()
    {
        LogCapture log;
        // Debug output of every category is turned on, so any log line that could carry the secret
        // gets captured; the rules are global, hence the reset at the end.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        runTask(store->tokens().loadCached());
        auto outcome = runTask(store->create(QStringLiteral("CI"), QString(), 30));
        QCOMPARE(*outcome.value, QStringLiteral("orv_secret_1234"));
        for (const LogCapture::Entry &entry : log.entries())
            QVERIFY2(!entry.message.contains(QStringLiteral("orv_secret_1234")), qPrintable(entry.message));
        QLoggingCategory::setFilterRules(QString());
    }

    void secondRevokeOfTheSameTokenSendsNothing()
    {
        runTask(store->tokens().loadCached());
        client->held.insert(revokeOperation);
        const ApiTokenItem token = store->tokens().state().value()->front();
        auto first = startTask(store->revoke(token));
        // A second revoke of a token whose revoke is still in flight finishes at once, without a
        // request.
        auto second = startTask(store->revoke(token));
        QVERIFY(second->finished);
        QCOMPARE(client->count(revokeOperation), 1);
        QCOMPARE(client->last(revokeOperation).variables(), (QJsonObject{{"id", 1}}));
        // The token's id stays in busyIds while its request is held.
        QVERIFY(store->revocations().busyIds().contains(1));
        client->release(client->last(revokeOperation));
        QTRY_VERIFY(first->finished);
        QVERIFY(store->revocations().busyIds().isEmpty());
        // A finished revoke reloads the list, bypassing the cache.
        QCOMPARE(client->last(listOperation).policy, std::optional(CachePolicy::NetworkOnly));
    }

    void failedRevokeIsRecordedAndCancellationIsSilent()
    {
        runTask(store->tokens().loadCached());
        const ApiTokenItem token = store->tokens().state().value()->front();
        LogCapture log;
        client->failNext(revokeOperation, StoreError(QStringLiteral("Token is in use")));
        runTask(store->revoke(token));
        // The failure is kept in revocations().error() and logged with its message replaced by
        // <private>.
        QCOMPARE(store->revocations().error()->message(), QStringLiteral("Token is in use"));
        QCOMPARE(log.messages(QStringLiteral("ApiTokensStore")),
                 QStringList({QStringLiteral("Failed to revoke token: <private>")}));
        QCOMPARE(client->count(listOperation), 1); // not reloaded
        QVERIFY(store->revocations().busyIds().isEmpty());

        // Copied so the next steps can show that the recorded error is left exactly as it was.
        const StoreError earlier = *store->revocations().error();
        log.clear();
        // A cancelled revoke records nothing and logs nothing.
        client->failNext(revokeOperation, CancellationError());
        runTask(store->revoke(token));
        QCOMPARE(store->revocations().error(), std::optional(earlier));
        QVERIFY(log.messages(QStringLiteral("ApiTokensStore")).isEmpty());
        // A successful revoke does not clear the earlier failure either.
        runTask(store->revoke(token));
        QCOMPARE(store->revocations().error(), std::optional(earlier));
        QVERIFY(store->revocations().busyIds().isEmpty());
    }

    void outOfRangeIdSendsNothing()
    {
        ApiTokenItem token;
        // 2^33 is beyond the 32-bit integer range, so the store records the generic error instead
        // of sending; the token need not come from a load.
        token.id = qint64(1) << 33;
        runTask(store->revoke(token));
        QCOMPARE(client->count(revokeOperation), 0);
        QCOMPARE(store->revocations().error()->message(), genericErrorMessage());
    }

private:
    std::unique_ptr<ScriptedGraphQLClient> client;
    std::unique_ptr<ApiTokensStore> store;
    QDateTime now;
};

} // namespace ApiTokensStoreTests

using ApiTokensStoreTests::tst_ApiTokensStore;

QTEST_GUILESS_MAIN(tst_ApiTokensStore)
#include "tst_ApiTokensStore.moc"
