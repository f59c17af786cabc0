/*
 * Exercises ShellAliasesStore against a local ServiceDouble server: each test gets a fresh double
 * on a free port and a NetworkService pointed at it, then loads the store's alias list and drives
 * its disable path. Assertions read back what the double recorded per operation name, so the tests
 * check both the variables sent and how many fetches and disables went out. The disable tests
 * expect ids to be filtered against the loaded list and sent in order, followed by a single
 * reload, with busy ids and errors reported through the store's disables() mutations object.
 */
#include "Stores/ShellAliases/ShellAliasesStore.h"

#include "Services/NetworkService.h"

#include "LogCapture.h"
#include "ServiceDouble.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace ShellAliasesStoreTests {

using TestSupport::runTask;
using TestSupport::startTask;

namespace {

// Passed to every store built with a user; it reappears as the "id" variable in the expected fetch
// body.
constexpr qint64 userId = 1842;
// Operation names the double files requests under; requests(name) filters on them and
// fixture(name) returns the canned answer.
const QString fetchOp = QStringLiteral("FetchUserShellAliases");
const QString disableOp = QStringLiteral("DisableShellAlias");

// Serializes without whitespace so the variables can be compared byte for byte with a literal;
// QJsonObject keeps keys sorted, which is why the literal lists id, login, pagination in that
// order.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class tst_ShellAliasesStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void loadsOneWindowOfTheNewest();
    void noEdgesIsEmptyWhateverTheCount();
    void withoutUserNothingIsSent();
    void disablesOneAfterAnotherThenReloadsOnce();
    void failureStopsTheRunAndStillReloads();
    void nothingToDisableSendsNothing_data();
    void nothingToDisableSendsNothing();
    void runningDisableIsNotSentTwice();
    void idOutside32BitsFailsUnsent();

private:
    std::unique_ptr<ShellAliasesStore> loadedStore();
    QList<qint64> disabledIds() const;

    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_service;
};

void tst_ShellAliasesStore::init()
{
    m_double = std::make_unique<ServiceDouble>();
    // Port 0 lets the system pick a free port; the service is built after listen succeeds so that
    // baseUrl() names the bound port.
    QVERIFY(m_double->listen(0));
    // The token provider returns the same fixed token on every call.
    m_service = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                 m_double->baseUrl());
}

void tst_ShellAliasesStore::cleanup()
{
    // The service is released before the double it points at, the reverse of creation order.
    m_service.reset();
    m_double.reset();
}

// Builds a store for userId and runs its first load to completion, so every test that uses it
// starts with one fetch already recorded.
std::unique_ptr<ShellAliasesStore> tst_ShellAliasesStore::loadedStore()
{
    auto store = std::make_unique<ShellAliasesStore>(*m_service, userId);
    runTask(store->aliases().loadIfNeeded());
    return store;
}

// Collects the id variable of each disable request in arrival order; tests use it both for the
// order of sends and to count repeats of one id.
QList<qint64> tst_ShellAliasesStore::disabledIds() const
{
    QList<qint64> ids;
    for (const auto &request : m_double->requests(disableOp))
        ids.append(request.json().value("variables").toObject().value("id").toInteger());
    return ids;
}

void tst_ShellAliasesStore::loadsOneWindowOfTheNewest()
{
    auto store = loadedStore();
    QCOMPARE(m_double->requests(fetchOp).size(), 1);
    // The first load asks for a limit of 100 with a fixed lastId cursor and a null login.
    QCOMPARE(compact(m_double->requests(fetchOp).first().json().value("variables").toObject()),
             QByteArray(R"({"id":1842,"login":null,"pagination":{"lastId":536870912,"limit":100}})"));
    const ShellAliasesList *list = store->loaded();
    QVERIFY(list);
    // The fixture holds 250 aliases but only one window of 100 is loaded, while totalCount keeps
    // the server's figure.
    QCOMPARE(list->rows.size(), std::size_t(100));
    QCOMPARE(list->totalCount, 250);
    const ShellAliasListItem &first = list->rows.front();
    QCOMPARE(first.id, 740);
    QCOMPARE(first.key, QStringLiteral("gs"));
    QCOMPARE(first.hostname, QStringLiteral("maya-mbp.local"));
    QCOMPARE(first.location, QStringLiteral("~/.config/zsh/aliases.zsh"));
}

void tst_ShellAliasesStore::noEdgesIsEmptyWhateverTheCount()
{
    // A non-zero count with no edges must still read as empty, so emptiness follows the rows
    // rather than count.
    m_double->setOperationResponse(fetchOp, QJsonObject{{"data", QJsonObject{{"fetchUser", QJsonObject{
        {"__typename", "User"}, {"id", userId},
        {"shellAliases", QJsonObject{{"__typename", "ShellAliasEdge"}, {"count", 12}, {"edges", QJsonArray()}}}}}}}});
    auto store = loadedStore();
    QVERIFY(store->aliases().state().isEmpty());
}

void tst_ShellAliasesStore::withoutUserNothingIsSent()
{
    // With no user id the refresh fails locally with a message and the double receives no request
    // of any kind.
    ShellAliasesStore store(*m_service, std::nullopt);
    runTask(store.aliases().refresh());
    QCOMPARE(store.aliases().state().errorMessage(), QStringLiteral("No user information available."));
    QVERIFY(m_double->requests().isEmpty());
}

void tst_ShellAliasesStore::disablesOneAfterAnotherThenReloadsOnce()
{
    auto store = loadedStore();
    LogCapture log;
    QSignalSpy busy(&store->disables(), &StoreMutations::busyIdsChanged);

    // 744 is inactive already and 9 is not loaded: both are dropped without a word.
    runTask(store->disable({741, 744, 9, 745}));
    QCOMPARE(disabledIds(), QList<qint64>({741, 745}));
    // One fetch from loadedStore plus a single reload after the whole batch, not one reload per
    // disable.
    QCOMPARE(m_double->requests(fetchOp).size(), 2);
    QCOMPARE(busy.size(), 2); // marked together, released together after the reload
    QVERIFY(store->disables().busyIds().isEmpty());
    // The reload shows 741 and 745 as inactive; 742 was never asked for and stays active.
    QVERIFY(!store->loaded()->find(741)->isActive);
    QVERIFY(!store->loaded()->find(745)->isActive);
    QVERIFY(store->loaded()->find(742)->isActive);
    QVERIFY(log.messages("ShellAliasesStore").contains(QStringLiteral("Disabled alias 745")));
    QVERIFY(!store->disables().error());
}

void tst_ShellAliasesStore::failureStopsTheRunAndStillReloads()
{
    auto store = loadedStore();
    // The second of three disables is refused; the double's own handler disables the others.
    m_double->setOperationHandler(disableOp, [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        const qint64 id = call.variables.value("id").toInteger();
        if (id == 742)
            return QJsonObject{{"data", QJsonValue::Null}, {"errors", QJsonArray{QJsonObject{{"message", "Alias is locked"}}}}};
        // The id is recorded in the double's state so the following reload can show that alias as
        // inactive.
        QJsonArray disabled = call.state.value("disabled").toArray();
        disabled.append(id);
        call.state.insert("disabled", disabled);
        return QJsonObject{{"data", QJsonObject{{"disableShellAlias", true}}}};
    }, QStringLiteral("shellAliases"));
    LogCapture log;
    QSignalSpy errors(&store->disables(), &StoreMutations::errorChanged);

    auto run = startTask(store->disable({741, 742, 743}));
    QTRY_VERIFY(run->finished);
    // 743 is never sent because the run stops at the refused 742.
    QCOMPARE(disabledIds(), QList<qint64>({741, 742}));
    // The reload still happens after the failure, giving two fetches in total.
    QCOMPARE(m_double->requests(fetchOp).size(), 2);
    // The error is set exactly once and is not cleared by the reload that follows.
    QCOMPARE(errors.size(), 1);
    QVERIFY(store->disables().error());
    QVERIFY(store->disables().error()->message().contains(QStringLiteral("Alias is locked")));
    QVERIFY(store->disables().busyIds().isEmpty());
    QVERIFY(!store->loaded()->find(741)->isActive);
    QVERIFY(store->loaded()->find(743)->isActive);
    const QStringList lines = log.messages("ShellAliasesStore");
    QVERIFY(lines.contains(QStringLiteral("Disabled alias 741")));
    // Only one failure line, since nothing after 742 was attempted.
    QVERIFY(lines.filter(QStringLiteral("Failed to disable alias: ")).size() == 1);
}

// Four ways a disable has nothing to send: no ids, only inactive ids, ids absent from the loaded
// list, and no list loaded at all.
void tst_ShellAliasesStore::nothingToDisableSendsNothing_data()
{
    QTest::addColumn<bool>("load");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::newRow("empty list") << true << QList<qint64>{};
    QTest::newRow("only inactive") << true << QList<qint64>{744, 750};
    QTest::newRow("not loaded ids") << true << QList<qint64>{1, 2};
    QTest::newRow("nothing loaded yet") << false << QList<qint64>{740};
}

void tst_ShellAliasesStore::nothingToDisableSendsNothing()
{
    QFETCH(bool, load);
    QFETCH(QList<qint64>, ids);
    // Built directly rather than through loadedStore so the "nothing loaded yet" row can skip the
    // load.
    ShellAliasesStore store(*m_service, userId);
    if (load)
        runTask(store.aliases().loadIfNeeded());
    // Counting from before the call keeps the load's fetch out of the comparison.
    const qsizetype before = m_double->requests().size();
    QSignalSpy busy(&store.disables(), &StoreMutations::busyIdsChanged);
    runTask(store.disable(ids));
    QCOMPARE(m_double->requests().size(), before);
    // No busyIdsChanged either: ids are filtered before any are marked busy.
    QCOMPARE(busy.size(), 0);
}

void tst_ShellAliasesStore::runningDisableIsNotSentTwice()
{
    auto store = loadedStore();
    // A 200 ms delay on the disable operation keeps the first disable in flight while the second
    // call starts.
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(200);
    m_double->setFailure(disableOp, slow, 1);
    auto first = startTask(store->disable({740}));
    // startTask returns before the request completes, and 740 is already marked busy at that
    // point.
    QCOMPARE(store->disables().busyIds(), QSet<qint64>({740}));
    // This call overlaps the first: 740 is busy and must be skipped, while 741 is still sent.
    auto second = startTask(store->disable({740, 741}));
    QTRY_VERIFY(first->finished && second->finished);
    QCOMPARE(disabledIds().count(740), 1);
    QVERIFY(disabledIds().contains(741));
    QVERIFY(store->disables().busyIds().isEmpty());
}

void tst_ShellAliasesStore::idOutside32BitsFailsUnsent()
{
    // Two to the fortieth, beyond the range of a 32-bit integer.
    const qint64 wide = qint64(1) << 40;
    // Copies the fixture's first edge with the wide id and serves a list holding only that edge.
    QJsonObject body = m_double->fixture(fetchOp);
    QJsonObject user = body.value("data").toObject().value("fetchUser").toObject();
    QJsonObject aliases = user.value("shellAliases").toObject();
    QJsonObject edge = aliases.value("edges").toArray().first().toObject();
    edge.insert("id", wide);
    aliases.insert("edges", QJsonArray{edge});
    user.insert("shellAliases", aliases);
    m_double->setOperationResponse(fetchOp, QJsonObject{{"data", QJsonObject{{"fetchUser", user}}}});
    auto store = loadedStore();
    // The loaded list keeps the full 64-bit id.
    QCOMPARE(store->loaded()->rows.front().id, wide);

    runTask(store->disable({wide}));
    // Wrapped to 32 bits it would name another alias: nothing is sent, the failure is reported.
    QVERIFY(m_double->requests(disableOp).isEmpty());
    QVERIFY(store->disables().error());
    // A reload follows even though no disable was sent.
    QCOMPARE(m_double->requests(fetchOp).size(), 2);
    QVERIFY(store->disables().busyIds().isEmpty());
}

} // namespace ShellAliasesStoreTests

using ShellAliasesStoreTests::tst_ShellAliasesStore;

// Generates main() without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_ShellAliasesStore)
#include "tst_ShellAliasesStore.moc"
