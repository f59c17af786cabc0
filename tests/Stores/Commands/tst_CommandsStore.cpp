/*
 * Tests CommandsStore, which loads a paged list of commands together with top commands and hosts
 * for one user. It runs against two backends: the fixture's service double reached over the
 * fixture network, and a ScriptedGraphQLClient that returns canned FetchCommands answers. Each
 * slot drives store calls through runTask or startTask, then checks the list's rows, cursor and
 * errors against the requests the service saw. init builds a fresh store on a started fixture for
 * every slot, and cleanup destroys it before stopping the fixture. The last slots cover decoding
 * on the worker pool, which WorkerPoolHold can stall.
 */
#include "CommandsServiceFixture.h"
#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"
#include "WorkerPoolHold.h"

#include "Services/GraphQLHttpClient.h"
#include "Stores/Commands/CommandsStore.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace CommandsStoreTests {

using TestSupport::runTask;

namespace {

// Operation name used to count and inspect the list's requests on the fixture, and the key for
// scripted answers.
const QString kFetchCommands = QStringLiteral("FetchCommands");
// User id the store is built with; the fetch sends it as the "id" variable, as
// firstPageAndNextPage checks.
constexpr qint64 kUserId = 1842;

// Ids of the list's rows in order, or an empty list while the state holds no value, as before
// loading or after an error.
QList<qint64> ids(const CommandsStore::List &list)
{
    QList<qint64> result;
    if (const auto *items = list.state().value()) {
        for (const CommandListItem &item : *items)
            result.append(item.id);
    }
    return result;
}

// Query with only its program filter set, to the one program given.
CommandsQuery programQuery(const QString &program)
{
    CommandsQuery query;
    query.programs = {program};
    return query;
}

// An answer of `count` commands counting down from `firstId`, all run in one place, for the
// scripted client.
QJsonObject commandsAnswer(qint64 firstId, int count, int total)
{
    // Ids run firstId, firstId - 1 and so on, so commandsAnswer(5000, 100, 300) gives 5000 down to
    // 4901 while reporting 300 in all; times fall by 1000 ms per row and each ends 250 ms after it
    // starts.
    QJsonArray edges;
    for (int i = 0; i < count; ++i) {
        const qint64 id = firstId - i;
        const double time = 1797240420000.0 - double(i) * 1000.0;
        // Every edge names the same host id, so a store that shares equal origins can give all
        // these rows one record.
        edges.append(QJsonObject{{"__typename", "Command"}, {"id", id}, {"shell", "zsh"}, {"sessionId", 17656972.0},
                                 {"command", QStringLiteral("git log -%1").arg(id)}, {"mainCommand", "git"},
                                 {"originalCommand", "git"},
                                 {"host", QJsonObject{{"__typename", "Host"}, {"id", 301}, {"hostname", "maya-mbp.local"},
                                                      {"alias", "MacBook Pro"}}},
                                 {"username", "maya"}, {"time", time}, {"endTime", time + 250}, {"result", 0},
                                 {"os", "darwin"}, {"osVersion", "26.1"}, {"country", "DE"}, {"terminal", "ghostty"},
                                 {"multiplexer", ""}});
    }
    // count is the reported total and does not depend on how many edges are sent, so a test can
    // make more pages appear to remain.
    return QJsonObject{{"fetchCommands", QJsonObject{{"__typename", "Commands"}, {"count", total}, {"edges", edges}}}};
}

// Expected ids for a commandsAnswer with the same firstId and count, or for consecutive answers
// that continue one another.
QList<qint64> idsCountingDown(qint64 firstId, int count)
{
    QList<qint64> result;
    for (int i = 0; i < count; ++i)
        result.append(firstId - i);
    return result;
}

} // namespace

class tst_CommandsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstPageAndNextPage();
    void shortPageEndsPaging();
    void applySendsTheQuerysFilter();
    void equalQuerySendsNothing();
    void answerForAReplacedQueryNeverArrives();
    void withoutUserIdNothingIsSent();
    void loadAsksOnlyForWhatIsMissing();
    void failedRefreshKeepsRowsAndFailedPageKeepsThemToo();
    void onlyTheFirstPageIsKeptInTheCache();
    void firstPageIsStoredAtOnce();
    void longAnswerAndNextPagesAreDecodedWhole();
    void nextPageOfAReplacedListNeverLands();

private:
    // Service double, network and cache that the store uses; started again for each slot.
    CommandsServiceFixture m_fixture;
    // Held by pointer so cleanup can destroy it before the fixture stops.
    std::unique_ptr<CommandsStore> m_store;
};

void tst_CommandsStore::init()
{
    // A fixture that fails to start ends the slot before any store exists.
    QVERIFY(m_fixture.start());
    m_store = std::make_unique<CommandsStore>(*m_fixture.network, kUserId);
}

void tst_CommandsStore::cleanup()
{
    // The store is destroyed while the fixture's service and network still exist.
    m_store.reset();
    m_fixture.stop();
}

void tst_CommandsStore::firstPageAndNextPage()
{
    // load fetches the first page together with top commands and hosts; 100 rows of the fixture's
    // 1234 arrive.
    QVERIFY(runTask(m_store->load()).finished);
    CommandsStore::List &list = m_store->list();
    QCOMPARE(ids(list).size(), 100);
    QCOMPARE(list.totalCount(), std::optional<qint64>(1234));
    // The next cursor is the last row's id, and the first request starts from lastId 0 with a
    // limit of 100.
    QCOMPARE(list.nextCursor(), std::optional<qint64>(ids(list).last()));
    QCOMPARE(m_fixture.lastVariables(kFetchCommands).value("pagination").toObject(),
             (QJsonObject{{"lastId", 0}, {"limit", 100}}));
    QCOMPARE(m_fixture.lastVariables(kFetchCommands).value("id").toInteger(), kUserId);
    QVERIFY(m_store->topCommands().state().hasValue());
    QVERIFY(m_store->hosts().state().hasValue());
    QCOMPARE(m_store->hosts().state().value()->all.size(), 8); // the fixture's machines, in four countries and none

    // Read before loadMore, which moves the cursor on; the second request must send this value as
    // lastId.
    const qint64 cursor = *list.nextCursor();
    QVERIFY(runTask(list.loadMore()).finished);
    QCOMPARE(m_fixture.lastVariables(kFetchCommands).value("pagination").toObject(),
             (QJsonObject{{"lastId", cursor}, {"limit", 100}}));
    QCOMPARE(ids(list).size(), 200);
    // Appended rows continue below the cursor rather than repeating the first page.
    QVERIFY(ids(list).at(100) < cursor);

    // The second page's rows hold the first page's record of where they ran, where equal.
    const CommandRows &rows = *list.state().value();
    qsizetype sharedRows = 0;
    // For each second-page row whose origin equals a first-page row's origin, the two must be the
    // very same object, compared by address; rows with no equal earlier origin are skipped.
    for (auto later = rows.begin() + 100; later != rows.end(); ++later) {
        const auto earlier = std::find_if(rows.begin(), rows.begin() + 100, [&](const CommandListItem &row) {
            return row.origin() == later->origin();
        });
        if (earlier == rows.begin() + 100)
            continue;
        QCOMPARE(&later->origin(), &earlier->origin());
        ++sharedRows;
    }
    // Guards against a loop that passed only because no origins matched.
    QVERIFY(sharedRows > 0);
}

void tst_CommandsStore::shortPageEndsPaging()
{
    // The htop filter yields fewer than 100 rows, which makes a short page.
    QVERIFY(runTask(m_store->apply(programQuery(QStringLiteral("htop")))).finished);
    CommandsStore::List &list = m_store->list();
    QVERIFY(!ids(list).isEmpty());
    QVERIFY(ids(list).size() < 100);
    // A short page makes the total equal to the row count and leaves no next cursor.
    QCOMPARE(list.totalCount(), std::optional<qint64>(ids(list).size()));
    QCOMPARE(list.nextCursor(), std::optional<qint64>());

    // With no cursor, loadMore returns without sending a request.
    const auto sent = m_fixture.requests(kFetchCommands).size();
    QVERIFY(runTask(list.loadMore()).finished);
    QCOMPARE(m_fixture.requests(kFetchCommands).size(), sent);
}

void tst_CommandsStore::applySendsTheQuerysFilter()
{
    CommandsQuery query;
    // The text has surrounding spaces, yet every row checked below still contains "log".
    query.text = QStringLiteral(" log ");
    query.shells = {QStringLiteral("zsh")};
    query.exitCodes = {0};
    // The spy is attached before apply so that the single queryChanged emission is caught.
    QSignalSpy queryChanged(m_store.get(), &CommandsStore::queryChanged);
    QVERIFY(runTask(m_store->apply(query)).finished);
    QCOMPARE(queryChanged.size(), 1);
    QCOMPARE(m_store->query(), query);
    // The filter variable is exactly the query's own commandFilter JSON, so the store neither adds
    // nor drops any criterion.
    QCOMPARE(m_fixture.lastVariables(kFetchCommands).value("filter").toObject(), query.commandFilter().toJson());
    const auto *rows = m_store->list().state().value();
    QVERIFY(rows && !rows->empty());
    // Each returned row meets all three filters.
    for (const CommandListItem &row : *rows) {
        QVERIFY(row.command.contains(QStringLiteral("log"), Qt::CaseInsensitive));
        QCOMPARE(row.origin().shellName, QStringLiteral("zsh"));
        QCOMPARE(row.exitCode, 0);
    }
}

void tst_CommandsStore::equalQuerySendsNothing()
{
    QVERIFY(runTask(m_store->apply(programQuery(QStringLiteral("git")))).finished);
    // Address of the current list, used to prove that an equal query keeps the same object.
    const CommandsStore::List *list = &m_store->list();
    const auto sent = m_fixture.service->requests().size();
    QSignalSpy listChanged(m_store.get(), &CommandsStore::listChanged);
    QSignalSpy queryChanged(m_store.get(), &CommandsStore::queryChanged);

    // Applying an equal query again sends no request, keeps the list and emits neither signal.
    QVERIFY(runTask(m_store->apply(programQuery(QStringLiteral("git")))).finished);
    QCOMPARE(m_fixture.service->requests().size(), sent);
    QCOMPARE(&m_store->list(), list);
    QCOMPARE(listChanged.size(), 0);
    QCOMPARE(queryChanged.size(), 0);
}

void tst_CommandsStore::answerForAReplacedQueryNeverArrives()
{
    // Delays the next FetchCommands answer by 400 ms, for one request only, so the docker load is
    // still waiting when cmake is applied.
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(400);
    m_fixture.service->setFailure(kFetchCommands, slow, 1);
    auto first = TestSupport::startTask(m_store->apply(programQuery(QStringLiteral("docker"))));
    // Waits until the docker request has actually reached the service.
    QTRY_COMPARE(m_fixture.requests(kFetchCommands).size(), 1);

    // The cmake apply runs to the end while the docker answer is still held back.
    QVERIFY(runTask(m_store->apply(programQuery(QStringLiteral("cmake")))).finished);
    // The replaced load has ended (its request aborted), so its answer can no longer arrive.
    QTRY_VERIFY(first->finished);
    // Every row and the query belong to cmake, none to docker.
    const auto *rows = m_store->list().state().value();
    QVERIFY(rows && !rows->empty());
    for (const CommandListItem &row : *rows)
        QCOMPARE(row.program, QStringLiteral("cmake"));
    QCOMPARE(m_store->query(), programQuery(QStringLiteral("cmake")));
}

void tst_CommandsStore::withoutUserIdNothingIsSent()
{
    // Built with no user id, so load must fail each of its three parts without sending a request.
    CommandsStore store(*m_fixture.network, std::nullopt);
    QVERIFY(runTask(store.load()).finished);
    const QString message = QStringLiteral("No user information available.");
    QCOMPARE(store.list().state().errorMessage(), message);
    QCOMPARE(store.topCommands().state().errorMessage(), message);
    QCOMPARE(store.hosts().state().errorMessage(), message);
    QCOMPARE(m_fixture.service->requests().size(), 0);
}

void tst_CommandsStore::loadAsksOnlyForWhatIsMissing()
{
    // Only the first FetchTopCommands request fails; the later ones succeed.
    m_fixture.service->setFailure(QStringLiteral("FetchTopCommands"), CommandsServiceFixture::graphQLFailure("down"), 1);
    QVERIFY(runTask(m_store->load()).finished);
    QVERIFY(m_store->topCommands().state().isError());
    // Counts taken after the first load, to show that the second load sends nothing for the parts
    // that already loaded.
    const auto commandsSent = m_fixture.requests(kFetchCommands).size();
    const auto hostsSent = m_fixture.requests(QStringLiteral("FetchUserHosts")).size();

    // The second load retries only the failed top commands, which makes two requests for them in
    // all.
    QVERIFY(runTask(m_store->load()).finished);
    QVERIFY(m_store->topCommands().state().hasValue());
    QCOMPARE(m_fixture.requests(QStringLiteral("FetchTopCommands")).size(), 2);
    QCOMPARE(m_fixture.requests(kFetchCommands).size(), commandsSent);
    QCOMPARE(m_fixture.requests(QStringLiteral("FetchUserHosts")).size(), hostsSent);
}

void tst_CommandsStore::failedRefreshKeepsRowsAndFailedPageKeepsThemToo()
{
    QVERIFY(runTask(m_store->load()).finished);
    CommandsStore::List &list = m_store->list();
    // The failure is set after the first page has loaded, so both the refresh and the next page
    // below fail.
    m_fixture.service->setFailure(kFetchCommands, CommandsServiceFixture::graphQLFailure("Service unavailable"));

    // A failed refresh keeps the 100 rows and records the service's message as refreshError.
    QVERIFY(runTask(m_store->refresh()).finished);
    QCOMPARE(ids(list).size(), 100);
    QVERIFY(list.refreshError());
    QCOMPARE(list.refreshError()->message(), QStringLiteral("Service unavailable"));

    // A failed next page also keeps the rows, sets loadMoreError and leaves the cursor in place.
    QVERIFY(runTask(list.loadMore()).finished);
    QCOMPARE(ids(list).size(), 100);
    QVERIFY(list.loadMoreError());
    QVERIFY(list.nextCursor().has_value());
}

// The first page is read back when its query is applied again; later pages are not, and were
// kept as records all the same (a second copy of every command loaded).
void tst_CommandsStore::onlyTheFirstPageIsKeptInTheCache()
{
    // Records are keyed Command:<id>; cached tells whether the client's normalized cache holds the
    // record for an id.
    const NormalizedCache &cache = m_fixture.network->client().cache();
    const auto cached = [&cache](qint64 id) { return cache.record(QStringLiteral("Command:%1").arg(id)).has_value(); };
    QVERIFY(runTask(m_store->load()).finished);
    CommandsStore::List &list = m_store->list();
    QVERIFY(runTask(list.loadMore()).finished);
    const QList<qint64> loaded = ids(list);
    QCOMPARE(loaded.size(), 200);
    // The ends of the first page (indexes 0 and 99) are in the cache, and the ends of the second
    // page (100 and the last) are not.
    QVERIFY(cached(loaded.first()));
    QVERIFY(cached(loaded.at(99)));
    QVERIFY(!cached(loaded.at(100)));
    QVERIFY(!cached(loaded.last()));

    // Back to the first query: its first page from the cache, the next from the service.
    QVERIFY(runTask(m_store->apply(programQuery(QStringLiteral("git")))).finished);
    // Request count after switching away to git; returning to the default query must not add to
    // it.
    const auto sent = m_fixture.requests(kFetchCommands).size();
    QVERIFY(runTask(m_store->apply(CommandsQuery())).finished);
    // The default query's first page comes back from the cache without a request.
    QCOMPARE(ids(m_store->list()), loaded.mid(0, 100));
    QCOMPARE(m_fixture.requests(kFetchCommands).size(), sent);
    // Its next page takes exactly one request and restores the same 200 ids, and the last one is
    // still not cached.
    QVERIFY(runTask(m_store->list().loadMore()).finished);
    QCOMPARE(m_fixture.requests(kFetchCommands).size(), sent + 1);
    QCOMPARE(ids(m_store->list()), loaded);
    QVERIFY(!cached(loaded.last()));
}

// A first page of the usual length is decoded where it arrives: an answer at hand (the cache's)
// is in the list before the event loop runs again, so a view never shows a loading state for it.
void tst_CommandsStore::firstPageIsStoredAtOnce()
{
    ScriptedGraphQLClient client;
    // 100 rows, the usual page length, with 300 reported so that more pages remain.
    client.answers[kFetchCommands] = commandsAnswer(5000, 100, 300);
    CommandsStore store(client, kUserId);
    // startTask does not wait, so a finished task with its rows present right after the call means
    // the page was decoded in place, without a trip through the event loop.
    const auto applied = TestSupport::startTask(store.apply(programQuery(QStringLiteral("git"))));
    QVERIFY(applied->finished);
    QCOMPARE(ids(store.list()), idsCountingDown(5000, 100));
}

// An answer of thousands of rows and every next page are decoded on a worker; the list holds
// their rows whole and in order, and the rows of all its pages share one record of where they
// ran.
void tst_CommandsStore::longAnswerAndNextPagesAreDecodedWhole()
{
    ScriptedGraphQLClient client;
    // 2500 rows in one answer, far more than a page, with 2600 reported in all.
    client.answers[kFetchCommands] = commandsAnswer(90000, 2500, 2600);
    CommandsStore store(client, kUserId);
    QVERIFY(runTask(store.list().refresh()).finished);
    CommandsStore::List &list = store.list();
    QCOMPARE(ids(list), idsCountingDown(90000, 2500));

    // The next answer continues from 87500 downward, so the 2600 ids join without a gap.
    client.answers[kFetchCommands] = commandsAnswer(90000 - 2500, 100, 2600);
    QVERIFY(runTask(list.loadMore()).finished);
    QCOMPARE(ids(list), idsCountingDown(90000, 2600));
    const CommandRows &rows = *list.state().value();
    // Row 2550 lies in the second page: its command text is git log -87450, and its host label is
    // the host's alias.
    QCOMPARE(rows[2550].command, QStringLiteral("git log -%1").arg(90000 - 2550));
    QCOMPARE(rows[2550].hostLabel(), QStringLiteral("MacBook Pro"));
    // The first and last rows come from different pages and decodes, yet they share one origin
    // object.
    QCOMPARE(&rows.back().origin(), &rows.front().origin());
    QVERIFY(!list.loadMoreError());
}

// A next page still being decoded when its list is replaced lands nowhere: the new list holds
// only its own rows.
void tst_CommandsStore::nextPageOfAReplacedListNeverLands()
{
    ScriptedGraphQLClient client;
    client.answers[kFetchCommands] = commandsAnswer(5000, 100, 300);
    CommandsStore store(client, kUserId);
    // First page of 5000 down to 4901 loaded, with 300 reported so a next page remains.
    QVERIFY(runTask(store.list().refresh()).finished);
    // The QPointer becomes null once the old list object is destroyed.
    QPointer<CommandsStore::List> replaced(&store.list());
    // The answer the stalled next page will get: 4900 down to 4801.
    client.answers[kFetchCommands] = commandsAnswer(4900, 100, 300);
    // The page's decoding waits behind the held workers until the list is replaced.
    TestSupport::WorkerPoolHold workers;
    // loadMore fetches its page but cannot finish while its decoding is stalled.
    const auto more = TestSupport::startTask(store.list().loadMore());
    QVERIFY(!more->finished);

    // 50 rows with 50 reported, a short page, for the replacing git query.
    client.answers[kFetchCommands] = commandsAnswer(700, 50, 50);
    // The replacing apply finishes while the workers are still held and the stale page is still
    // pending.
    QVERIFY(runTask(store.apply(programQuery(QStringLiteral("git")))).finished);
    QVERIFY(!more->finished);
    // Releasing the workers lets the stale decode finish: its task ends, the old list is
    // destroyed, and its rows never reach the new list.
    workers.release();
    QTRY_VERIFY(more->finished);
    QTRY_VERIFY(!replaced);
    QCOMPARE(ids(store.list()), idsCountingDown(700, 50));
    // The old page does not leave the new list in a loading-more state.
    QVERIFY(!store.list().isLoadingMore());
}

} // namespace CommandsStoreTests

using CommandsStoreTests::tst_CommandsStore;

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(tst_CommandsStore)
#include "tst_CommandsStore.moc"
