/*
 * Tests PagedResource, a list loaded as a first page and then extended by next pages that follow a
 * cursor. A FetchScript records each fetch call with its cursor, policy and stop token and lets
 * the test answer or fail a call by its index, so every load stays suspended until the test
 * replies. startTask starts the task that a load returns and gives an outcome whose finished flag
 * the tests check. SignalLog records the names of the resource's signals in order, and LogCapture
 * gathers log messages. Call indexes count from 0 in the order the resource fetches, so a first
 * page is call 0 and its next page is call 1.
 */
#include "FetchScript.h"
#include "LogCapture.h"
#include "SignalLog.h"
#include "TaskRunner.h"

#include "Services/NetworkError.h"
#include "Stores/PagedResource.h"

#include <QSet>
#include <QTest>
#include <QThread>

#include <deque>
#include <memory>

namespace PagedResourceTests {

using TestSupport::startTask;

namespace {

// An item whose id is used to drop repeated rows and whose isRead flag setReadFlagForNotifications
// writes.
struct Row
{
    qint64 id = 0;
    bool isRead = false;
};

using Resource = PagedResource<Row, qint64>;
using ResourcePage = Resource::PageType;
using Script = FetchScript<ResourcePage>;

std::unique_ptr<Resource> makeResource(Script &script)
{
    // The fetch lambda holds the script by reference, so the script must outlive the resource.
    return std::make_unique<Resource>(
        QStringLiteral("Row"), [&script](std::optional<qint64> cursor, FetchPolicy policy, std::stop_token stop) {
            return script.fetch(cursor, policy, stop);
        });
}

// Builds a page whose rows all start unread, with an optional next cursor and an optional total
// count.
ResourcePage page(QList<qint64> ids, std::optional<qint64> next, std::optional<qint64> total = std::nullopt)
{
    ResourcePage result;
    for (qint64 id : ids)
        result.items.push_back(Row{id, false});
    result.nextCursor = next;
    result.totalCount = total;
    return result;
}

QList<qint64> ids(const Resource &resource)
{
    QList<qint64> result;
    // A state with no value, such as loading or error, reads as an empty list.
    if (const auto *items = resource.state().value()) {
        for (const Row &row : *items)
            result.append(row.id);
    }
    return result;
}

// Loads a first page of 1, 2, 3 with the next cursor 3 and a total of 10.
void loadFirstPage(Resource &resource, Script &script, FetchPolicy policy = FetchPolicy::Cached)
{
    // Answers the newest call rather than call 0, so this also works after earlier fetches failed.
    auto outcome = startTask(policy == FetchPolicy::Refresh ? resource.refresh() : resource.loadCached());
    script.answer(script.count() - 1, page({1, 2, 3}, 3, 10));
    QVERIFY(outcome->finished);
}

// An id whose hash is the same for every value: the resource must still tell such ids apart.
struct CollidingId
{
    qint64 value = 0;
    bool operator==(const CollidingId &) const = default;
    // Returning the seed puts every value in one bucket, so only operator== can separate two ids.
    friend std::size_t qHash(const CollidingId &, std::size_t seed) { return seed; }
};

struct CollidingRow
{
    CollidingId id;
};

} // namespace

class tst_PagedResource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstPage_data();
    void firstPage();
    void nextPageAppendsNewIds_data();
    void nextPageAppendsNewIds();
    void listGrowsNoFurtherThanItsTotal_data();
    void listGrowsNoFurtherThanItsTotal();
    void failedFirstPage();
    void failedNextPageKeepsCursor();
    void loadMoreGuards_data();
    void loadMoreGuards();
    void nextPagesUseFirstPagePolicy_data();
    void nextPagesUseFirstPagePolicy();
    void firstPageSupersedesNextPage();
    void cancelledFirstPageStillStoresAnswer();
    void resetDuringNextPage();
    void resetOfFreshResource();
    void destroyedWhileLoading_data();
    void destroyedWhileLoading();
    void setReadFlagForNotifications();
    void nextPageLeavesShownItemsUncopied();
    void appendedFromTellsAPageFromAReplacement_data();
    void appendedFromTellsAPageFromAReplacement();
    void replacedLongListIsFreedOnAWorkerAfterItsAnnouncement();
    void nextPageComparesWithTheListShownNow_data();
    void nextPageComparesWithTheListShownNow();
    void idsThatHashAlikeAreToldApart();
    void listenersWriteIsHashedAgain_data();
    void listenersWriteIsHashedAgain();
    void aLongListWrittenElsewhereIsHashedOnAWorker_data();
    void aLongListWrittenElsewhereIsHashedOnAWorker();
    void idsAcrossHashSegmentsAreKnown();
    void dequeKeepsItsItemsInPlace();
};

void tst_PagedResource::firstPage_data()
{
    // refresh picks refresh() over loadCached(); shown loads a first page beforehand.
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QList<qint64>>("pageIds");
    QTest::addColumn<QStringList>("signals");

    QTest::newRow("items")
        << false << false << QList<qint64>{4, 5}
        << QStringList{"state:loading", "nextCursor", "totalCount", "state:loaded", "lastUpdated"};
    // A first page is stored as it comes: its own repeats are not dropped, unlike those of next
    // pages.
    QTest::newRow("repeated ids stay in a first page")
        << false << false << QList<qint64>{4, 4}
        << QStringList{"state:loading", "nextCursor", "totalCount", "state:loaded", "lastUpdated"};
    QTest::newRow("no items gives empty")
        << false << false << QList<qint64>{}
        << QStringList{"state:loading", "nextCursor", "totalCount", "state:empty", "lastUpdated"};
    // Over a shown list a refresh reports isRefreshing instead of a loading state, and a stored
    // page clears the load-more error.
    QTest::newRow("refresh over shown items")
        << true << true << QList<qint64>{4, 5}
        << QStringList{"isRefreshing", "nextCursor",    "totalCount",
                       "state:loaded", "lastUpdated", "loadMoreError", "isRefreshing"};
    // A cached load over a shown list keeps the list and reports neither loading nor refreshing.
    QTest::newRow("cached load over shown items never refreshes")
        << false << true << QList<qint64>{4, 5}
        << QStringList{"nextCursor", "totalCount", "state:loaded", "lastUpdated", "loadMoreError"};
}

void tst_PagedResource::firstPage()
{
    QFETCH(bool, refresh);
    QFETCH(bool, shown);
    QFETCH(QList<qint64>, pageIds);
    QFETCH(QStringList, signals);
    Script script;
    auto resource = makeResource(script);
    // A shown list carries an old date and a load-more error, which a stored first page clears.
    if (shown) {
        loadFirstPage(*resource, script);
        resource->setLastUpdated(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC));
        resource->setLoadMoreError(StoreError(QStringLiteral("old")));
    }
    SignalLog log(*resource);

    auto outcome = startTask(refresh ? resource->refresh() : resource->loadCached());
    // The flag is set as soon as the load starts, before any answer arrives.
    QVERIFY(resource->isLoadingFirstPage());
    // A first page is always asked for without a cursor.
    QVERIFY(!script.last().cursor);
    // The shown list stays visible while the new first page loads.
    QCOMPARE(ids(*resource), shown ? QList<qint64>({1, 2, 3}) : QList<qint64>());
    script.answer(script.count() - 1, page(pageIds, 9, 42));

    QVERIFY(outcome->finished);
    QCOMPARE(log.entries(), signals);
    QCOMPARE(ids(*resource), pageIds);
    QCOMPARE(resource->nextCursor(), 9);
    QCOMPARE(resource->totalCount(), 42);
    QVERIFY(!resource->isLoadingFirstPage());
    QVERIFY(!resource->loadMoreError());
}

void tst_PagedResource::nextPageAppendsNewIds_data()
{
    QTest::addColumn<QList<qint64>>("pageIds");
    QTest::addColumn<std::optional<qint64>>("pageCursor");
    QTest::addColumn<std::optional<qint64>>("pageTotal");
    QTest::addColumn<QList<qint64>>("expectedIds");
    QTest::addColumn<std::optional<qint64>>("expectedCursor");
    QTest::addColumn<std::optional<qint64>>("expectedTotal");

    using Opt = std::optional<qint64>;
    QTest::newRow("new items") << QList<qint64>{4, 5} << Opt(5) << Opt(11) << QList<qint64>{1, 2, 3, 4, 5} << Opt(5)
                               << Opt(11);
    QTest::newRow("known and repeated ids dropped, first occurrence wins")
        << QList<qint64>{2, 6, 4, 6} << Opt(7) << Opt() << QList<qint64>{1, 2, 3, 6, 4} << Opt(7) << Opt(10);
    QTest::newRow("all known still advances the cursor")
        << QList<qint64>{1, 3} << Opt(8) << Opt() << QList<qint64>{1, 2, 3} << Opt(8) << Opt(10);
    QTest::newRow("last page") << QList<qint64>{4} << Opt() << Opt() << QList<qint64>{1, 2, 3, 4} << Opt() << Opt(10);
    // A page with no items ends paging even though it names cursor 12.
    QTest::newRow("empty page ends paging despite a cursor")
        << QList<qint64>{} << Opt(12) << Opt() << QList<qint64>{1, 2, 3} << Opt() << Opt(10);
}

void tst_PagedResource::nextPageAppendsNewIds()
{
    QFETCH(QList<qint64>, pageIds);
    QFETCH(std::optional<qint64>, pageCursor);
    QFETCH(std::optional<qint64>, pageTotal);
    QFETCH(QList<qint64>, expectedIds);
    QFETCH(std::optional<qint64>, expectedCursor);
    QFETCH(std::optional<qint64>, expectedTotal);
    Script script;
    auto resource = makeResource(script);
    loadFirstPage(*resource, script);
    SignalLog log(*resource);

    auto outcome = startTask(resource->loadMore());
    QVERIFY(resource->isLoadingMore());
    // The next page continues from cursor 3, which the first page gave.
    QCOMPARE(script.last().cursor, 3);
    script.answer(1, page(pageIds, pageCursor, pageTotal));

    QVERIFY(outcome->finished);
    QCOMPARE(ids(*resource), expectedIds);
    QCOMPARE(resource->nextCursor(), expectedCursor);
    QCOMPARE(resource->totalCount(), expectedTotal);
    // state:loaded is reported even when no id was new, and totalCount only when the page carries
    // a total.
    QStringList expectedSignals{"isLoadingMore", "state:loaded", "nextCursor"};
    if (pageTotal)
        expectedSignals.append("totalCount");
    expectedSignals.append("isLoadingMore");
    QCOMPARE(log.entries(), expectedSignals);
}

void tst_PagedResource::listGrowsNoFurtherThanItsTotal_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<std::size_t>("expectedCapacity");
    // Three pages of 3, 3 and 1 items after the first page of 3.
    QTest::newRow("the last growth stops at the total") << qint64(10) << std::size_t(10);
    // The first page arrives with room for 4; the list doubles from there.
    QTest::newRow("a far larger total is not taken at once") << qint64(1000) << std::size_t(16);
    // A total the list already passed is stale: growing to each page's end would move every
    // item on every page, so the list doubles as if no total were known.
    QTest::newRow("a total the list has passed") << qint64(2) << std::size_t(16);
}

void tst_PagedResource::listGrowsNoFurtherThanItsTotal()
{
    QFETCH(qint64, total);
    QFETCH(std::size_t, expectedCapacity);
    Script script;
    auto resource = makeResource(script);
    loadFirstPage(*resource, script);
    const QList<QList<qint64>> pages{{4, 5, 6}, {7, 8, 9}, {10}};
    for (qsizetype i = 0; i < pages.size(); ++i) {
        auto outcome = startTask(resource->loadMore());
        // Each page's cursor is its last id, the last page has none, and every page names the same
        // total.
        script.answer(script.count() - 1, page(pages.at(i), i + 1 < pages.size() ? std::optional<qint64>(pages.at(i).last()) : std::nullopt, total));
        QVERIFY(outcome->finished);
    }
    QCOMPARE(ids(*resource), (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // capacity() of the shown vector shows how far the list grew ahead of its items.
    QCOMPARE(resource->state().value()->capacity(), expectedCapacity);
}

void tst_PagedResource::failedFirstPage()
{
    Script script;
    auto resource = makeResource(script);
    auto first = startTask(resource->loadCached());
    // A failed first page with nothing shown leaves the resource in the error state with loadError
    // set.
    script.fail(0, NetworkError::serverError(500));
    QVERIFY(resource->state().isError());
    QVERIFY(resource->loadError());

    // A refresh over shown items keeps them, with their cursor and count.
    loadFirstPage(*resource, script);
    SignalLog log(*resource);
    auto refresh = startTask(resource->refresh());
    // The refresh is call 2, after the failed first page and the reload.
    script.fail(2, NetworkError::serverError(503));
    // Only refreshError changes; the list, cursor and count are left as they were.
    QCOMPARE(log.entries(), (QStringList{"isRefreshing", "refreshError", "isRefreshing"}));
    QCOMPARE(ids(*resource), QList<qint64>({1, 2, 3}));
    QCOMPARE(resource->nextCursor(), 3);
    QCOMPARE(resource->totalCount(), 10);
    QVERIFY(!resource->isLoadingFirstPage());

    // Once the first page failed, a next page may start again.
    auto more = startTask(resource->loadMore());
    // Four calls: the failed first page, the reload, the failed refresh and this next page.
    QCOMPARE(script.count(), 4);
}

void tst_PagedResource::failedNextPageKeepsCursor()
{
    Script script;
    auto resource = makeResource(script);
    loadFirstPage(*resource, script);
    LogCapture capture;

    auto failing = startTask(resource->loadMore());
    script.fail(1, NetworkError::serverError(502));
    // A failed next page still finishes the task; the error is kept in loadMoreError, not in the
    // first-page errors.
    QVERIFY(failing->finished);
    QVERIFY(resource->loadMoreError());
    QVERIFY(!resource->loadError());
    QVERIFY(!resource->refreshError());
    QCOMPARE(ids(*resource), QList<qint64>({1, 2, 3}));
    QCOMPARE(resource->nextCursor(), 3);
    QVERIFY(!resource->isLoadingMore());
    // The log line names the resource type and shows <private> in place of the error's text.
    QCOMPARE(capture.messages(QStringLiteral("PagedResource")),
             QStringList{QStringLiteral("Failed to load Row page: <private>")});

    // The retry asks for the same page and clears the error as it starts.
    auto retry = startTask(resource->loadMore());
    QCOMPARE(script.last().cursor, 3);
    QVERIFY(!resource->loadMoreError());
    // The retry is answered as call 2 and its one new id is appended.
    script.answer(2, page({4}, std::nullopt));
    QCOMPARE(ids(*resource), QList<qint64>({1, 2, 3, 4}));
}

void tst_PagedResource::loadMoreGuards_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("fresh") << "fresh";
    QTest::newRow("first page loading") << "firstPageLoading";
    QTest::newRow("refresh of shown page running") << "refreshing";
    QTest::newRow("next page loading") << "nextPageLoading";
    QTest::newRow("last page reached") << "lastPage";
    QTest::newRow("empty first page with a cursor") << "empty";
    QTest::newRow("failed first page") << "error";
}

void tst_PagedResource::loadMoreGuards()
{
    QFETCH(QString, situation);
    Script script;
    auto resource = makeResource(script);
    // Holds the outcome of a load started for the situation while loadMore is tried.
    std::shared_ptr<TestSupport::Outcome<void>> running;
    if (situation == "firstPageLoading")
        running = startTask(resource->loadCached());
    if (situation == "refreshing" || situation == "nextPageLoading") {
        loadFirstPage(*resource, script);
        running = startTask(situation == "refreshing" ? resource->refresh() : resource->loadMore());
    }
    if (situation == "lastPage" || situation == "empty" || situation == "error") {
        // The empty row answers with no items but cursor 5: an empty list does not page on,
        // whatever cursor it names.
        auto first = startTask(resource->loadCached());
        if (situation == "error")
            script.fail(0, NetworkError::serverError(500));
        else
            script.answer(0, situation == "empty" ? page({}, 5) : page({1}, std::nullopt));
    }
    // Snapshots taken before the call, to show that a refused loadMore changes none of them.
    const auto loadMoreErrorBefore = resource->loadMoreError();
    const int callsBefore = script.count();
    const qint64 generationBefore = resource->coordinator().generation();

    auto outcome = startTask(resource->loadMore());

    // A refused loadMore finishes at once without fetching or raising the coordinator's
    // generation.
    QVERIFY(outcome->finished);
    QCOMPARE(script.count(), callsBefore);
    QCOMPARE(resource->coordinator().generation(), generationBefore);
    QCOMPARE(resource->loadMoreError(), loadMoreErrorBefore);
}

void tst_PagedResource::nextPagesUseFirstPagePolicy_data()
{
    QTest::addColumn<FetchPolicy>("policy");
    QTest::newRow("cached") << FetchPolicy::Cached;
    QTest::newRow("refresh") << FetchPolicy::Refresh;
}

void tst_PagedResource::nextPagesUseFirstPagePolicy()
{
    QFETCH(FetchPolicy, policy);
    Script script;
    auto resource = makeResource(script);
    loadFirstPage(*resource, script, policy);

    auto outcome = startTask(resource->loadMore());
    QCOMPARE(script.count(), 2);
    // A next page reuses the policy of the first page that began the list.
    QCOMPARE(script.last().policy, policy);
}

void tst_PagedResource::firstPageSupersedesNextPage()
{
    Script script;
    // Lets the test still answer a call after its stop was requested, so a late answer can be
    // checked.
    script.answersAfterStop = true;
    auto resource = makeResource(script);
    loadFirstPage(*resource, script);
    auto more = startTask(resource->loadMore());

    SignalLog log(*resource);
    auto refresh = startTask(resource->refresh());
    // Starting a refresh ends the running next page at once: isLoadingMore drops and that fetch's
    // stop is requested.
    QCOMPARE(log.entries(), (QStringList{"isRefreshing", "isLoadingMore"}));
    QVERIFY(script.call(1).stop.stop_requested());

    // The next page's answer and failure arrive late and change nothing.
    log.clear();
    // The superseded next page finishes, but its answer is thrown away without a signal.
    script.answer(1, page({7}, 8));
    QVERIFY(more->finished);
    QCOMPARE(log.entries(), QStringList());
    QCOMPARE(ids(*resource), QList<qint64>({1, 2, 3}));

    script.answer(2, page({1, 9}, std::nullopt));
    // The refreshed first page replaces the list, so 2 and 3 are gone.
    QCOMPARE(ids(*resource), QList<qint64>({1, 9}));
    QVERIFY(!resource->nextCursor());
    QVERIFY(!resource->totalCount()); // a first page without a count clears it
}

void tst_PagedResource::cancelledFirstPageStillStoresAnswer()
{
    Script script;
    script.answersAfterStop = true;
    auto resource = makeResource(script);
    std::stop_source caller;
    // The caller's stop token is passed to the load and stopped while the fetch is pending.
    auto outcome = startTask(resource->refresh(caller.get_token()));
    caller.request_stop();

    // The answer to a stopped first page is still stored, and both loading flags are cleared.
    script.answer(0, page({1}, 2));
    QVERIFY(outcome->finished);
    QCOMPARE(ids(*resource), QList<qint64>{1});
    QVERIFY(!resource->isRefreshing());
    QVERIFY(!resource->isLoadingFirstPage());
}

void tst_PagedResource::resetDuringNextPage()
{
    Script script;
    script.answersAfterStop = true;
    auto resource = makeResource(script);
    loadFirstPage(*resource, script);
    auto more = startTask(resource->loadMore());
    SignalLog log(*resource);

    // A reset clears the list, count, loading flag, date and cursor, and returns the page policy
    // to Cached.
    resource->reset();
    QCOMPARE(log.entries(),
             (QStringList{"state:loading", "totalCount", "isLoadingMore", "lastUpdated", "nextCursor"}));
    QCOMPARE(resource->pagePolicy(), FetchPolicy::Cached);

    log.clear();
    // The failure of the next page begun before the reset neither signals nor sets loadMoreError.
    script.fail(1, NetworkError::serverError(500));
    QVERIFY(more->finished);
    QCOMPARE(log.entries(), QStringList());
    QVERIFY(!resource->loadMoreError());

    // A reset list loads its first page again when asked.
    auto again = startTask(resource->loadIfNeeded());
    // Call 2 is a new first page, without a cursor.
    QCOMPARE(script.count(), 3);
    QVERIFY(!script.last().cursor);
    // This script answers after a stop too: end the load rather than leave it suspended.
    script.fail(2, NetworkError::serverError(500));
    QVERIFY(again->finished);
}

void tst_PagedResource::resetOfFreshResource()
{
    Script script;
    auto resource = makeResource(script);
    SignalLog log(*resource);
    resource->reset();
    // A fresh resource reports only the loading state and the cursor, since it has no count, date
    // or running page to clear.
    QCOMPARE(log.entries(), (QStringList{"state:loading", "nextCursor"}));
    // One reset raises the coordinator's generation to 1.
    QCOMPARE(resource->coordinator().generation(), 1);
}

void tst_PagedResource::destroyedWhileLoading_data()
{
    QTest::addColumn<bool>("nextPage");
    QTest::addColumn<bool>("fetchStillAnswers");
    QTest::newRow("first page, fetch fails with the stop") << false << false;
    QTest::newRow("first page, fetch answers later") << false << true;
    QTest::newRow("next page, fetch fails with the stop") << true << false;
    QTest::newRow("next page, fetch answers later") << true << true;
}

void tst_PagedResource::destroyedWhileLoading()
{
    QFETCH(bool, nextPage);
    QFETCH(bool, fetchStillAnswers);
    Script script;
    auto resource = makeResource(script);
    if (nextPage)
        loadFirstPage(*resource, script);
    script.answersAfterStop = fetchStillAnswers;
    LogCapture capture;

    auto outcome = startTask(nextPage ? resource->loadMore() : resource->refresh());
    const int call = script.count() - 1;
    // Destroying the resource requests a stop on the pending fetch.
    resource.reset();
    QVERIFY(script.call(call).stop.stop_requested());
    if (fetchStillAnswers)
        script.answer(call, page({8}, 9));
    // The load finishes whether the fetch fails with the stop or is answered later.
    QVERIFY(outcome->finished);
    // A load ended by destroying its resource logs no failure.
    QVERIFY(capture.messages(QStringLiteral("PagedResource")).isEmpty());
}

void tst_PagedResource::setReadFlagForNotifications()
{
    Script script;
    auto resource = makeResource(script);
    // With no list shown there are no rows to mark, and the state stays loading.
    resource->setReadFlagForNotifications(QSet<qint64>{1}, true); // nothing shown: nothing happens
    QVERIFY(resource->state().isLoading());

    loadFirstPage(*resource, script);
    SignalLog log(*resource);
    // Ids 1 and 3 are shown and get marked; 99 is not shown and is ignored.
    resource->setReadFlagForNotifications(QSet<qint64>{1, 3, 99}, true);

    // The write is reported as a single state change, and the total count is left untouched.
    QCOMPARE(log.entries(), QStringList{"state:loaded"});
    QList<bool> flags;
    for (const Row &row : *resource->state().value())
        flags.append(row.isRead);
    QCOMPARE(flags, (QList<bool>{true, false, true}));
    QCOMPARE(resource->totalCount(), 10);
}

// A long list that streams in page by page must not be copied whole for each page: that made
// loading a 20,000-item list quadratic. Each shown item counts its copies.
void tst_PagedResource::nextPageLeavesShownItemsUncopied()
{
    struct CountedRow
    {
        qint64 id = 0;
        std::shared_ptr<int> copies;

        CountedRow(qint64 id, std::shared_ptr<int> copies) : id(id), copies(std::move(copies)) {}
        // Copies raise the shared counter while moves leave it alone, so the counter tells copying
        // from moving.
        CountedRow(const CountedRow &other) : id(other.id), copies(other.copies) { ++*copies; }
        CountedRow(CountedRow &&) noexcept = default;
        CountedRow &operator=(const CountedRow &other)
        {
            id = other.id;
            copies = other.copies;
            ++*copies;
            return *this;
        }
        CountedRow &operator=(CountedRow &&) noexcept = default;
    };
    using CountedResource = PagedResource<CountedRow, qint64>;
    FetchScript<CountedResource::PageType> script;
    CountedResource resource(QStringLiteral("CountedRow"),
                             [&script](std::optional<qint64> cursor, FetchPolicy policy, std::stop_token stop) {
                                 return script.fetch(cursor, policy, stop);
                             });
    const auto shownCopies = std::make_shared<int>(0);
    // Separate counters for the shown rows and the next page's rows, so only the shown rows are
    // checked.
    const auto pageCopies = std::make_shared<int>(0);
    const auto pageOf = [](qint64 from, qint64 count, std::shared_ptr<int> copies, std::optional<qint64> next) {
        CountedResource::PageType page;
        for (qint64 id = from; id < from + count; ++id)
            page.items.emplace_back(id, copies);
        page.nextCursor = next;
        return page;
    };

    auto first = startTask(resource.loadCached());
    script.answer(0, pageOf(0, 500, shownCopies, 500));
    QVERIFY(first->finished);
    *shownCopies = 0;

    auto more = startTask(resource.loadMore());
    script.answer(1, pageOf(500, 100, pageCopies, std::nullopt));
    QVERIFY(more->finished);

    QCOMPARE(resource.state().value()->size(), std::size_t(600));
    QCOMPARE(resource.state().value()->back().id, qint64(599));
    // Appending 100 rows copied none of the 500 already shown.
    QCOMPARE(*shownCopies, 0);
}

void tst_PagedResource::appendedFromTellsAPageFromAReplacement_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<qsizetype>("appendedFrom");
    // After a first page of 1, 2, 3. Views insert only the rows behind `appendedFrom`; a wrong
    // value there shows rows twice or misses a replaced list.
    QTest::newRow("first page") << QString() << qsizetype(-1);
    // A page appended to the 3 shown rows reports index 3, the first new row.
    QTest::newRow("next page") << QStringLiteral("page") << qsizetype(3);
    // Even a page of known ids reports 3, which leaves an empty range of new rows.
    QTest::newRow("next page of known ids") << QStringLiteral("known page") << qsizetype(3);
    QTest::newRow("refresh after a page") << QStringLiteral("page, refresh") << qsizetype(-1);
    QTest::newRow("a store's own write after a page") << QStringLiteral("page, setState") << qsizetype(-1);
    QTest::newRow("reset after a page") << QStringLiteral("page, reset") << qsizetype(-1);
}

void tst_PagedResource::appendedFromTellsAPageFromAReplacement()
{
    QFETCH(QString, write);
    QFETCH(qsizetype, appendedFrom);
    Script script;
    auto resource = makeResource(script);
    loadFirstPage(*resource, script);
    if (write.startsWith(QLatin1String("page")) || write.startsWith(QLatin1String("known"))) {
        auto more = startTask(resource->loadMore());
        script.answer(1, write.startsWith(QLatin1String("known")) ? page({2, 3}, 5) : page({4, 5}, 5));
        QVERIFY(more->finished);
    }
    // What a view reads while the write is announced.
    qsizetype seen = -2;
    // Reads appendedFrom during the announcement, as a view would.
    connect(resource.get(), &LoadableResourceBase::stateChanged, this, [&] { seen = resource->appendedFrom(); });
    if (write.endsWith(QLatin1String("refresh"))) {
        auto refresh = startTask(resource->refresh());
        script.answer(2, page({4, 7}, 2));
        QVERIFY(refresh->finished);
    } else if (write.endsWith(QLatin1String("setState"))) {
        resource->setState(PageState<std::vector<Row>>::loaded({Row{2, false}}));
    } else if (write.endsWith(QLatin1String("reset"))) {
        resource->reset();
    } else {
        // Without a further write, the value left by the last load is read directly.
        seen = resource->appendedFrom();
    }
    QCOMPARE(seen, appendedFrom);
}

void tst_PagedResource::replacedLongListIsFreedOnAWorkerAfterItsAnnouncement()
{
    // Records the thread that drops the last item holding it.
    struct Probe
    {
        std::atomic<QThread *> *freedOn;
        // Records which thread ran the destructor, which runs when the last item holding the probe
        // is dropped.
        ~Probe() { freedOn->store(QThread::currentThread()); }
    };
    struct Item
    {
        qint64 id = 0;
        std::shared_ptr<Probe> probe;
    };
    using Items = PagedResource<Item, qint64>;
    FetchScript<Items::PageType> script;
    Items resource(QStringLiteral("Item"), [&script](std::optional<qint64> cursor, FetchPolicy policy,
                                                    std::stop_token stop) { return script.fetch(cursor, policy, stop); });
    std::atomic<QThread *> freedOn = nullptr;
    // All 5000 items share this probe, so it is destroyed only when the whole list is freed.
    std::shared_ptr<Probe> probe(new Probe{&freedOn});
    Items::PageType first;
    for (qint64 id = 0; id < 5000; ++id)
        first.items.push_back(Item{id, probe});
    std::weak_ptr<Probe> watched = probe;
    // Drops the test's own reference, leaving the items as the only holders of the probe.
    probe.reset();
    auto load = startTask(resource.loadCached());
    script.answer(0, std::move(first));
    QVERIFY(load->finished);

    // While the refresh is announced, a view may still read the rows it showed.
    bool aliveWhileAnnounced = false;
    connect(&resource, &LoadableResourceBase::stateChanged, this,
            [&] { aliveWhileAnnounced = !watched.expired(); });
    auto refresh = startTask(resource.refresh());
    // An empty first page replaces the 5000 items, releasing them.
    script.answer(1, Items::PageType{});
    QVERIFY(refresh->finished);
    QVERIFY(aliveWhileAnnounced);
    // Nor is it freed while the GUI thread goes on to paint the new state: the worker's frees
    // would have the GUI thread's next allocations merge the freed blocks.
    QVERIFY(!watched.expired());
    // The old list has been handed over for release but not yet freed.
    QVERIFY(WorkerRelease::isPending());
    QTRY_VERIFY(freedOn.load() != nullptr);
    // The list was freed on a thread other than the test's own.
    QVERIFY(freedOn.load() != QThread::currentThread());
    QTRY_VERIFY(!WorkerRelease::isPending());
}

void tst_PagedResource::nextPageComparesWithTheListShownNow_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<QList<qint64>>("expectedIds");

    // The ids seen by earlier pages are kept between pages; after any other write of the list
    // they must be taken from the list as it is now, or a page drops ids no longer shown (or
    // repeats ones that are).
    // The last page holds 1, 2, 3, 4, 5 and 9; what the list lacks is appended in page order.
    QTest::newRow("pages only") << QString() << QList<qint64>{1, 2, 3, 4, 5, 9};
    // After the refresh the list is 4, 7: 4 is known, so 1, 2, 3, 5 and 9 are appended.
    QTest::newRow("refreshed first page") << QStringLiteral("refresh") << QList<qint64>{4, 7, 1, 2, 3, 5, 9};
    // The store wrote 2, 4, so those are dropped and 1, 3, 5 and 9 are appended.
    QTest::newRow("a store's own write") << QStringLiteral("setState") << QList<qint64>{2, 4, 1, 3, 5, 9};
}

void tst_PagedResource::nextPageComparesWithTheListShownNow()
{
    QFETCH(QString, write);
    QFETCH(QList<qint64>, expectedIds);
    Script script;
    auto resource = makeResource(script);
    loadFirstPage(*resource, script);
    auto more = startTask(resource->loadMore());
    script.answer(1, page({4, 5}, 5));
    QVERIFY(more->finished);

    if (write == QLatin1String("refresh")) {
        auto refresh = startTask(resource->refresh());
        script.answer(2, page({4, 7}, 2));
        QVERIFY(refresh->finished);
    } else if (write == QLatin1String("setState")) {
        resource->setState(PageState<std::vector<Row>>::loaded({Row{2, false}, Row{4, false}}));
    }
    auto next = startTask(resource->loadMore());
    script.answer(script.count() - 1, page({1, 2, 3, 4, 5, 9}, std::nullopt));
    QVERIFY(next->finished);
    QCOMPARE(ids(*resource), expectedIds);
}

void tst_PagedResource::idsThatHashAlikeAreToldApart()
{
    using CollidingResource = PagedResource<CollidingRow, qint64>;
    FetchScript<CollidingResource::PageType> script;
    CollidingResource resource(QStringLiteral("CollidingRow"),
                               [&script](std::optional<qint64> cursor, FetchPolicy policy, std::stop_token stop) {
                                   return script.fetch(cursor, policy, stop);
                               });
    // Builds a page of colliding ids and answers the newest call with it.
    const auto answer = [&script](QList<qint64> values, std::optional<qint64> next) {
        CollidingResource::PageType result;
        for (qint64 value : values)
            result.items.push_back(CollidingRow{CollidingId{value}});
        result.nextCursor = next;
        script.answer(script.count() - 1, std::move(result));
    };
    auto first = startTask(resource.loadCached());
    answer({1, 2}, 2);
    QVERIFY(first->finished);
    auto more = startTask(resource.loadMore());
    // Against 1, 2 this page appends 3 and 4; 2, the second 3 and 1 are dropped.
    answer({3, 2, 4, 3, 1}, 5);
    QVERIFY(more->finished);
    auto last = startTask(resource.loadMore());
    answer({5, 4}, std::nullopt);
    QVERIFY(last->finished);

    QList<qint64> shown;
    for (const CollidingRow &row : *resource.state().value())
        shown.append(row.id.value);
    // 1 to 5 each appear once, although all ids hash alike.
    QCOMPARE(shown, (QList<qint64>{1, 2, 3, 4, 5}));
}

void tst_PagedResource::listenersWriteIsHashedAgain_data()
{
    QTest::addColumn<bool>("duringFirstPage");
    QTest::addColumn<QList<qint64>>("written");
    QTest::addColumn<QList<qint64>>("nextPage");
    QTest::addColumn<QList<qint64>>("expectedIds");

    // A listener told of a page writes the list: the next page is compared with what it wrote.
    // The first page is 1, 2, 3; during an appended page's announcement the list is 1 to 5.
    QTest::newRow("ids added while a first page is announced")
        << true << QList<qint64>{1, 2, 3, 7} << QList<qint64>{7, 8} << QList<qint64>{1, 2, 3, 7, 8};
    // The fault: the added id counted as hashed with the page, so a later page appended it twice.
    QTest::newRow("ids added while an appended page is announced")
        << false << QList<qint64>{1, 2, 3, 4, 5, 9} << QList<qint64>{9, 10} << QList<qint64>{1, 2, 3, 4, 5, 9, 10};
    // The list is written down to 1, 2, so 3 and 4 count as new again and are appended with 11.
    QTest::newRow("ids dropped while an appended page is announced")
        << false << QList<qint64>{1, 2} << QList<qint64>{3, 4, 11} << QList<qint64>{1, 2, 3, 4, 11};
}

void tst_PagedResource::listenersWriteIsHashedAgain()
{
    QFETCH(bool, duringFirstPage);
    QFETCH(QList<qint64>, written);
    QFETCH(QList<qint64>, nextPage);
    QFETCH(QList<qint64>, expectedIds);
    Script script;
    auto resource = makeResource(script);
    // Arms the listener so it writes the list only once; std::exchange clears the flag as it
    // fires.
    bool armed = duringFirstPage;
    connect(resource.get(), &LoadableResourceBase::stateChanged, resource.get(), [&] {
        if (!resource->state().hasValue() || !std::exchange(armed, false))
            return;
        std::vector<Row> rows;
        for (qint64 id : written)
            rows.push_back(Row{id, false});
        // Writes the list from inside the state-change announcement, while a page is still being
        // stored.
        resource->setState(PageState<std::vector<Row>>::loaded(std::move(rows)));
    });
    loadFirstPage(*resource, script);
    if (!duringFirstPage) {
        armed = true;
        auto more = startTask(resource->loadMore());
        script.answer(1, page({4, 5}, 5));
        QVERIFY(more->finished);
    }
    // The listener has fired and its write is what is shown.
    QVERIFY(!armed);
    QCOMPARE(ids(*resource), written);

    auto next = startTask(resource->loadMore());
    script.answer(script.count() - 1, page(nextPage, std::nullopt));
    QVERIFY(next->finished);
    QCOMPARE(ids(*resource), expectedIds);
}

void tst_PagedResource::aLongListWrittenElsewhereIsHashedOnAWorker_data()
{
    QTest::addColumn<bool>("writtenMeanwhile");
    QTest::newRow("the list as it was written") << false;
    // The hashes made on the worker are of a list no longer shown: the page is compared with
    // the list written meanwhile.
    QTest::newRow("the list written again while it is hashed") << true;
}

// A store's write of a long list is hashed again before the next page, off the GUI thread: the
// page lands once the worker is done, compared with the list as written.
void tst_PagedResource::aLongListWrittenElsewhereIsHashedOnAWorker()
{
    QFETCH(bool, writtenMeanwhile);
    Script script;
    auto resource = makeResource(script);
    loadFirstPage(*resource, script);
    // Just over the WorkerRelease::kOnWorkerFrom threshold, so the written list counts as long.
    const qint64 count = qint64(WorkerRelease::kOnWorkerFrom) + 10;
    const auto write = [&resource](qint64 from, qint64 to) {
        std::vector<Row> rows;
        for (qint64 id = from; id <= to; ++id)
            rows.push_back(Row{id, false});
        resource->setState(PageState<std::vector<Row>>::loaded(std::move(rows)));
    };
    write(1, count);

    auto next = startTask(resource->loadMore());
    // The page is held back until the worker has hashed the written list.
    script.answer(script.count() - 1, page({count, count + 1, 5, count + 2}, std::nullopt));
    QVERIFY(!next->finished);
    if (writtenMeanwhile)
        write(10, count + 1);
    QTRY_VERIFY(next->finished);
    QList<qint64> expected;
    for (qint64 id = writtenMeanwhile ? 10 : 1; id <= count + 2; ++id)
        expected.append(id);
    // In the rewritten list 5 is no longer shown, so it is appended after count + 1 and before
    // count + 2.
    if (writtenMeanwhile)
        expected.insert(expected.size() - 1, 5);
    QCOMPARE(ids(*resource), expected);
}

// The ids are remembered in segments of IdHashSet::kSegmentSize: a page's repeats are found in
// any of them, the first as well as the last.
void tst_PagedResource::idsAcrossHashSegmentsAreKnown()
{
    Script script;
    auto resource = makeResource(script);
    // Spans three segments: two full ones and 100 ids in the third.
    const qint64 firstCount = 2 * IdHashSet::kSegmentSize + 100;
    QList<qint64> firstIds;
    for (qint64 id = 1; id <= firstCount; ++id)
        firstIds.append(id);
    auto first = startTask(resource->loadCached());
    script.answer(0, page(firstIds, firstCount));
    QVERIFY(first->finished);

    // One known id from each segment: the first, the second and the last.
    const QList<qint64> repeats{1, IdHashSet::kSegmentSize + 7, firstCount};
    QList<qint64> pageIds{firstCount + 1};
    pageIds.append(repeats);
    pageIds.append(firstCount + 2);
    for (int round = 0; round < 2; ++round) {
        auto more = startTask(resource->loadMore());
        // Round 0 appends only firstCount + 1 and firstCount + 2; round 1 repeats known ids alone
        // and appends nothing.
        script.answer(script.count() - 1, page(round == 0 ? pageIds : repeats, firstCount + 2));
        QVERIFY(more->finished);
    }
    QList<qint64> expected = firstIds;
    expected << firstCount + 1 << firstCount + 2;
    QCOMPARE(ids(*resource), expected);
}

// A list kept in a std::deque grows page by page without moving the items it holds, so a long
// list costs a page the same wherever it stands.
void tst_PagedResource::dequeKeepsItsItemsInPlace()
{
    using DequeResource = PagedResource<Row, qint64, std::deque<Row>>;
    FetchScript<DequeResource::PageType> script;
    DequeResource resource(QStringLiteral("Row"), [&script](std::optional<qint64> cursor, FetchPolicy policy,
                                                            std::stop_token stop) { return script.fetch(cursor, policy, stop); });
    const auto pageFrom = [](qint64 from, qint64 count) {
        DequeResource::PageType result;
        for (qint64 id = from; id < from + count; ++id)
            result.items.push_back(Row{id, false});
        result.nextCursor = from + count;
        return result;
    };
    auto first = startTask(resource.loadCached());
    script.answer(0, pageFrom(0, 3000));
    QVERIFY(first->finished);
    // Addresses of the first page's first and last row, checked again after the list has grown.
    const Row *firstRow = &resource.state().value()->front();
    const Row *lastRow = &resource.state().value()->back();
    // Pages of 200 ids starting every 100 overlap the list by 100, so each adds 100; the last
    // starts at 19900 and ends at 20099, giving 20100 rows.
    for (qint64 from = 2900; from < 20000; from += 100) {
        auto more = startTask(resource.loadMore());
        script.answer(script.count() - 1, pageFrom(from, 200));
        QVERIFY(more->finished);
    }
    const std::deque<Row> &rows = *resource.state().value();
    QCOMPARE(rows.size(), std::size_t(20100));
    // The rows kept their addresses, so growing the deque moved none of them.
    QCOMPARE(&rows.front(), firstRow);
    QCOMPARE(&rows[2999], lastRow);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row i holds id i, so the overlapping pages appended in order without gaps or repeats.
        if (rows[i].id != qint64(i))
            QFAIL(qPrintable(QStringLiteral("row %1 holds id %2").arg(i).arg(rows[i].id)));
    }
}

} // namespace PagedResourceTests

using PagedResourceTests::tst_PagedResource;

QTEST_GUILESS_MAIN(tst_PagedResource)
#include "tst_PagedResource.moc"
