/*
 * Tests CommandDetailStore against the fake commands service in CommandsServiceFixture: loading
 * one command's detail, showing its share level, and changing that level through the
 * ChangeCommandVisibility mutation. Each test builds a store on the fixture's network, usually
 * loads it through resource().loadIfNeeded(), and then drives setVisibility() to completion with
 * runTask or startTask. The fixture records every request by operation name, so the tests can
 * count what reached the service. The store keeps a visibility override that shows the requested
 * level while a change runs, and a refresh afterwards decides whether that override is cleared.
 */
#include "CommandsServiceFixture.h"
#include "TaskRunner.h"

#include "Stores/Commands/CommandDetailStore.h"

#include <QSignalSpy>
#include <QTest>

using TestSupport::runTask;

namespace {

// Operation names as the fixture records them; requests(name) counts the requests sent under each
// name.
const QString kChange = QStringLiteral("ChangeCommandVisibility");
const QString kFetchCommand = QStringLiteral("FetchCommand");
// Only the fixture's data links these ids to their details; the store itself learns the level only
// by loading.
constexpr qint64 kCommandId = 918442;  // "protected" in the fixture
constexpr qint64 kBareCommandId = 918455; // no ipInfo, no metadata

} // namespace

class tst_CommandDetailStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void registryKey();
    void loadsAndShowsTheLoadedLevel();
    void unknownCommandIsEmpty();
    void sameLevelSendsNothing();
    void changeConfirmedByTheRefreshClearsTheOverride();
    void changeNotYetInTheRefreshKeepsTheOverride();
    void failedChangeFallsBackAndRecordsTheError();
    void secondChangeWhileOneRunsIsDropped();
    void changeCancelledByTheStoresEndStopsQuietly();
    void knownLevelCheckSendsForAnUnloadedCommand();
    void outOfRangeIdFailsBeforeSending();

private:
    CommandsServiceFixture m_fixture;
};

// init and cleanup run around each test function, so every test starts on a freshly started
// service and request counts begin at zero.
void tst_CommandDetailStore::init()
{
    QVERIFY(m_fixture.start());
}

void tst_CommandDetailStore::cleanup()
{
    m_fixture.stop();
}

void tst_CommandDetailStore::registryKey()
{
    // The key is the prefix "command." followed by the decimal id, so id 4711 gives
    // "command.4711".
    QCOMPARE(CommandDetailStore::registryKey(4711), QStringLiteral("command.4711"));
}

void tst_CommandDetailStore::loadsAndShowsTheLoadedLevel()
{
    CommandDetailStore store(*m_fixture.network, kCommandId);
    // Before any load the store has no detail to read a level from, so it reports private_.
    QCOMPARE(store.shareLevel(), ShareLevel::private_);
    QVERIFY(runTask(store.resource().loadIfNeeded()).finished);
    QVERIFY(store.resource().state().hasValue());
    QCOMPARE(store.shareLevel(), ShareLevel::protected_);

    // A command whose detail loads but carries no metadata still reports private_, the same as an
    // unloaded store.
    CommandDetailStore bare(*m_fixture.network, kBareCommandId);
    QVERIFY(runTask(bare.resource().loadIfNeeded()).finished);
    QVERIFY(bare.resource().state().hasValue());
    QVERIFY(!bare.resource().state().value()->metadata());
    QCOMPARE(bare.shareLevel(), ShareLevel::private_);
}

void tst_CommandDetailStore::unknownCommandIsEmpty()
{
    // Id 12 is unknown to the fixture: the load finishes in the empty state, and a missing command
    // is not a load error.
    CommandDetailStore store(*m_fixture.network, 12);
    QVERIFY(runTask(store.resource().loadIfNeeded()).finished);
    QVERIFY(store.resource().state().isEmpty());
    QVERIFY(!store.resource().loadError());
}

void tst_CommandDetailStore::sameLevelSendsNothing()
{
    CommandDetailStore store(*m_fixture.network, kCommandId);
    QVERIFY(runTask(store.resource().loadIfNeeded()).finished);
    // The spy is attached after the load, so any signal it counts could only come from
    // setVisibility.
    QSignalSpy updating(&store, &CommandDetailStore::isUpdatingVisibilityChanged);
    // Asking for the level already shown returns at once: no mutation request, no updating signal
    // and no override.
    QVERIFY(runTask(store.setVisibility(ShareLevel::protected_)).finished);
    QCOMPARE(m_fixture.requests(kChange).size(), 0);
    QCOMPARE(updating.size(), 0);
    QCOMPARE(store.visibilityOverride(), std::optional<ShareLevel>());
}

void tst_CommandDetailStore::changeConfirmedByTheRefreshClearsTheOverride()
{
    CommandDetailStore store(*m_fixture.network, kCommandId);
    QVERIFY(runTask(store.resource().loadIfNeeded()).finished);
    QList<std::pair<bool, ShareLevel>> seen;
    // Each isUpdatingVisibilityChanged records the flag and the shown level together, showing what
    // the UI would see at the start and at the end of the run.
    connect(&store, &CommandDetailStore::isUpdatingVisibilityChanged, this,
            [&] { seen.append({store.isUpdatingVisibility(), store.shareLevel()}); });

    QVERIFY(runTask(store.setVisibility(ShareLevel::public_)).finished);
    // The new level shows while the change runs and stays once the service confirms it.
    QCOMPARE(seen, (QList<std::pair<bool, ShareLevel>>{{true, ShareLevel::public_}, {false, ShareLevel::public_}}));
    QCOMPARE(m_fixture.lastVariables(kChange).value("input").toObject(),
             (QJsonObject{{"commandId", kCommandId}, {"shareLevel", "public"}}));
    // Two fetches: the initial load plus the refresh that follows a successful change. The
    // refreshed detail shows public, so the override is dropped.
    QCOMPARE(m_fixture.requests(kFetchCommand).size(), 2);
    QCOMPARE(store.visibilityOverride(), std::optional<ShareLevel>());
    QCOMPARE(store.shareLevel(), ShareLevel::public_);
    QVERIFY(!store.mutationError());
}

void tst_CommandDetailStore::changeNotYetInTheRefreshKeepsTheOverride()
{
    // The bare command has no metadata, so the refreshed detail never shows a level.
    CommandDetailStore store(*m_fixture.network, kBareCommandId);
    QVERIFY(runTask(store.resource().loadIfNeeded()).finished);
    QVERIFY(runTask(store.setVisibility(ShareLevel::protected_)).finished);
    // The refresh finished but shows no level, so the override stays and remains the only source
    // of the shown level; only the updating flag is cleared.
    QCOMPARE(store.visibilityOverride(), std::optional<ShareLevel>(ShareLevel::protected_));
    QCOMPARE(store.shareLevel(), ShareLevel::protected_);
    QVERIFY(!store.isUpdatingVisibility());
}

void tst_CommandDetailStore::failedChangeFallsBackAndRecordsTheError()
{
    CommandDetailStore store(*m_fixture.network, kCommandId);
    QVERIFY(runTask(store.resource().loadIfNeeded()).finished);
    // From here on the fake service answers every ChangeCommandVisibility with a GraphQL error
    // carrying this message.
    m_fixture.service->setFailure(kChange, CommandsServiceFixture::graphQLFailure("Not allowed"));
    QSignalSpy errors(&store, &CommandDetailStore::mutationErrorChanged);

    QVERIFY(runTask(store.setVisibility(ShareLevel::private_)).finished);
    // On failure the override is cleared and the level falls back to the loaded protected_.
    QCOMPARE(store.shareLevel(), ShareLevel::protected_);
    QCOMPARE(store.visibilityOverride(), std::optional<ShareLevel>());
    QVERIFY(!store.isUpdatingVisibility());
    QVERIFY(store.mutationError());
    QCOMPARE(store.mutationError()->message(), QStringLiteral("Not allowed"));
    QCOMPARE(errors.size(), 1);
    // The detail is not reloaded after a failure.
    QCOMPARE(m_fixture.requests(kFetchCommand).size(), 1);
}

void tst_CommandDetailStore::secondChangeWhileOneRunsIsDropped()
{
    CommandDetailStore store(*m_fixture.network, kCommandId);
    QVERIFY(runTask(store.resource().loadIfNeeded()).finished);
    // startTask leaves the first change running, so isUpdatingVisibility is still true when the
    // second call arrives.
    auto first = TestSupport::startTask(store.setVisibility(ShareLevel::public_));
    QVERIFY(store.isUpdatingVisibility());
    // The second call finishes without sending anything. Only one mutation request reaches the
    // service and the first change's public_ level wins.
    QVERIFY(runTask(store.setVisibility(ShareLevel::private_)).finished);
    QTRY_VERIFY(first->finished);
    QCOMPARE(m_fixture.requests(kChange).size(), 1);
    QCOMPARE(store.shareLevel(), ShareLevel::public_);
}

void tst_CommandDetailStore::changeCancelledByTheStoresEndStopsQuietly()
{
    auto store = std::make_unique<CommandDetailStore>(*m_fixture.network, kCommandId);
    QVERIFY(runTask(store->resource().loadIfNeeded()).finished);
    // A Failure with only a delay set holds the mutation answer for 300 ms, long enough to destroy
    // the store while the request is in flight.
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(300);
    m_fixture.service->setFailure(kChange, slow);
    // Fetches made before the change are counted here, so the last check can show that no refresh
    // was started after it.
    const qsizetype loadsBefore = m_fixture.requests(kFetchCommand).size();

    auto change = TestSupport::startTask(store->setVisibility(ShareLevel::public_));
    QTRY_COMPARE(m_fixture.requests(kChange).size(), 1);
    QVERIFY(store->isUpdatingVisibility());
    // The store goes while the change is in flight: the run ends without touching it, quietly,
    // and without the refresh that follows a change (a refresh would be awaited before the end).
    store.reset();
    QTRY_VERIFY(change->finished);
    // Destroying the store must end the running task without an error being raised.
    QVERIFY(!change->error);
    QCOMPARE(m_fixture.requests(kFetchCommand).size(), loadsBefore);
}

void tst_CommandDetailStore::knownLevelCheckSendsForAnUnloadedCommand()
{
    // Not loaded, the store shows private; the list's check still sends private.
    CommandDetailStore shown(*m_fixture.network, kCommandId);
    // The default check compares against the shown level, private_ while unloaded, so asking for
    // private_ sends nothing.
    QVERIFY(runTask(shown.setVisibility(ShareLevel::private_)).finished);
    QCOMPARE(m_fixture.requests(kChange).size(), 0);

    CommandDetailStore known(*m_fixture.network, kCommandId);
    // LevelCheck::Known skips that comparison against an unloaded store and sends the mutation;
    // the confirmed level then shows.
    QVERIFY(runTask(known.setVisibility(ShareLevel::private_, CommandDetailStore::LevelCheck::Known)).finished);
    QCOMPARE(m_fixture.requests(kChange).size(), 1);
    QCOMPARE(known.shareLevel(), ShareLevel::private_);
}

void tst_CommandDetailStore::outOfRangeIdFailsBeforeSending()
{
    // 1 << 33 is 8589934592, past the 32-bit range the loader accepts, so the store is built on an
    // id that can never be sent.
    CommandDetailStore store(*m_fixture.network, qint64(1) << 33);
    QVERIFY(runTask(store.resource().loadIfNeeded()).finished);
    // The load fails with the generic user-facing message, not with an empty state.
    QCOMPARE(store.resource().state().errorMessage(), QStringLiteral("Something went wrong. Please try again."));
    QVERIFY(runTask(store.setVisibility(ShareLevel::public_)).finished);
    QVERIFY(store.mutationError());
    // Neither the load nor the change produced a request; both were refused before sending.
    QCOMPARE(m_fixture.service->requests().size(), 0);
}

QTEST_GUILESS_MAIN(tst_CommandDetailStore)
#include "tst_CommandDetailStore.moc"
