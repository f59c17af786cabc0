/*
 * Tests SessionsStore, SessionDetailStore and fetchRecentSessions against the service double,
 * reached through the real NetworkService. init gives each test a fresh double and service, and
 * cleanup drops them, so recorded requests, canned answers and delays never carry over. runTask
 * drives a task to its end, while startTask leaves it running so a store's in-between state can be
 * checked. Checks read both the store's state and the variables the double recorded, covering what
 * is sent as well as what is shown.
 */
#include "SessionsTestService.h"

#include "Stores/Sessions/RecentSessions.h"
#include "Stores/Sessions/SessionDetailStore.h"
#include "Stores/Sessions/SessionsStore.h"

#include "TaskRunner.h"

#include <QJsonArray>
#include <QSignalSpy>

using TestSupport::runTask;
using TestSupport::startTask;

namespace {

// Returns the distinct client types of the loaded rows in first-seen order, a missing one as an
// empty string, and an empty list when the state holds no rows.
QStringList clientTypes(const SessionsStore &store)
{
    QStringList types;
    if (const auto *rows = store.sessions().state().value()) {
        for (const SessionEdgeData &row : *rows)
            types << row.clientType.value_or(QString());
    }
    types.removeDuplicates();
    return types;
}

// Zero whenever the state holds no value, whether it is loading, empty or failed.
qsizetype rowCount(const SessionsStore &store)
{
    const auto *rows = store.sessions().state().value();
    return rows ? qsizetype(rows->size()) : 0;
}

} // namespace

class tst_SessionsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pagesThroughTheList();
    void equalQuerySendsNothing();
    void sortOnlyChangeKeepsRows();
    void filterChangeClearsRows();
    void supersededAnswerIsDropped();
    void withoutUserId();
    void emptyListIsAskedAgain();
    void detailLoadsAndUnknownSessionIsEmpty();
    void doubleAnswersEachSessionByItsId();
    void refreshedDetailIsWhatACachedLoadShows();
    void recentSessions();

private:
    std::unique_ptr<SessionsTestService> m_test;
};

void tst_SessionsStore::init()
{
    m_test = std::make_unique<SessionsTestService>();
    // Every test needs a listening double, so a failed start stops the test here.
    QVERIFY(m_test->start());
}

void tst_SessionsStore::cleanup()
{
    m_test.reset();
}

void tst_SessionsStore::pagesThroughTheList()
{
    SessionsStore store(*m_test->service, SessionsTestService::userId);
    // The first load fetches one page of 50 out of the 120 the double holds, and the cursor is the
    // offset of the next page.
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    QCOMPARE(rowCount(store), 50);
    QCOMPARE(store.sessions().totalCount(), 120);
    QCOMPARE(store.sessions().nextCursor(), 50);
    const QJsonObject first = m_test->variables("FetchCodingAgentSessions");
    QCOMPARE(first.value(QStringLiteral("id")).toInteger(), SessionsTestService::userId);
    // The default query sends a null filter.
    QVERIFY(first.value(QStringLiteral("filter")).isNull());
    QCOMPARE(SessionsTestService::compact(first.value(QStringLiteral("orderBy"))),
             QByteArray(R"({"direction":"DESC","field":"START_TIME"})"));
    QCOMPARE(SessionsTestService::compact(first.value(QStringLiteral("pagination"))), QByteArray(R"({"limit":50,"offset":0})"));

    // Two more pages bring rows 50 to 99 and 100 to 119, and after the last one there is no
    // cursor.
    QVERIFY(runTask(store.sessions().loadMore()).finished);
    QVERIFY(runTask(store.sessions().loadMore()).finished);
    QCOMPARE(rowCount(store), 120);
    QCOMPARE(store.sessions().nextCursor(), std::nullopt);
    QCOMPARE(SessionsTestService::compact(m_test->variables("FetchCodingAgentSessions").value(QStringLiteral("pagination"))),
             QByteArray(R"({"limit":50,"offset":100})"));

    // A loaded list is not asked for again.
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    QCOMPARE(m_test->requests("FetchCodingAgentSessions").size(), 3);
}

void tst_SessionsStore::equalQuerySendsNothing()
{
    SessionsStore store(*m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    // Counts any switch into or out of the applying state.
    QSignalSpy applying(&store, &SessionsStore::isApplyingQueryChanged);
    // The query equals the loaded default one, so nothing is sent and the applying state never
    // changes.
    QVERIFY(runTask(store.applyQuery(SessionsQuery{})).finished);
    QCOMPARE(m_test->requests("FetchCodingAgentSessions").size(), 1);
    QCOMPARE(applying.count(), 0);
    QVERIFY(!store.isApplyingQuery());
}

void tst_SessionsStore::sortOnlyChangeKeepsRows()
{
    SessionsStore store(*m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    SessionsQuery byTokens;
    byTokens.sortField = SessionsQuery::SortField::tokens;
    // The task is started but not run to its end, so the state while the new order loads can be
    // checked.
    auto applying = startTask(store.applyQuery(byTokens));
    QVERIFY(store.isApplyingQuery());
    QCOMPARE(rowCount(store), 50); // the old rows stay while the new order loads
    QTRY_VERIFY(applying->finished);
    QVERIFY(!store.isApplyingQuery());
    QCOMPARE(SessionsTestService::compact(m_test->variables("FetchCodingAgentSessions").value(QStringLiteral("orderBy"))),
             QByteArray(R"({"direction":"DESC","field":"TOKENS"})"));
    const auto &rows = *store.sessions().state().value();
    // The new order is by tokens, descending like the default direction.
    QVERIFY(rows.front().totalTokens >= rows.back().totalTokens);
}

void tst_SessionsStore::filterChangeClearsRows()
{
    SessionsStore store(*m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    SessionsQuery search;
    search.prompt = QStringLiteral("  crash ");
    auto applying = startTask(store.applyQuery(search));
    // A filter change, unlike a sort-only one, drops the rows and shows loading at once.
    QVERIFY(store.sessions().state().isLoading());
    QTRY_VERIFY(applying->finished);
    QCOMPARE(SessionsTestService::compact(m_test->variables("FetchCodingAgentSessions").value(QStringLiteral("filter"))),
             QByteArray(R"({"clientType":null,"host":null,"projectId":null,"prompt":"crash","pwd":null,"since":null,"until":null})"));
    // The double filters by prompt, so fewer rows than a full page come back.
    QVERIFY(rowCount(store) > 0);
    QVERIFY(rowCount(store) < 50);
}

void tst_SessionsStore::supersededAnswerIsDropped()
{
    SessionsStore store(*m_test->service, SessionsTestService::userId);
    // The first query's answer arrives after the second one's.
    ServiceDouble::Failure slow;
    slow.delay = std::chrono::milliseconds(400);
    // The first request is held back 400 ms so its answer lands after the second query's.
    m_test->double_->setFailure(QStringLiteral("FetchCodingAgentSessions"), slow, 1);
    SessionsQuery codex;
    codex.agent = AgentBrand::codex;
    SessionsQuery claude;
    claude.agent = AgentBrand::claude;
    auto first = startTask(store.applyQuery(codex));
    // Waiting until the first request has reached the double fixes the order of the two requests.
    QTRY_COMPARE(m_test->requests("FetchCodingAgentSessions").size(), 1);
    auto second = startTask(store.applyQuery(claude));
    QTRY_VERIFY(first->finished && second->finished);
    // The later query is the one kept, and the late answer for the first one did not replace its
    // rows.
    QCOMPARE(store.query(), claude);
    QCOMPARE(clientTypes(store), QStringList{QStringLiteral("claude_code")});
}

void tst_SessionsStore::withoutUserId()
{
    // Without a user id both stores fail with the same error message.
    SessionsStore store(*m_test->service, std::nullopt);
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    QCOMPARE(store.sessions().state().errorMessage(), QStringLiteral("No user information available."));
    SessionDetailStore detail(QStringLiteral("s"), *m_test->service, std::nullopt);
    QVERIFY(runTask(detail.loadIfNeeded()).finished);
    QCOMPARE(detail.detail().state().errorMessage(), QStringLiteral("No user information available."));
    // Neither store sends any request.
    QVERIFY(m_test->double_->requests().isEmpty());
}

void tst_SessionsStore::emptyListIsAskedAgain()
{
    SessionsQuery nothing;
    nothing.prompt = QStringLiteral("no session mentions this");
    // The third argument sets the initial query.
    SessionsStore store(*m_test->service, SessionsTestService::userId, nothing);
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    QVERIFY(store.sessions().state().isEmpty());
    // Asked again (the second answer may come from the client's cache).
    QSignalSpy writes(&store.sessions(), &LoadableResourceBase::stateChanged);
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    // State writes show that the empty list was loaded again, unlike a loaded list of rows, which
    // is not.
    QVERIFY(writes.count() > 0);
    QVERIFY(store.sessions().state().isEmpty());
}

void tst_SessionsStore::detailLoadsAndUnknownSessionIsEmpty()
{
    SessionDetailStore known(QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084"), *m_test->service,
                             SessionsTestService::userId);
    // This id is in the double's fixture, so the load yields a session.
    QVERIFY(runTask(known.loadIfNeeded()).finished);
    QVERIFY(known.detail().state().hasValue());
    QCOMPARE(known.detail().state().value()->displayTitle(),
             QStringLiteral("Fix crash when the session window closes mid-load"));
    QCOMPARE(m_test->variables("FetchCodingAgentSession").value(QStringLiteral("sessionId")).toString(),
             QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084"));

    // An answer whose session is null, as for an id the service does not know.
    m_test->double_->setOperationResponse(
        QStringLiteral("FetchCodingAgentSession"),
        QJsonDocument::fromJson(R"({"data":{"fetchUser":{"__typename":"User","aiCodeOtel":{"__typename":"AICodeOtelSummary","session":null}}}})")
            .object());
    SessionDetailStore unknown(QStringLiteral("gone"), *m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(unknown.loadIfNeeded()).finished);
    // A null session decodes as the empty state, not as an error.
    QVERIFY(unknown.detail().state().isEmpty());
}

// The double's detail answers, by id: a session of the list, the archived one, the one whose
// cards carry unusual links, and none for an id it does not know.
void tst_SessionsStore::doubleAnswersEachSessionByItsId()
{
    // Yields the decoded detail only when the load finished with a value, and nullopt otherwise.
    auto load = [this](const QString &sessionId) {
        auto store = std::make_unique<SessionDetailStore>(sessionId, *m_test->service, SessionsTestService::userId);
        std::optional<SessionDetailData> detail;
        if (runTask(store->loadIfNeeded()).finished && store->detail().state().value())
            detail = *store->detail().state().value();
        return detail;
    };
    // An id with a suffix is answered with that same id.
    const auto listed = load(QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084-w2"));
    QVERIFY(listed);
    QCOMPARE(listed->sessionId, QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084-w2"));

    const auto archived = load(QStringLiteral("9d1f6e2a-7c4b-4e8a-b3d5-0a1c2e3f4b5d"));
    QVERIFY(archived);
    QVERIFY(archived->isArchived);
    // The archived session carries a skip reason the decoder knows.
    QCOMPARE(archived->skipReason, std::optional(OrvellaAPI::CCSessionSkipReason::quotaExceeded));

    const auto cards = load(QStringLiteral("3e8b1c7d-52fa-4d09-9a61-c4b2f0e7d813"));
    QVERIFY(cards);
    QCOMPARE(cards->filesEdited.size(), 8);
    // Eight edited files and one pull request are decoded from its cards.
    QCOMPARE(cards->pullRequests.size(), std::size_t(1));

    SessionDetailStore unknown(QStringLiteral("no-such-session"), *m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(unknown.loadIfNeeded()).finished);
    QVERIFY(unknown.detail().state().isEmpty());
}

void tst_SessionsStore::refreshedDetailIsWhatACachedLoadShows()
{
    const QString id = QStringLiteral("27dffd1a-2185-4f6f-ade0-09cf60d72084");
    SessionDetailStore first(id, *m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(first.loadIfNeeded()).finished);

    // QJsonObject levels are copies, so each one is taken out, edited and written back from the
    // inside out.
    QJsonObject body = m_test->double_->fixture(QStringLiteral("FetchCodingAgentSession"));
    QJsonObject data = body[QStringLiteral("data")].toObject();
    QJsonObject user = data[QStringLiteral("fetchUser")].toObject();
    QJsonObject otel = user[QStringLiteral("aiCodeOtel")].toObject();
    QJsonObject session = otel[QStringLiteral("session")].toObject();
    QJsonObject summary = session[QStringLiteral("summary")].toObject();
    summary[QStringLiteral("title")] = QStringLiteral("Renamed");
    session[QStringLiteral("summary")] = summary;
    otel[QStringLiteral("session")] = session;
    user[QStringLiteral("aiCodeOtel")] = otel;
    data[QStringLiteral("fetchUser")] = user;
    body[QStringLiteral("data")] = data;
    m_test->double_->setOperationResponse(QStringLiteral("FetchCodingAgentSession"), body);

    // refresh asks again instead of keeping the loaded value, and the new title shows.
    QVERIFY(runTask(first.refresh()).finished);
    QCOMPARE(first.detail().state().value()->displayTitle(), QStringLiteral("Renamed"));
    // A later cached load never shows older data than the refresh brought.
    SessionDetailStore later(id, *m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(later.loadIfNeeded()).finished);
    QCOMPARE(later.detail().state().value()->displayTitle(), QStringLiteral("Renamed"));
    // There are two requests, the first load and the refresh, because the later store's load is
    // answered from the cache.
    QCOMPARE(m_test->requests("FetchCodingAgentSession").size(), 2);
}

void tst_SessionsStore::recentSessions()
{
    // Asks for five recent sessions, and the first page starts at lastId 0.
    auto outcome = runTask(fetchRecentSessions(SessionsTestService::userId, 5, *m_test->service));
    QVERIFY(outcome.finished);
    QVERIFY(!outcome.error);
    QVERIFY(!outcome.value->empty());
    QCOMPARE(SessionsTestService::compact(m_test->variables("FetchMenuBarSessions").value(QStringLiteral("pagination"))),
             QByteArray(R"({"lastId":0,"limit":5})"));

    // An HTTP 500 answer to the recent-sessions operation.
    m_test->double_->setFailure(QStringLiteral("FetchMenuBarSessions"), ServiceDouble::Failure{500, "{}"});
    auto failed = runTask(fetchRecentSessions(SessionsTestService::userId, 5, *m_test->service));
    QVERIFY(failed.error); // reaches the caller
}

QTEST_GUILESS_MAIN(tst_SessionsStore)
#include "tst_SessionsStore.moc"
