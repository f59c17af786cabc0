/*
 * Tests PromptsStore against the recording test service. The tests check the filter and order
 * variables of the first page and cursor paging to the end. They also check that an unchanged
 * search sends nothing, that a late answer superseded by a newer filter is dropped, and that the
 * store fails without a user id. setClock pins the end of the window, so the expected since and
 * until can be written out exactly.
 */
#include "Stores/Sessions/SessionsTestService.h"

#include "Stores/Prompts/PromptsStore.h"

#include "TaskRunner.h"

#include <QSignalSpy>

using TestSupport::runTask;
using TestSupport::startTask;

class tst_PromptsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstPageAndPaging();
    void unchangedSearchSendsNothing();
    void staleAnswerKeepsSummary();
    void withoutUserId();

private:
    std::unique_ptr<SessionsTestService> m_test;
};

void tst_PromptsStore::init()
{
    m_test = std::make_unique<SessionsTestService>();
    QVERIFY(m_test->start());
}

void tst_PromptsStore::cleanup()
{
    m_test.reset();
}

void tst_PromptsStore::firstPageAndPaging()
{
    PromptsStore store(*m_test->service, SessionsTestService::userId);
    const QDateTime end(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC);
    // With the clock fixed, the default thirty-day window runs from thirty days before end up to
    // end, as the expected filter shows.
    store.setClock([end] { return end; });
    QVERIFY(runTask(store.sessions().loadCached()).finished);
    const QJsonObject variables = m_test->variables("FetchUserPrompts");
    QCOMPARE(SessionsTestService::compact(variables.value(QStringLiteral("filter"))),
             QByteArray(R"({"clientType":null,"host":null,"prompt":null,"pwd":null,"since":"2026-11-14T09:00:00Z","until":"2026-12-14T09:00:00Z"})"));
    QCOMPARE(SessionsTestService::compact(variables.value(QStringLiteral("orderBy"))),
             QByteArray(R"({"direction":"DESC","field":"START_TIME"})"));
    // Fixture pages hold 30 sessions. The cursor moves 30, then 60, and becomes empty once all 75
    // sessions are loaded.
    QCOMPARE(store.sessions().nextCursor(), 30);
    QVERIFY(store.summary().has_value());
    QCOMPARE(store.summary()->totalSessions, 75);
    QCOMPARE(store.summary()->author.name, QStringLiteral("Maya Chen"));
    QCOMPARE(store.windowEnd(), end);

    QVERIFY(runTask(store.sessions().loadMore()).finished);
    QCOMPARE(store.sessions().nextCursor(), 60);
    QVERIFY(runTask(store.sessions().loadMore()).finished);
    QCOMPARE(store.sessions().nextCursor(), std::nullopt);
    QCOMPARE(store.sessions().state().value()->size(), std::size_t(75));
}

void tst_PromptsStore::unchangedSearchSendsNothing()
{
    PromptsStore store(*m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(store.apply(QStringLiteral("auth"), std::nullopt, std::nullopt)).finished);
    // The keyword trims to the same "auth", and the all client counts the same as no client
    // filter, so this apply sends nothing and only one request is recorded.
    QVERIFY(runTask(store.apply(QStringLiteral("  auth \n"), PromptsClientTypeFilter::all, std::nullopt)).finished);
    QCOMPARE(m_test->requests("FetchUserPrompts").size(), 1);
    QVERIFY(store.hasActiveFilters());

    // A whitespace-only keyword clears the keyword, leaves no active filter and sends a null
    // prompt.
    QVERIFY(runTask(store.apply(QStringLiteral("   "), std::nullopt, std::nullopt)).finished);
    QCOMPARE(store.keyword(), QString());
    QVERIFY(!store.hasActiveFilters());
    QVERIFY(m_test->variables("FetchUserPrompts")[QStringLiteral("filter")][QStringLiteral("prompt")].isNull());
}

void tst_PromptsStore::staleAnswerKeepsSummary()
{
    PromptsStore store(*m_test->service, SessionsTestService::userId);
    ServiceDouble::Failure slow;
    // A Failure with only its delay set holds back the first answer by 400 ms without turning it
    // into an error.
    slow.delay = std::chrono::milliseconds(400);
    m_test->double_->setFailure(QStringLiteral("FetchUserPrompts"), slow, 1);
    auto first = startTask(store.sessions().loadCached());
    // Waits until the slow request has really been sent, so the codex request is issued while the
    // older answer is still pending.
    QTRY_COMPARE(m_test->requests("FetchUserPrompts").size(), 1);
    auto second = startTask(store.apply(std::nullopt, PromptsClientTypeFilter::codex, std::nullopt));
    QSignalSpy summaries(&store, &PromptsStore::summaryChanged);
    QTRY_VERIFY(first->finished && second->finished);
    // The late unfiltered answer, with its 75 sessions, is discarded, so neither its summary nor
    // its sessions replace the newer codex results checked below.
    QCOMPARE(summaries.count(), 1); // only the codex answer
    QVERIFY(store.summary()->totalSessions < 75);
    for (const PromptsSessionData &session : *store.sessions().state().value())
        QCOMPARE(session.brand, AgentBrand::codex);
}

void tst_PromptsStore::withoutUserId()
{
    PromptsStore store(*m_test->service, std::nullopt);
    QVERIFY(runTask(store.sessions().loadCached()).finished);
    QCOMPARE(store.sessions().state().errorMessage(), QStringLiteral("No user information available."));
}

QTEST_GUILESS_MAIN(tst_PromptsStore)
#include "tst_PromptsStore.moc"
