/*
 * Tests HostsStore over a ScriptedGraphQLClient. One part loads the user's hosts and splits them
 * into active and inactive by last use, measured against an injected clock; the other deletes
 * hosts through the store's deletions tracker. Answers are scripted per operation, and calls to an
 * operation in held wait until the test releases them, so a slot can inspect busy ids and the
 * order of sends while a run is in progress. Slots check the variables and counts of DeleteHost
 * and FetchUserHosts calls, the deletions' busy ids and error, and the log lines.
 */
#include "Stores/Devices/HostsStore.h"

#include "LogCapture.h"
#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

namespace HostsStoreTests {

using TestSupport::runTask;
using TestSupport::startTask;

namespace {

const QString hostsOp = QStringLiteral("FetchUserHosts");
const QString deleteOp = QStringLiteral("DeleteHost");
// Fixed clock handed to the store so that the thirty-day cutoff is stable.
const QDateTime now = QDateTime::fromSecsSinceEpoch(1797242400, Qt::UTC);

// FetchUserHosts answer with one host per (id, lastUsedTime) pair, named h<id>, with a reported
// count equal to the number of edges.
QJsonObject hostsAnswer(const QList<std::pair<qint64, double>> &hosts)
{
    QJsonArray edges;
    for (const auto &[id, lastUsed] : hosts) {
        edges.append(QJsonObject{{"__typename", "Host"}, {"id", id}, {"hostname", QStringLiteral("h%1").arg(id)},
                                 {"lastLoginIP", ""}, {"lastUsedTime", lastUsed}, {"lastUsedCountry", "DE"},
                                 {"lastCliVersion", "1"}, {"tags", QJsonArray()}, {"alias", ""},
                                 {"createdAt", 0.0}, {"updatedAt", 0.0}});
    }
    return QJsonObject{{"fetchUser", QJsonObject{{"__typename", "User"}, {"id", 7}, {"login", "ann"},
                                                 {"hosts", QJsonObject{{"__typename", "HostList"},
                                                                       {"count", edges.size()},
                                                                       {"edges", edges}}}}}};
}

// Ids sent by DeleteHost calls, in the order the calls were made.
QList<qint64> deletedIds(const ScriptedGraphQLClient &client)
{
    QList<qint64> ids;
    for (const auto *call : client.calls(deleteOp))
        ids.append(call->variables().value("id").toInteger());
    return ids;
}

QJsonObject deleted() { return QJsonObject{{"deleteHost", true}}; }

} // namespace

class tst_HostsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadSplitsAtThirtyDays();
    void noHostsIsEmpty();
    void withoutUserNothingIsSent();
    void deletesOneAfterAnotherSkippingBusyIds();
    void failureStopsTheRunAndStillRefreshes();
    void onlyBusyIdsDoNothing();
    void idOutside32BitsFailsUnsent();
};

void tst_HostsStore::loadSplitsAtThirtyDays()
{
    ScriptedGraphQLClient client;
    // Thirty days before now, in seconds; host 1 sits exactly on the cutoff, host 2 half a second
    // after it and host 3 one second before it.
    const double cutoff = double(now.toSecsSinceEpoch() - 2592000);
    client.answers[hostsOp] = hostsAnswer({{1, cutoff}, {2, cutoff + 0.5}, {3, cutoff - 1}});
    HostsStore store(client, 7, [] { return now; });

    runTask(store.devices().loadIfNeeded());
    // The fetch sends only the user id, with filter and login set to null.
    QCOMPARE(QJsonDocument(client.last(hostsOp).variables()).toJson(QJsonDocument::Compact),
             QByteArray(R"({"filter":null,"id":7,"login":null})"));
    const DeviceListData *data = store.devices().state().value();
    QVERIFY(data);
    // Only host 2 is active, so a host exactly at the cutoff counts as inactive; inactive keeps
    // the service's order, 1 before 3.
    QCOMPARE(data->active.size(), size_t(1));
    QCOMPARE(data->active[0].id, 2);
    QCOMPARE(data->inactive.size(), size_t(2));
    QCOMPARE(data->inactive[0].id, 1);
}

void tst_HostsStore::noHostsIsEmpty()
{
    ScriptedGraphQLClient client;
    client.answers[hostsOp] = hostsAnswer({});
    HostsStore store(client, 7, [] { return now; });
    runTask(store.devices().loadIfNeeded());
    // An empty host list gives an empty state rather than a value.
    QVERIFY(store.devices().state().isEmpty());
}

void tst_HostsStore::withoutUserNothingIsSent()
{
    ScriptedGraphQLClient client;
    HostsStore store(client, std::nullopt);
    runTask(store.devices().loadIfNeeded());
    QCOMPARE(store.devices().state().errorMessage(), QStringLiteral("No user information available."));
    // With no user id the load fails with that message and the client receives no call at all.
    QVERIFY(client.names().isEmpty());
}

void tst_HostsStore::deletesOneAfterAnotherSkippingBusyIds()
{
    ScriptedGraphQLClient client;
    client.answers[hostsOp] = hostsAnswer({{4, 0}, {7, 0}, {9, 0}});
    client.answers[deleteOp] = deleted();
    // DeleteHost calls wait until released, so runs stay in progress.
    client.held.insert(deleteOp);
    HostsStore store(client, 7, [] { return now; });
    LogCapture log;

    auto first = startTask(store.deleteHosts({7}));
    // A run marks its ids busy at once.
    QCOMPARE(store.deletions().busyIds(), QSet<qint64>({7}));
    auto second = startTask(store.deleteHosts({4, 7, 9}));
    QCOMPARE(store.deletions().busyIds(), QSet<qint64>({4, 7, 9}));
    // The second run adds its ids to the busy set, skips 7 because it is already being deleted,
    // and sends only 4; 9 waits because deletes go one at a time.
    QCOMPARE(deletedIds(client), QList<qint64>({7, 4}));

    client.release(*client.calls(deleteOp)[1]); // 4 done: 9 goes next, not before
    QCOMPARE(deletedIds(client), QList<qint64>({7, 4, 9}));
    client.release(*client.calls(deleteOp)[2]);
    QTRY_VERIFY(second->finished);
    // The end of the second run triggers one host refresh.
    QCOMPARE(client.count(hostsOp), 1);
    // 7 stays marked until its own run has ended.
    QCOMPARE(store.deletions().busyIds(), QSet<qint64>({7}));
    QVERIFY(log.messages("HostsStore").contains(QStringLiteral("Deleted host 9")));

    // Releasing 7 ends the first run, after which nothing is busy and no error is set.
    client.release(*client.calls(deleteOp)[0]);
    QTRY_VERIFY(first->finished);
    QVERIFY(store.deletions().busyIds().isEmpty());
    QVERIFY(!store.deletions().error());
}

void tst_HostsStore::failureStopsTheRunAndStillRefreshes()
{
    ScriptedGraphQLClient client;
    client.answers[hostsOp] = hostsAnswer({{4, 0}, {9, 0}});
    // The first DeleteHost, for host 4, fails with this message.
    client.failNext(deleteOp, StoreError(QStringLiteral("Host is in use")));
    HostsStore store(client, 7, [] { return now; });
    LogCapture log;
    QSignalSpy errors(&store.deletions(), &StoreMutations::errorChanged);

    runTask(store.deleteHosts({4, 9}));
    // The failure stops the run, so 9 is never sent.
    QCOMPARE(deletedIds(client), QList<qint64>({4}));
    QCOMPARE(client.count(hostsOp), 1);
    // The run still refreshes once, bypassing the cache with NetworkOnly.
    QCOMPARE(client.last(hostsOp).policy, std::optional(CachePolicy::NetworkOnly));
    QCOMPARE(store.deletions().error()->message(), QStringLiteral("Host is in use"));
    // errorChanged fires once for the failure, and the busy ids are cleared.
    QCOMPARE(errors.count(), 1);
    QVERIFY(store.deletions().busyIds().isEmpty());
    // The service's text stays out of the log.
    QVERIFY(log.messages("HostsStore").contains(QStringLiteral("Failed to delete host: <private>")));
}

void tst_HostsStore::onlyBusyIdsDoNothing()
{
    ScriptedGraphQLClient client;
    client.held.insert(deleteOp);
    HostsStore store(client, 7);
    // Host 4 stays busy while its call is held.
    auto running = startTask(store.deleteHosts({4}));
    // A run over busy ids only returns without a delete or a refresh.
    runTask(store.deleteHosts({4}));
    QCOMPARE(client.count(deleteOp), 1);
    QCOMPARE(client.count(hostsOp), 0);
}

void tst_HostsStore::idOutside32BitsFailsUnsent()
{
    // A wrapped id could name another host: it must fail before anything is sent.
    ScriptedGraphQLClient client;
    client.answers[hostsOp] = hostsAnswer({{4, 0}});
    client.answers[deleteOp] = deleted();
    HostsStore store(client, 7);
    // (1 << 32) + 4 would wrap to 4 in 32 bits; the whole run, including the valid 4, fails with a
    // generic message before any DeleteHost is sent.
    runTask(store.deleteHosts({(qint64(1) << 32) + 4, 4}));
    QCOMPARE(client.count(deleteOp), 0);
    QCOMPARE(store.deletions().error()->message(), QStringLiteral("Something went wrong. Please try again."));
    // The failed run still refreshes once.
    QCOMPARE(client.count(hostsOp), 1);
}

} // namespace HostsStoreTests

using HostsStoreTests::tst_HostsStore;

QTEST_GUILESS_MAIN(tst_HostsStore)
#include "tst_HostsStore.moc"
