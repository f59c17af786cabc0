/*
 * Exercises SessionTimelineStore against a ServiceDouble, recreated in init() and reached through
 * a real NetworkService. Tests load pages of the timeline operation. They then check what the
 * double recorded (request variables and offsets) together with the loaded event span, the paging
 * cursors, the error texts, the session start, and the derived turns and category counts. Answers
 * above synchronousRegroupLimit are grouped by jobs held in m_derivations, so a test chooses when
 * the worker runs. It can then inspect the store before, during and after, including a superseded
 * derivation and a store destroyed mid-wait. turnIdForPrompt is covered waiting on a running load
 * or the worker, paging onward within its page budget, and stopping.
 */
#include "TaskRunner.h"

#include "Services/NetworkService.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "Stores/Timeline/TimelineTurnBuilder.h"

#include "ServiceDouble.h"
#include "HeldJobs.h"
#include "TimelineAnswerBody.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace SessionTimelineStoreTests {

using TestSupport::runTask;

namespace {

// Fits in 32 bits, unlike the id in aUserIdBeyond32BitsIsNotSent, which must be refused.
constexpr qint64 kUserId = 1842;
const QString kOperation = QStringLiteral("FetchCodingAgentSessionTimeline");
// The double's fixture answer for this session holds 36 events: one page with no further cursor.
const QString kToday = QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084");

// What a finished turnIdForPrompt gave; "failed" when it did not finish or threw.
QString turnIdOutcome(const TestSupport::Outcome<std::optional<QString>> &outcome)
{
    // Any of these counts as "failed": unfinished, thrown, or finished without a value. An absent
    // turn id then reads as "nothing", so a test can tell "not found" from "failed".
    if (!outcome.finished || outcome.error || !outcome.value)
        return QStringLiteral("failed");
    return outcome.value->value_or(QStringLiteral("nothing"));
}

// Event ids of the loaded events, as "first..last (count)".
QString loadedSpan(const SessionTimelineStore &store)
{
    // value() is a pointer here, null while the state holds no events.
    const std::vector<TimelineEventPtr> *events = store.events().state().value();
    if (!events || events->empty())
        return QStringLiteral("none");
    // For example, 36 events from event-7340001 to event-7340036 give
    // "event-7340001..event-7340036 (36)".
    return QStringLiteral("%1..%2 (%3)").arg(events->front()->id(), events->back()->id()).arg(events->size());
}

} // namespace

class tst_SessionTimelineStore : public QObject
{
    Q_OBJECT

private:
    // Recreated for each test, so recorded requests, set responses and failures never carry into
    // the next test.
    std::unique_ptr<ServiceDouble> m_service;
    std::unique_ptr<NetworkService> m_network;
    // The full derivations stores started on their worker, run when the test says so.
    HeldJobs m_derivations;

    // Session "made-up" has no fixture of its own; callers set the answer first. The replaced
    // runner makes worker jobs wait in m_derivations until runAll() or until a test calls one
    // itself.
    std::unique_ptr<SessionTimelineStore> storeWithHeldDerivations()
    {
        auto store = std::make_unique<SessionTimelineStore>(*m_network, kUserId, QStringLiteral("made-up"));
        store->setDerivationRunner(m_derivations.runner());
        return store;
    }

    QList<qint64> requestedOffsets() const
    {
        QList<qint64> offsets;
        // Reads variables.pagination.offset from each recorded request body, in the order the
        // requests arrived.
        for (const ServiceDouble::RecordedRequest &request : m_service->requests(kOperation))
            offsets.append(request.json()[QStringLiteral("variables")][QStringLiteral("pagination")][QStringLiteral("offset")].toInteger());
        return offsets;
    }

    // A whole answer of `count` events of a made-up session, built on the fixture's first event.
    QJsonObject answerBody(const QString &startTime, qint64 firstId, int count, int total, int perPrompt = 0) const
    {
        // The worker tests give perPrompt 10 and expect (count + 9) / 10 turns from it.
        return TimelineAnswerBody::events(m_service->fixture(kOperation), startTime, firstId, count, total, perPrompt);
    }

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<ServiceDouble>();
        // Port 0 asks for any free port, and baseUrl() then carries it to the NetworkService.
        QVERIFY(m_service->listen(0));
        // The token callback always supplies the same token, so no request is held back for want
        // of one.
        m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                     m_service->baseUrl());
    }

    void cleanup()
    {
        // Held jobs are dropped without running; then the network goes before the service it
        // points at.
        m_derivations.jobs.clear();
        m_network.reset();
        m_service.reset();
    }

    void firstPageAsksTheServiceWithItsVariables()
    {
        SessionTimelineStore store(*m_network, kUserId, kToday);
        // The registry key is "timeline." followed by the session id.
        QCOMPARE(SessionTimelineStore::registryKey(kToday), QStringLiteral("timeline.") + kToday);
        runTask(store.events().loadIfNeeded());
        // One page is 100 events, the first page starts at offset 0, and id carries the user id.
        const QJsonObject expected{
            {QStringLiteral("id"), kUserId},
            {QStringLiteral("sessionId"), kToday},
            {QStringLiteral("pagination"), QJsonObject{{QStringLiteral("limit"), 100}, {QStringLiteral("offset"), 0}}},
        };
        QCOMPARE(m_service->requests(kOperation).size(), 1);
        QCOMPARE(m_service->requests(kOperation).first().json()[QStringLiteral("variables")].toObject(), expected);
        // 36 events fit in one page of 100, so no further cursor is given.
        QCOMPARE(loadedSpan(store), QStringLiteral("event-7340001..event-7340036 (36)"));
        QCOMPARE(store.events().nextCursor(), std::nullopt);
        // The start comes from the first page's answer, read as UTC with milliseconds kept.
        QCOMPARE(store.sessionStart(), std::optional(QDateTime(QDate(2026, 12, 13), QTime(16, 4, 12, 318), Qt::UTC)));

        // Reopening the timeline asks the service again: the client's cache is never used.
        SessionTimelineStore reopened(*m_network, kUserId, kToday);
        runTask(reopened.events().loadIfNeeded());
        QCOMPARE(m_service->requests(kOperation).size(), 2);
        // Both stores hold the same span, but each one sent its own request.
        QCOMPARE(loadedSpan(reopened), loadedSpan(store));
    }

    void loadMorePagesUntilTheTotal()
    {
        SessionTimelineStore store(*m_network, kUserId, QStringLiteral("generated-250"));
        runTask(store.events().loadIfNeeded());
        // For 250 events at 100 per page, the cursor runs 100, then 200, then none after the third
        // page.
        QCOMPARE(store.events().nextCursor(), std::optional<qint64>(100));
        QCOMPARE(store.events().totalCount(), std::optional<qint64>(250));
        runTask(store.events().loadMore());
        runTask(store.events().loadMore());
        QCOMPARE(store.events().nextCursor(), std::nullopt);
        // With no cursor left, loadMore sends nothing, so only three offsets are recorded.
        runTask(store.events().loadMore());
        QCOMPARE(requestedOffsets(), (QList<qint64>{0, 100, 200}));
        QCOMPARE(loadedSpan(store), QStringLiteral("event-9100001..event-9100250 (250)"));
    }

    void withoutAUserNothingIsSent()
    {
        // A missing user id fails before any request is made, with its own message.
        SessionTimelineStore store(*m_network, std::nullopt, kToday);
        runTask(store.events().loadIfNeeded());
        QVERIFY(store.events().state().isError());
        QCOMPARE(store.events().state().errorMessage(), QStringLiteral("No user information available."));
        QVERIFY(m_service->requests(kOperation).isEmpty());
    }

    void anUnknownSessionEndsEmpty()
    {
        SessionTimelineStore store(*m_network, kUserId, QStringLiteral("no-such-session"));
        runTask(store.events().loadIfNeeded());
        // An unknown session ends empty rather than in error, with no start and no turns.
        QVERIFY(store.events().state().isEmpty());
        QCOMPARE(store.sessionStart(), std::nullopt);
        QVERIFY(store.derived().turns.empty());
    }

    void failuresShowTheirText()
    {
        ServiceDouble::Failure failure;
        failure.graphQLErrors = QJsonArray{QJsonObject{{QStringLiteral("message"), QStringLiteral("Timeline store offline")}}};
        m_service->setFailure(kOperation, failure, 1);
        SessionTimelineStore store(*m_network, kUserId, kToday);
        runTask(store.events().loadIfNeeded());
        // The GraphQL error's message becomes the store's error text as it stands.
        QCOMPARE(store.events().state().errorMessage(), QStringLiteral("Timeline store offline"));
    }

    void aFailedLoadMoreKeepsTheEvents()
    {
        SessionTimelineStore store(*m_network, kUserId, QStringLiteral("generated-250"));
        runTask(store.events().loadIfNeeded());
        ServiceDouble::Failure failure;
        failure.status = 500;
        failure.body = R"({"error":"boom"})";
        m_service->setFailure(kOperation, failure, 1);
        runTask(store.events().loadMore());
        // The failed further page is reported through loadMoreError, not the state: the first 100
        // events and cursor 100 stay.
        QVERIFY(store.events().loadMoreError());
        QCOMPARE(loadedSpan(store), QStringLiteral("event-9100001..event-9100100 (100)"));
        QCOMPARE(store.events().nextCursor(), std::optional<qint64>(100));
    }

    void sessionStartComesFromTheFirstPageOnly()
    {
        SessionTimelineStore store(*m_network, kUserId, QStringLiteral("made-up"));
        // Counts each announcement of a new session start.
        QSignalSpy changes(&store, &SessionTimelineStore::sessionStartChanged);
        m_service->setOperationResponse(kOperation, answerBody(QStringLiteral("2026-12-01T10:00:00Z"), 1, 100, 150));
        runTask(store.events().loadIfNeeded());
        const QDateTime first(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
        QCOMPARE(store.sessionStart(), std::optional(first));
        // The second page claims a later start, which must be ignored because it is not the first
        // page.
        m_service->setOperationResponse(kOperation, answerBody(QStringLiteral("2026-12-05T10:00:00Z"), 101, 50, 150));
        runTask(store.events().loadMore());
        QCOMPARE(loadedSpan(store), QStringLiteral("event-1..event-150 (150)"));
        QCOMPARE(store.sessionStart(), std::optional(first));
        // Only the first page set the start, so one signal so far.
        QCOMPARE(changes.count(), 1);

        // A start that does not parse leaves the start absent rather than "now".
        m_service->setOperationResponse(kOperation, answerBody(QStringLiteral("soon"), 1, 10, 10));
        // refresh loads the first page again, so its start counts. One that does not parse clears
        // the start and signals a second time.
        runTask(store.events().refresh());
        QCOMPARE(store.sessionStart(), std::nullopt);
        QCOMPARE(changes.count(), 2);
    }

    void derivedIsBuiltOncePerChange()
    {
        SessionTimelineStore store(*m_network, kUserId, kToday);
        QSignalSpy stateChanges(&store.events(), &LoadableResourceBase::stateChanged);
        QVERIFY(store.derived().turns.empty());
        runTask(store.events().loadIfNeeded());
        // The count after loading is the baseline; derived() below must add nothing to it.
        const int announced = stateChanges.count();
        const SessionTimelineStore::Derived &first = store.derived();
        QVERIFY(!first.turns.empty());
        // The address of the turns' storage shows whether derived() built a new vector or returned
        // the cached one.
        const TimelineTurn *built = first.turns.data();
        // A second call with nothing changed returns the same cached turns.
        QCOMPARE(store.derived().turns.data(), built);
        QVERIFY(first.counts.contains(TimelineCategory::Prompts));
        QCOMPARE(stateChanges.count(), announced); // filling the cache announces nothing

        // The same events again: a refresh stamps a new lastUpdated, so the turns are built once
        // more, then kept. (The page is dated back first: the stamp has millisecond resolution.)
        store.events().setLastUpdated(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC));
        // Changing lastUpdated alone makes the next derived() build new turns.
        const TimelineTurn *dated = store.derived().turns.data();
        QVERIFY(dated != built);
        runTask(store.events().refresh());
        // refresh asked the service once more.
        QCOMPARE(m_service->requests(kOperation).size(), 2);
        const TimelineTurn *rebuilt = store.derived().turns.data();
        // The refreshed events carry a new lastUpdated, so the turns are built again even though
        // the events are the same.
        QVERIFY(rebuilt != dated);
        QCOMPARE(store.derived().turns.data(), rebuilt);
    }

    void aLoadedPageExtendsTheTurns()
    {
        SessionTimelineStore store(*m_network, kUserId, kToday);
        m_service->setOperationResponse(kOperation, answerBody(QStringLiteral("2026-12-01T10:00:00Z"), 1, 100, 150));
        runTask(store.events().loadIfNeeded());
        const std::size_t before = store.derived().turns.size();
        QVERIFY(before > 0);
        // A first derivation marks every turn changed, from turn 0.
        QCOMPARE(store.derived().firstChangedTurn, std::size_t(0));
        m_service->setOperationResponse(kOperation, answerBody(QStringLiteral("2026-12-01T10:00:00Z"), 101, 50, 150));
        runTask(store.events().loadMore());
        const SessionTimelineStore::Derived &derived = store.derived();
        // The page's events (all of the fixture's one prompt) join the last turn shown: only it is
        // derived again, and the turns are those of all the events.
        QCOMPARE(derived.turns.size(), before);
        QCOMPARE(derived.firstChangedTurn, before - 1);
        // The extended turns must equal a full build over all 150 events, and the counts must
        // match them.
        QCOMPARE(derived.turns, TimelineTurnBuilder::buildSharedTimelineTurns(*store.events().state().value()));
        QCOMPARE(derived.counts, TimelineFilter::categoryCounts(derived.turns));
    }

    void aPageWithoutEventsEndsThePaging()
    {
        SessionTimelineStore store(*m_network, kUserId, QStringLiteral("made-up"));
        // An empty page ends the paging even though 150 events are announced.
        m_service->setOperationResponse(kOperation, answerBody(QStringLiteral("2026-12-01T10:00:00Z"), 1, 0, 150));
        runTask(store.events().loadIfNeeded());
        QVERIFY(store.events().state().isEmpty());
        QCOMPARE(store.events().nextCursor(), std::nullopt);
    }

    void aUserIdBeyond32BitsIsNotSent()
    {
        // 1 << 32 is 4294967296, which does not fit in 32 bits: the store fails with its general
        // message and sends nothing.
        SessionTimelineStore store(*m_network, qint64(1) << 32, kToday);
        runTask(store.events().loadIfNeeded());
        QCOMPARE(store.events().state().errorMessage(), QStringLiteral("Something went wrong. Please try again."));
        QVERIFY(m_service->requests(kOperation).isEmpty());
    }

    void turnIdForPromptGivesUpWhenAPageAddsNothing()
    {
        // Every page repeats the first one, so a further page adds no new event.
        m_service->setOperationResponse(kOperation, answerBody(QStringLiteral("2026-12-01T10:00:00Z"), 1, 100, 250));
        SessionTimelineStore store(*m_network, kUserId, QStringLiteral("made-up"));
        runTask(store.events().loadIfNeeded());
        // The second argument bounds how many further pages the search may load. Here the second
        // page repeats the first and adds no new event, so the search stops after offset 100
        // without using its budget.
        auto missing = runTask(store.turnIdForPrompt(QStringLiteral("nowhere"), 20));
        QCOMPARE(turnIdOutcome(missing), QStringLiteral("nothing"));
        QCOMPARE(requestedOffsets(), (QList<qint64>{0, 100}));
    }

    void theLongSessionHoldsEveryKindOfTurn()
    {
        SessionTimelineStore store(*m_network, kUserId, QStringLiteral("c4a8e2f1-6b3d-4e9a-8f70-2d5b9c1e7a34"));
        runTask(store.events().loadIfNeeded());
        while (store.events().nextCursor())
            runTask(store.events().loadMore());
        // 340 events at 100 per page need offsets 0, 100, 200 and 300.
        QCOMPARE(requestedOffsets(), (QList<qint64>{0, 100, 200, 300}));
        QCOMPARE(store.events().totalCount(), std::optional<qint64>(340));
        const SessionTimelineStore::Derived &derived = store.derived();
        // key.count records how many events the derivation was built from.
        QCOMPARE(derived.key.count, 340);
        for (TimelineCategory category : allTimelineCategories)
            QVERIFY2(derived.counts.contains(category), qPrintable(rawValue(category)));

        QVERIFY(derived.turns.front().isSessionStart());
        int systemTurns = 0;
        QSet<int> outcomes;
        bool patchSummary = false;
        for (const TimelineTurn &turn : derived.turns) {
            systemTurns += turn.hasSystemMessage() ? 1 : 0;
            for (const TimelineItem &item : turn.items) {
                if (const ToolCall *call = item.asToolCall()) {
                    outcomes.insert(int(call->outcome()));
                    // One tool call's input summary must list both patched files, joined by ", ".
                    patchSummary = patchSummary || call->inputSummary()
                        == QStringLiteral("Sources/Timeline/Store.swift, Tests/TimelineTests/Step3Tests.swift");
                }
            }
        }
        // The session must contain at least two turns carrying a system message.
        QVERIFY(systemTurns >= 2);
        QVERIFY(patchSummary);
        for (ToolCallOutcome outcome : {ToolCallOutcome::Succeeded, ToolCallOutcome::Failed, ToolCallOutcome::Denied,
                                        ToolCallOutcome::Aborted})
            QVERIFY(outcomes.contains(int(outcome)));

        // Quiet stream events are loaded but neither shown nor counted.
        const std::vector<TimelineFilter::VisibleTurn> everything = TimelineFilter::visibleTurns(
            derived.turns, {TimelineCategory::Prompts, TimelineCategory::Tools, TimelineCategory::Api,
                            TimelineCategory::Errors, TimelineCategory::System});
        // Items shown with all five categories on.
        qint64 shownItems = 0;
        for (const TimelineFilter::VisibleTurn &turn : everything)
            shownItems += qint64(turn.items.size());
        qint64 counted = 0;
        // Sum of the per-category counts.
        for (const auto &[category, count] : derived.counts)
            counted += count;
        qint64 loadedItems = 0;
        qint64 promptedTurns = 0;
        for (const TimelineTurn &turn : derived.turns) {
            loadedItems += qint64(turn.items.size());
            promptedTurns += turn.prompt ? 1 : 0;
        }
        // Fewer items are shown than loaded, because quiet stream events are kept but fall in no
        // shown category.
        QVERIFY(shownItems < loadedItems);
        // With everything on, each counted item is shown; prompts and system messages are
        // counted besides the items.
        QCOMPARE(counted - promptedTurns - systemTurns, shownItems);
    }

    void enabledCategoriesAnnounceRealChanges()
    {
        SessionTimelineStore store(*m_network, kUserId, kToday);
        QSignalSpy changes(&store, &SessionTimelineStore::enabledCategoriesChanged);
        QCOMPARE(store.enabledCategories(), TimelineCategorySet::defaultEnabled());
        // Setting the set it already holds announces nothing.
        store.setEnabledCategories(TimelineCategorySet::defaultEnabled());
        QCOMPARE(changes.count(), 0);
        store.toggleCategory(TimelineCategory::System);
        QVERIFY(store.enabledCategories().contains(TimelineCategory::System));
        store.toggleCategory(TimelineCategory::System);
        QCOMPARE(store.enabledCategories(), TimelineCategorySet::defaultEnabled());
        // Two toggles make two changes, even though the set ends where it started.
        QCOMPARE(changes.count(), 2);
        store.setEnabledCategories({TimelineCategory::Errors});
        // Replacing the set with a different one announces a third change.
        QCOMPARE(changes.count(), 3);
    }

    void turnIdForPromptWaitsForTheRunningLoad()
    {
        SessionTimelineStore store(*m_network, kUserId, QStringLiteral("generated-250"));
        // startTask starts the first load without waiting, so the search below begins while that
        // page is in flight.
        auto loading = TestSupport::startTask(store.events().loadIfNeeded());
        const auto found = runTask(store.turnIdForPrompt(QStringLiteral("generated-prompt-3"), 20));
        QCOMPARE(turnIdOutcome(found), QStringLiteral("turn-generated-prompt-3"));
        // Only offset 0 was sent: the search waited for the running load instead of sending its
        // own request.
        QCOMPARE(requestedOffsets(), QList<qint64>{0});
        // QTRY_VERIFY spins the event loop until the started load finishes too.
        QTRY_VERIFY(loading->finished);
    }

    void turnIdForPromptLoadsFurtherPages()
    {
        SessionTimelineStore store(*m_network, kUserId, QStringLiteral("generated-2500"));
        runTask(store.events().loadIfNeeded());
        auto third = runTask(store.turnIdForPrompt(QStringLiteral("generated-prompt-25"), 20));
        QCOMPARE(turnIdOutcome(third), QStringLiteral("turn-generated-prompt-25"));
        // Prompt 25 turns up within the first three pages, so the search stops there.
        QCOMPARE(requestedOffsets(), (QList<qint64>{0, 100, 200}));

        SessionTimelineStore far(*m_network, kUserId, QStringLiteral("generated-2500"));
        m_service->clearRequests();
        runTask(far.events().loadIfNeeded());
        // Prompt 230 lies past the budget. After the first page the search loads 20 more, at
        // offsets 100 to 2000, then gives up with no turn.
        auto missing = runTask(far.turnIdForPrompt(QStringLiteral("generated-prompt-230"), 20));
        QCOMPARE(turnIdOutcome(missing), QStringLiteral("nothing"));
        QCOMPARE(requestedOffsets().size(), 21);
        QCOMPARE(requestedOffsets().last(), 2000);

        // A budget of 0 loads no page at all, so the recorded count stays at 21.
        auto none = runTask(far.turnIdForPrompt(QStringLiteral("generated-prompt-230"), 0));
        QCOMPARE(turnIdOutcome(none), QStringLiteral("nothing"));
        QCOMPARE(requestedOffsets().size(), 21);
    }

    void aLongAnswerIsGroupedOnTheWorker_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("onWorker");
        // At the limit the grouping happens at once; one event more sends it to the worker.
        const int limit = int(SessionTimelineStore::synchronousRegroupLimit);
        QTest::newRow("at the limit: at once") << limit << false;
        QTest::newRow("past the limit: on the worker") << limit + 1 << true;
    }

    void aLongAnswerIsGroupedOnTheWorker()
    {
        QFETCH(int, count);
        QFETCH(bool, onWorker);
        m_service->setOperationResponse(kOperation, answerBody(QStringLiteral("2026-12-01T10:00:00Z"), 1, count, count + 100, 10));
        const auto store = storeWithHeldDerivations();
        QSignalSpy landed(store.get(), &SessionTimelineStore::derivedChanged);
        runTask(store->events().loadIfNeeded());
        const std::vector<TimelineTurn> expected = TimelineTurnBuilder::buildSharedTimelineTurns(*store->events().state().value());
        // (count + 9) / 10 is count / 10 rounded up; 25 events would give 3 turns.
        QCOMPARE(expected.size(), std::size_t(count + 9) / 10);

        // Until the worker's turns land, the turns are those before: none on a first load.
        QCOMPARE(store->derived().turns.size(), onWorker ? std::size_t(0) : expected.size());
        QCOMPARE(store->isDeriving(), onWorker);
        QCOMPARE(m_derivations.jobs.size(), std::size_t(onWorker ? 1 : 0));
        // While the worker job waits, key.count stays 0: no derivation has landed yet.
        QCOMPARE(store->derived().key.count, onWorker ? 0 : count);

        // derivedChanged fires only when a result comes from the worker, not for a derivation made
        // at once.
        m_derivations.runAll();
        QCOMPARE(landed.count(), onWorker ? 1 : 0);
        QVERIFY(!store->isDeriving());
        const SessionTimelineStore::Derived &derived = store->derived();
        QCOMPARE(derived.key.count, count);
        QCOMPARE(derived.turns, expected);
        QCOMPARE(derived.counts, TimelineFilter::categoryCounts(expected));
    }

    void aPageArrivingWhileTheWorkerGroupsIsTaken()
    {
        const int count = int(SessionTimelineStore::synchronousRegroupLimit) + 100;
        const QString start = QStringLiteral("2026-12-01T10:00:00Z");
        m_service->setOperationResponse(kOperation, answerBody(start, 1, count, count + 100, 10));
        const auto store = storeWithHeldDerivations();
        QSignalSpy landed(store.get(), &SessionTimelineStore::derivedChanged);
        runTask(store->events().loadIfNeeded());
        // Called so the first page's worker job exists before the next page arrives.
        store->derived();
        QCOMPARE(m_derivations.jobs.size(), std::size_t(1));

        m_service->setOperationResponse(kOperation, answerBody(start, count + 1, 100, count + 100, 10));
        runTask(store->events().loadMore());
        // The page's 100 events are appended even though the earlier grouping is still pending.
        QCOMPARE(store->events().state().value()->size(), std::size_t(count + 100));
        // The page waits for the grouping it extends: it starts no derivation of its own, and
        // the turns stay those before.
        QVERIFY(store->derived().turns.empty());
        QCOMPARE(m_derivations.jobs.size(), std::size_t(1));
        QVERIFY(store->isDeriving());

        m_derivations.runAll();
        QCOMPARE(landed.count(), 1);
        const SessionTimelineStore::Derived &derived = store->derived();
        QCOMPARE(derived.key.count, count + 100);
        QCOMPARE(derived.turns, TimelineTurnBuilder::buildSharedTimelineTurns(*store->events().state().value()));
        QCOMPARE(derived.counts, TimelineFilter::categoryCounts(derived.turns));
        // Taken onto the worker's turns: only the page's own turns were derived after them.
        QCOMPARE(derived.firstChangedTurn, std::size_t(count / 10));
        // The page's turns were derived without a second held job.
        QVERIFY(m_derivations.jobs.empty());
    }

    void aSupersededDerivationIsDropped_data()
    {
        QTest::addColumn<bool>("answeredFirst");
        // Done before the newer derivation started, its result still on its way: the store
        // drops it. Run after: the job stops and posts nothing.
        QTest::newRow("result in flight") << true;
        QTest::newRow("run late") << false;
    }

    void aSupersededDerivationIsDropped()
    {
        QFETCH(bool, answeredFirst);
        const QString start = QStringLiteral("2026-12-01T10:00:00Z");
        const int count = int(SessionTimelineStore::synchronousRegroupLimit) + 200;
        m_service->setOperationResponse(kOperation, answerBody(start, 1, count, count, 10));
        const auto store = storeWithHeldDerivations();
        QSignalSpy landed(store.get(), &SessionTimelineStore::derivedChanged);
        runTask(store->events().loadIfNeeded());
        store->derived();
        QCOMPARE(m_derivations.jobs.size(), std::size_t(1));
        // The older job is taken out of the queue, so the test can run it before or after the
        // newer derivation starts.
        const std::function<void()> older = std::exchange(m_derivations.jobs, {}).front();

        // A refresh brings other events, grouped anew on the worker.
        m_service->setOperationResponse(kOperation, answerBody(start, 50001, count - 100, count - 100, 5));
        runTask(store->events().refresh());
        if (answeredFirst)
            older();
        store->derived();
        if (!answeredFirst)
            older();
        QCOMPARE(m_derivations.jobs.size(), std::size_t(1));
        // Delivers anything the older job posted; none of it may land.
        TestSupport::drainPostedEvents();
        QCOMPARE(landed.count(), 0);
        QVERIFY(store->derived().turns.empty());
        QVERIFY(store->isDeriving());

        m_derivations.runAll();
        QCOMPARE(landed.count(), 1);
        const SessionTimelineStore::Derived &derived = store->derived();
        QCOMPARE(derived.key.count, count - 100);
        // key.firstId shows that the landed turns were built from the refreshed events.
        QCOMPARE(derived.key.firstId, std::optional(QStringLiteral("event-50001")));
        QCOMPARE(derived.turns, TimelineTurnBuilder::buildSharedTimelineTurns(*store->events().state().value()));
    }

    void turnIdForPromptWaitsForTheWorker()
    {
        const int count = int(SessionTimelineStore::synchronousRegroupLimit) + 100;
        m_service->setOperationResponse(kOperation, answerBody(QStringLiteral("2026-12-01T10:00:00Z"), 1, count, count, 10));
        const auto store = storeWithHeldDerivations();
        runTask(store->events().loadIfNeeded());
        // With a budget of 0 the search loads no page; it must wait for the worker's turns.
        const auto found = TestSupport::startTask(store->turnIdForPrompt(QStringLiteral("answer-prompt-1091"), 0));
        TestSupport::drainPostedEvents();
        QVERIFY(!found->finished);
        QCOMPARE(m_derivations.jobs.size(), std::size_t(1));
        m_derivations.runAll();
        QTRY_VERIFY(found->finished);
        // The prompt is found in the last turn the worker built.
        QCOMPARE(turnIdOutcome(*found), store->derived().turns.back().id);
    }

    // A store closed while the search waits for its worker's turns: the search ends with no
    // turn instead of staying suspended, its frame leaked, for good.
    void turnIdForPromptEndsWhenTheStoreGoes()
    {
        const int count = int(SessionTimelineStore::synchronousRegroupLimit) + 100;
        m_service->setOperationResponse(kOperation, answerBody(QStringLiteral("2026-12-01T10:00:00Z"), 1, count, count, 10));
        auto store = storeWithHeldDerivations();
        runTask(store->events().loadIfNeeded());
        const auto found = TestSupport::startTask(store->turnIdForPrompt(QStringLiteral("answer-prompt-1091"), 0));
        TestSupport::drainPostedEvents();
        QVERIFY(!found->finished);
        QVERIFY(store->isDeriving());
        // Destroying the store must end the suspended search at once, without running the event
        // loop.
        store.reset();
        QVERIFY(found->finished);
        QCOMPARE(turnIdOutcome(*found), QStringLiteral("nothing"));
        // The held derivation runs after its store is gone and posts nothing anyone takes.
        m_derivations.runAll();
    }

    void turnIdForPromptStopsWhenNothingIsLeft()
    {
        SessionTimelineStore store(*m_network, kUserId, QStringLiteral("generated-250"));
        runTask(store.events().loadIfNeeded());
        // With 250 events the search stops when no cursor is left: three pages, well short of its
        // budget of 20.
        auto missing = runTask(store.turnIdForPrompt(QStringLiteral("nowhere"), 20));
        QCOMPARE(turnIdOutcome(missing), QStringLiteral("nothing"));
        QCOMPARE(requestedOffsets(), (QList<qint64>{0, 100, 200}));
    }
};

} // namespace SessionTimelineStoreTests

using SessionTimelineStoreTests::tst_SessionTimelineStore;

QTEST_GUILESS_MAIN(tst_SessionTimelineStore)
#include "tst_SessionTimelineStore.moc"
