/*
 * Tests LoadableResource<int> against a scripted fetch. Each test starts loadCached, refresh or
 * loadIfNeeded and answers the FetchScript call by its index. It then checks the state, the
 * refreshing flag, lastUpdated, the load and refresh errors, the signals in order through
 * SignalLog, and the log lines through LogCapture. Entry and Answer name the ways to start a load
 * and to answer it, so data-driven rows can combine them. The resource counts the value 0 as
 * empty, and preload() brings it to loaded with 1.
 */
#include "FetchScript.h"
#include "LogCapture.h"
#include "SignalLog.h"
#include "TaskRunner.h"

#include "Core/TransportError.h"
#include "Services/NetworkError.h"
#include "Stores/LoadableResource.h"

#include <QTest>
#include <QTimeZone>

#include <memory>

namespace LoadableResourceTests {

using TestSupport::startTask;

namespace {

using Resource = LoadableResource<int>;
using Script = FetchScript<std::optional<int>>;

enum class Entry { LoadCached, Refresh };
// Value answers 7 and EmptyValue answers 0, which the resource counts as empty; Nothing gives no
// value. The other four fail the fetch with the matching error.
enum class Answer { Value, Nothing, EmptyValue, Failure, Unauthorized, Cancellation, CancelledTransfer };

// A resource over an int whose value 0 counts as empty, fetching through the script.
std::unique_ptr<Resource> makeResource(Script &script, int *emptinessChecks = nullptr)
{
    // The name given here appears in log lines such as "Failed to load Widget". The emptiness
    // callback counts its calls when a counter is passed.
    return std::make_unique<Resource>(
        QStringLiteral("Widget"),
        [emptinessChecks](const int &value) {
            if (emptinessChecks)
                ++*emptinessChecks;
            return value == 0;
        },
        [&script](FetchPolicy policy, std::stop_token stop) { return script.fetch(std::nullopt, policy, stop); });
}

auto start(Resource &resource, Entry entry, std::stop_token stop = {})
{
    // The default stop token has no stop state, so it never requests stop.
    return startTask(entry == Entry::Refresh ? resource.refresh(stop) : resource.loadCached(stop));
}

void answerWith(Script &script, int index, Answer answer)
{
    switch (answer) {
    case Answer::Value: script.answer(index, 7); break;
    case Answer::Nothing: script.answer(index, std::nullopt); break;
    case Answer::EmptyValue: script.answer(index, 0); break;
    case Answer::Failure: script.fail(index, NetworkError::serverError(500, QStringLiteral("boom"))); break;
    case Answer::Unauthorized: script.fail(index, NetworkError::unauthorized()); break;
    case Answer::Cancellation: script.fail(index, CancellationError()); break;
    case Answer::CancelledTransfer:
        script.fail(index, TransportError(QNetworkReply::OperationCanceledError, QStringLiteral("cancelled")));
        break;
    }
}

// Brings the resource to `loaded` with 1, with an old lastUpdated so that a later success
// visibly changes it.
void preload(Resource &resource, Script &script)
{
    auto outcome = start(resource, Entry::LoadCached);
    // count() - 1 is the call this load has just made.
    script.answer(script.count() - 1, 1);
    QVERIFY(outcome->finished);
    resource.setLastUpdated(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC));
}

} // namespace

class tst_LoadableResource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsLoadingAndIdle();
    void outcomeWritesInOrder_data();
    void outcomeWritesInOrder();
    void storeErrorArrivesUnchanged();
    void supersededAnswerIsDropped_data();
    void supersededAnswerIsDropped();
    void callerCancellation_data();
    void callerCancellation();
    void resetDropsTheRunningLoad();
    void resetOfFreshResource();
    void loadIfNeededGuards_data();
    void loadIfNeededGuards();
    void destroyedWhileFetching_data();
    void destroyedWhileFetching();
    void errorSetterNotifiesOnlyOnChange_data();
    void errorSetterNotifiesOnlyOnChange();
    void otherSettersNotifyOnlyOnChange();
};

void tst_LoadableResource::startsLoadingAndIdle()
{
    Script script;
    int emptinessChecks = 0;
    auto resource = makeResource(script, &emptinessChecks);

    QVERIFY(resource->state().isLoading());
    QVERIFY(!resource->isRefreshing());
    QVERIFY(!resource->lastUpdated());
    QVERIFY(!resource->loadError());
    QVERIFY(!resource->refreshError());
    QCOMPARE(resource->coordinator().generation(), 0);
    QVERIFY(!resource->coordinator().isRunning());
    QCOMPARE(script.count(), 0);
    QCOMPARE(emptinessChecks, 0);
}

void tst_LoadableResource::outcomeWritesInOrder_data()
{
    QTest::addColumn<bool>("preloaded");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("signals");
    QTest::addColumn<int>("logLines");

    // state:loading is logged even though the resource already starts out loading, because
    // setState announces every write. loadCached never touches isRefreshing.
    const QStringList successAfterLoading{"state:loading", "state:loaded", "lastUpdated"};
    QTest::newRow("first load, value") << false << Entry::LoadCached << Answer::Value << successAfterLoading << 0;
    // refresh sets isRefreshing after the loading write and clears it after lastUpdated, so the
    // flag appears twice.
    QTest::newRow("first refresh, value")
        << false << Entry::Refresh << Answer::Value
        << QStringList{"state:loading", "isRefreshing", "state:loaded", "lastUpdated", "isRefreshing"} << 0;
    QTest::newRow("nothing gives empty")
        << false << Entry::LoadCached << Answer::Nothing << QStringList{"state:loading", "state:empty", "lastUpdated"}
        << 0;
    QTest::newRow("empty value gives empty")
        << false << Entry::LoadCached << Answer::EmptyValue
        << QStringList{"state:loading", "state:empty", "lastUpdated"} << 0;
    // A failed first load sets loadError before the error state and writes one log line;
    // lastUpdated is not written.
    QTest::newRow("first load fails")
        << false << Entry::LoadCached << Answer::Failure << QStringList{"state:loading", "loadError", "state:error"}
        << 1;
    // A cancellation writes no state and no error; only the refreshing flag goes up and down.
    QTest::newRow("cancellation is silent")
        << false << Entry::Refresh << Answer::Cancellation
        << QStringList{"state:loading", "isRefreshing", "isRefreshing"} << 0;
    // A transport error of kind OperationCanceledError is silent as well, so nothing follows the
    // loading write.
    QTest::newRow("cancelled transfer is silent")
        << false << Entry::LoadCached << Answer::CancelledTransfer << QStringList{"state:loading"} << 0;

    // With a value shown, neither refresh nor loadCached goes back to loading.
    QTest::newRow("refresh of shown value")
        << true << Entry::Refresh << Answer::Value
        << QStringList{"isRefreshing", "state:loaded", "lastUpdated", "isRefreshing"} << 0;
    QTest::newRow("refresh fails, value kept")
        << true << Entry::Refresh << Answer::Failure << QStringList{"isRefreshing", "refreshError", "isRefreshing"}
        << 1;
    // A failing load over a shown value reports refreshError rather than loadError and keeps the
    // value, even when it came from loadCached.
    QTest::newRow("cached load fails, value kept")
        << true << Entry::LoadCached << Answer::Unauthorized << QStringList{"refreshError"} << 1;
    // An empty answer replaces the shown value with the empty state and still counts as an update.
    QTest::newRow("empty answer removes shown value")
        << true << Entry::LoadCached << Answer::Nothing << QStringList{"state:empty", "lastUpdated"} << 0;
}

void tst_LoadableResource::outcomeWritesInOrder()
{
    QFETCH(bool, preloaded);
    QFETCH(Entry, entry);
    QFETCH(Answer, answer);
    QFETCH(QStringList, signals);
    QFETCH(int, logLines);

    Script script;
    auto resource = makeResource(script);
    if (preloaded)
        preload(*resource, script);
    // Taken before the run so the failed-over-value rows can check that lastUpdated stayed put.
    const std::optional<QDateTime> dateBefore = resource->lastUpdated();
    // Created after preload so the signal and log captures see only this run.
    SignalLog log(*resource);
    LogCapture capture;

    auto outcome = start(*resource, entry);
    QVERIFY(!outcome->finished);
    // refresh() raises the flag as soon as it starts, before any answer.
    QCOMPARE(resource->isRefreshing(), entry == Entry::Refresh);
    QCOMPARE(script.last().policy, entry == Entry::Refresh ? FetchPolicy::Refresh : FetchPolicy::Cached);
    // Answers the newest call, because preload may already have used call 0.
    answerWith(script, script.count() - 1, answer);

    QVERIFY(outcome->finished);
    QVERIFY(!outcome->error);
    QCOMPARE(log.entries(), signals);
    QVERIFY(!resource->isRefreshing());
    QVERIFY(!resource->coordinator().isRunning());
    QCOMPARE(capture.messages(QStringLiteral("LoadableResource")).size(), logLines);

    const bool failed = answer == Answer::Failure || answer == Answer::Unauthorized;
    if (failed && preloaded) {
        QCOMPARE(*resource->state().value(), 1);
        QVERIFY(resource->refreshError());
        QVERIFY(!resource->loadError());
        QCOMPARE(resource->lastUpdated(), dateBefore);
        // NetworkError::unauthorized maps to StoreError::Kind::Unauthorized, and a server error
        // maps to Kind::Other.
        QCOMPARE(resource->refreshError()->kind(), answer == Answer::Unauthorized ? StoreError::Kind::Unauthorized
                                                                                   : StoreError::Kind::Other);
    } else if (failed) {
        QVERIFY(resource->loadError());
        QCOMPARE(resource->state().errorMessage(), resource->loadError()->message());
        QVERIFY(!resource->lastUpdated());
        // The log line names the resource but hides the error text behind <private>.
        QCOMPARE(capture.messages(QStringLiteral("LoadableResource")).first(),
                 QStringLiteral("Failed to load Widget: <private>"));
    } else if (answer == Answer::Value) {
        QCOMPARE(*resource->state().value(), 7);
    }
}

void tst_LoadableResource::storeErrorArrivesUnchanged()
{
    Script script;
    auto resource = makeResource(script);
    const StoreError thrown(QStringLiteral("Out of range"), StoreError::Kind::Other);

    auto first = start(*resource, Entry::LoadCached);
    script.fail(0, thrown);
    // The thrown StoreError is stored as it is, so it compares equal to the one thrown.
    QCOMPARE(resource->loadError(), thrown);
    QCOMPARE(resource->state().errorMessage(), QStringLiteral("Out of range"));

    // The same error again is no change, so only the state is announced.
    SignalLog log(*resource);
    auto second = start(*resource, Entry::LoadCached);
    script.fail(1, thrown);
    QCOMPARE(log.entries(), (QStringList{"state:loading", "state:error"}));

    // A failure that is no StoreError gets a new id every time, so it is announced.
    log.clear();
    auto third = start(*resource, Entry::LoadCached);
    script.fail(2, NetworkError::serverError(500));
    QCOMPARE(log.entries(), (QStringList{"state:loading", "loadError", "state:error"}));
    QVERIFY(resource->loadError()->id() != thrown.id());
}

void tst_LoadableResource::supersededAnswerIsDropped_data()
{
    QTest::addColumn<Answer>("staleAnswer");
    QTest::newRow("stale value") << Answer::Value;
    QTest::newRow("stale failure") << Answer::Failure;
}

void tst_LoadableResource::supersededAnswerIsDropped()
{
    QFETCH(Answer, staleAnswer);
    Script script;
    script.answersAfterStop = true; // the first fetch still answers after its stop
    auto resource = makeResource(script);
    LogCapture capture;

    auto refresh = start(*resource, Entry::Refresh);
    QVERIFY(resource->isRefreshing());
    auto cached = start(*resource, Entry::LoadCached);
    // The cached load takes over at once: it clears the refresh flag and cancels the refresh.
    QVERIFY(!resource->isRefreshing());
    // Call 0 is the refresh's fetch; generation 2 belongs to the cached load.
    QVERIFY(script.call(0).stop.stop_requested());
    QCOMPARE(resource->coordinator().generation(), 2);

    SignalLog log(*resource);
    // The stale answer, value or failure, arrives after the generation has moved on. It writes no
    // signal and no log and leaves the state loading; only the refresh task finishes.
    answerWith(script, 0, staleAnswer);
    QVERIFY(refresh->finished);
    QVERIFY(!cached->finished);
    QCOMPARE(log.entries(), QStringList());
    QVERIFY(resource->state().isLoading());
    QVERIFY(capture.messages(QStringLiteral("LoadableResource")).isEmpty());
    // The cached load is still the coordinator's running operation.
    QVERIFY(resource->coordinator().isRunning());

    script.answer(1, 3);
    QVERIFY(cached->finished);
    QCOMPARE(*resource->state().value(), 3);
    QVERIFY(!resource->coordinator().isRunning());
}

void tst_LoadableResource::callerCancellation_data()
{
    QTest::addColumn<bool>("fetchStillAnswers");
    QTest::newRow("fetch fails with the stop") << false;
    QTest::newRow("fetch answers after the stop") << true;
}

void tst_LoadableResource::callerCancellation()
{
    QFETCH(bool, fetchStillAnswers);
    Script script;
    script.answersAfterStop = fetchStillAnswers;
    auto resource = makeResource(script);
    LogCapture capture;
    std::stop_source caller;

    auto outcome = start(*resource, Entry::Refresh, caller.get_token());
    caller.request_stop();
    // The caller's token reaches the fetch's own stop token.
    QVERIFY(script.call(0).stop.stop_requested());

    if (fetchStillAnswers) {
        // The load is still current, so its answer counts.
        QVERIFY(!outcome->finished);
        script.answer(0, 9);
        QCOMPARE(*resource->state().value(), 9);
    } else {
        // When the fetch fails on the stop, the cancellation stays silent: no error, no log, and
        // the state is still loading.
        QVERIFY(resource->state().isLoading());
        QVERIFY(!resource->loadError());
        QVERIFY(capture.messages(QStringLiteral("LoadableResource")).isEmpty());
    }
    QVERIFY(outcome->finished);
    QVERIFY(!resource->isRefreshing());
    // The caller's stop did not retire the load, so the generation stays at 1.
    QCOMPARE(resource->coordinator().generation(), 1);
}

void tst_LoadableResource::resetDropsTheRunningLoad()
{
    Script script;
    script.answersAfterStop = true;
    auto resource = makeResource(script);
    preload(*resource, script);
    resource->setRefreshError(StoreError(QStringLiteral("old")));
    auto refresh = start(*resource, Entry::Refresh);

    SignalLog log(*resource);
    resource->reset();
    // reset() goes back to loading and clears the refreshing flag, lastUpdated and the refresh
    // error, in that order. It also stops the running refresh, which is call 1 after preload's
    // call 0.
    QCOMPARE(log.entries(), (QStringList{"state:loading", "isRefreshing", "lastUpdated", "refreshError"}));
    QVERIFY(script.call(1).stop.stop_requested());

    log.clear();
    // The stopped refresh still answers, but reset retired its generation, so nothing is written.
    script.answer(1, 5);
    QVERIFY(refresh->finished);
    QCOMPARE(log.entries(), QStringList());
    QVERIFY(resource->state().isLoading());

    // A reset resource loads again when asked.
    auto again = startTask(resource->loadIfNeeded());
    // A third call shows that loadIfNeeded fetched again, because reset left the resource loading
    // with nothing running.
    QCOMPARE(script.count(), 3);
    script.answer(2, 4);
    QCOMPARE(*resource->state().value(), 4);
}

void tst_LoadableResource::resetOfFreshResource()
{
    Script script;
    auto resource = makeResource(script);
    SignalLog log(*resource);
    resource->reset();
    // Even with nothing to drop, reset announces the loading state and moves the generation from 0
    // to 1.
    QCOMPARE(log.entries(), QStringList{"state:loading"});
    QCOMPARE(resource->coordinator().generation(), 1);
}

void tst_LoadableResource::loadIfNeededGuards_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("loads");
    QTest::newRow("fresh") << "fresh" << true;
    QTest::newRow("loaded") << "loaded" << false;
    QTest::newRow("loaded with refresh error") << "loadedWithRefreshError" << false;
    // A running refresh makes loadIfNeeded skip, but a running cached load does not: loadIfNeeded
    // starts another cached fetch over it.
    QTest::newRow("refresh running") << "refreshing" << false;
    QTest::newRow("cached load running") << "cachedRunning" << true;
    QTest::newRow("empty") << "empty" << true;
    QTest::newRow("error") << "error" << true;
}

void tst_LoadableResource::loadIfNeededGuards()
{
    QFETCH(QString, situation);
    QFETCH(bool, loads);
    Script script;
    auto resource = makeResource(script);
    std::shared_ptr<TestSupport::Outcome<void>> running;
    if (situation.startsWith("loaded"))
        preload(*resource, script);
    if (situation == "loadedWithRefreshError")
        resource->setRefreshError(StoreError(QStringLiteral("stale")));
    if (situation == "refreshing")
        running = start(*resource, Entry::Refresh);
    if (situation == "cachedRunning")
        running = start(*resource, Entry::LoadCached);
    if (situation == "empty" || situation == "error") {
        // For the empty and error rows, a first cached load is answered right away, so the
        // resource settles in that state before loadIfNeeded runs.
        auto first = start(*resource, Entry::LoadCached);
        answerWith(script, 0, situation == "empty" ? Answer::Nothing : Answer::Failure);
    }
    const int callsBefore = script.count();
    const qint64 generationBefore = resource->coordinator().generation();

    auto outcome = startTask(resource->loadIfNeeded());

    // A load that runs adds one fetch and one generation; a skipped load finishes at once and adds
    // neither.
    QCOMPARE(script.count(), callsBefore + (loads ? 1 : 0));
    QCOMPARE(resource->coordinator().generation(), generationBefore + (loads ? 1 : 0));
    QCOMPARE(outcome->finished, !loads);
    if (loads) {
        QCOMPARE(script.last().policy, FetchPolicy::Cached);
        QVERIFY(resource->state().isLoading());
        script.answer(script.count() - 1, 2);
        QVERIFY(outcome->finished);
        QCOMPARE(*resource->state().value(), 2);
    }
}

void tst_LoadableResource::destroyedWhileFetching_data()
{
    // Reuses the two rows in which the fetch either fails with the stop or answers after it.
    callerCancellation_data();
}

void tst_LoadableResource::destroyedWhileFetching()
{
    QFETCH(bool, fetchStillAnswers);
    Script script;
    script.answersAfterStop = fetchStillAnswers;
    auto resource = makeResource(script);
    LogCapture capture;

    auto outcome = start(*resource, Entry::LoadCached);
    // Destroying the resource stops its fetch. The task must still finish without an error or a
    // log line, whether the fetch then fails or answers.
    resource.reset();
    QVERIFY(script.call(0).stop.stop_requested());
    if (fetchStillAnswers) {
        QVERIFY(!outcome->finished);
        script.answer(0, 1);
    }
    QVERIFY(outcome->finished);
    QVERIFY(!outcome->error);
    QVERIFY(capture.messages(QStringLiteral("LoadableResource")).isEmpty());
}

void tst_LoadableResource::errorSetterNotifiesOnlyOnChange_data()
{
    const StoreError held(QStringLiteral("Failed"), StoreError::Kind::Other);

    QTest::addColumn<std::optional<StoreError>>("before");
    QTest::addColumn<std::optional<StoreError>>("after");
    QTest::addColumn<bool>("notifies");
    // Errors compare by id: the same object is no change, but a new StoreError with the same
    // message and kind is one.
    QTest::newRow("same error") << std::optional(held) << std::optional(held) << false;
    QTest::newRow("new id, same message and kind")
        << std::optional(held) << std::optional(StoreError(QStringLiteral("Failed"), StoreError::Kind::Other))
        << true;
    QTest::newRow("none over none") << std::optional<StoreError>() << std::optional<StoreError>() << false;
    QTest::newRow("none over error") << std::optional(held) << std::optional<StoreError>() << true;
    QTest::newRow("error over none") << std::optional<StoreError>() << std::optional(held) << true;
}

void tst_LoadableResource::errorSetterNotifiesOnlyOnChange()
{
    QFETCH(std::optional<StoreError>, before);
    QFETCH(std::optional<StoreError>, after);
    QFETCH(bool, notifies);
    Script script;
    auto resource = makeResource(script);
    resource->setLoadError(before);
    resource->setRefreshError(before);
    SignalLog log(*resource);

    resource->setLoadError(after);
    resource->setRefreshError(after);

    const QStringList expected = notifies ? QStringList{"loadError", "refreshError"} : QStringList();
    QCOMPARE(log.entries(), expected);
    QCOMPARE(resource->loadError(), after);
}

void tst_LoadableResource::otherSettersNotifyOnlyOnChange()
{
    Script script;
    auto resource = makeResource(script);
    const QDateTime moment(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    SignalLog log(*resource);

    // Writing false over the initial false, or the same instant in another zone, is no change, so
    // only the first lastUpdated write and the state write are logged.
    resource->setIsRefreshing(false);
    resource->setLastUpdated(moment);
    resource->setLastUpdated(moment.toTimeZone(QTimeZone("Europe/Berlin"))); // the same instant
    resource->setState(PageState<int>::loading());                            // equal, still announced
    QCOMPARE(log.entries(), (QStringList{"lastUpdated", "state:loading"}));
}

} // namespace LoadableResourceTests

using LoadableResourceTests::tst_LoadableResource;

QTEST_GUILESS_MAIN(tst_LoadableResource)
#include "tst_LoadableResource.moc"
