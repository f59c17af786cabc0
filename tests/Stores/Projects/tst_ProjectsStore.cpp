/*
 * Tests ProjectsStore and ProjectDetailStore against a SessionsTestService that answers GraphQL
 * operations from fixtures and records each request. Every test gets a fresh service from init and
 * drives the store's coroutine methods to completion with runTask. It then checks the store's
 * counts and flags and the variables that were sent. The offsets helper reads the pagination
 * offset of every FetchCodingAgentProjects request, and steps builds the expected walk of 50-item
 * pages, so a whole page sequence is compared in one QCOMPARE.
 */
#include "Stores/Sessions/SessionsTestService.h"

#include "Stores/Projects/ProjectDetailStore.h"
#include "Stores/Projects/ProjectsStore.h"
#include "Stores/Sessions/ProjectIdentifier.h"

#include "TaskRunner.h"

#include <QJsonArray>

using TestSupport::runTask;

namespace {

// Collects variables.pagination.offset of each recorded FetchCodingAgentProjects request, in the
// order sent; a request without that path yields 0, the default of toInteger.
QList<qint64> offsets(const SessionsTestService &test)
{
    QList<qint64> result;
    for (const auto &request : test.requests("FetchCodingAgentProjects"))
        result << request.json()[QStringLiteral("variables")][QStringLiteral("pagination")][QStringLiteral("offset")].toInteger();
    return result;
}

// Lists the offsets of a 50-item page walk with both ends included, so steps(0, 450) is 0, 50, …,
// 450, which is ten values; if from is greater than to, the list is empty.
QList<qint64> steps(qint64 from, qint64 to)
{
    QList<qint64> values;
    for (qint64 v = from; v <= to; v += 50)
        values << v;
    return values;
}

} // namespace

class tst_ProjectsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fillsToFiveHundred();
    void loadAllAndRefresh();
    void failedPageStopsAndRetryResumes();
    void agentFilter();
    void withoutUserId();
    void refreshedPageIsWhatACachedLoadShows();
    void projectDetail();

private:
    // Replaced in init and destroyed in cleanup, so recorded requests, fixture overrides and
    // configured failures do not carry from one test into the next.
    std::unique_ptr<SessionsTestService> m_test;
};

void tst_ProjectsStore::init()
{
    m_test = std::make_unique<SessionsTestService>();
    // If init fails, QtTest does not run the test function, so no test works against a service
    // that never started.
    QVERIFY(m_test->start());
}

void tst_ProjectsStore::cleanup()
{
    m_test.reset();
}

void tst_ProjectsStore::fillsToFiveHundred()
{
    ProjectsStore store(*m_test->service, SessionsTestService::userId);
    // loadIfNeeded pages on its own until 500 of the fixture's 800 projects are loaded, stops
    // there and leaves allLoaded false; with no agent set, the filter variable stays null.
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    QCOMPARE(store.loadedCount(), 500);
    QCOMPARE(store.projects().totalCount(), 800);
    QCOMPARE(offsets(*m_test), steps(0, 450)); // exactly 10 requests
    QVERIFY(!store.isLoadingPages());
    QVERIFY(!store.allLoaded());
    QVERIFY(m_test->variables("FetchCodingAgentProjects").value(QStringLiteral("filter")).isNull());
}

void tst_ProjectsStore::loadAllAndRefresh()
{
    ProjectsStore store(*m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    // Passing true lets paging continue past the 500 already shown until all 800 are loaded.
    QVERIFY(runTask(store.loadPages(0, true)).finished);
    QCOMPARE(store.loadedCount(), 800);
    QVERIFY(store.allLoaded());
    // Clears the log so that offsets below counts only the refresh's requests.
    m_test->double_->clearRequests();
    // A refresh loads as many again as were shown.
    QVERIFY(runTask(store.refresh()).finished);
    QCOMPARE(store.loadedCount(), 800);
    // The refresh starts again at offset 0 and walks up to 750, which is sixteen pages covering
    // the 800 shown, rather than stopping at the automatic 500.
    QCOMPARE(offsets(*m_test), steps(0, 750));
}

void tst_ProjectsStore::failedPageStopsAndRetryResumes()
{
    ProjectsStore store(*m_test->service, SessionsTestService::userId);
    // loadCached loads only the first page, which is why 50 projects remain after the failure
    // below.
    QVERIFY(runTask(store.projects().loadCached()).finished);
    // Makes the next FetchCodingAgentProjects answer an HTTP 500 with an empty JSON object; as the
    // offsets at the end show, only one request fails.
    m_test->double_->setFailure(QStringLiteral("FetchCodingAgentProjects"), ServiceDouble::Failure{500, "{}"}, 1);
    // The page at offset 50 fails, so paging stops, loadMoreError is set and the 50 loaded
    // projects stay.
    QVERIFY(runTask(store.loadPages(500, false)).finished);
    QVERIFY(store.projects().loadMoreError().has_value());
    QCOMPARE(store.loadedCount(), 50);
    QVERIFY(!store.isLoadingPages());

    // Retrying clears the error and resumes at the failed offset instead of reloading from 0.
    QVERIFY(runTask(store.loadPages(500, false)).finished);
    QVERIFY(!store.projects().loadMoreError());
    QCOMPARE(store.loadedCount(), 500);
    // The offsets 0, 50 (failed), 50 (retried) and 100 show that only the failed page is repeated.
    QCOMPARE(offsets(*m_test).mid(0, 4), (QList<qint64>{0, 50, 50, 100}));
}

void tst_ProjectsStore::agentFilter()
{
    ProjectsStore store(*m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    const auto before = m_test->requests("FetchCodingAgentProjects").size();
    // No agent was set, so setting none again changes nothing and sends no request.
    QVERIFY(runTask(store.setAgent(std::nullopt)).finished);
    QCOMPARE(m_test->requests("FetchCodingAgentProjects").size(), before);

    // Choosing an agent reloads with a clientType filter; the filtered fixture has fewer than 50
    // projects, so a single page loads everything and allLoaded turns true.
    QVERIFY(runTask(store.setAgent(AgentBrand::codex)).finished);
    QCOMPARE(SessionsTestService::compact(m_test->variables("FetchCodingAgentProjects").value(QStringLiteral("filter"))),
             QByteArray(R"({"clientType":"codex"})"));
    QVERIFY(store.allLoaded());
    QVERIFY(store.loadedCount() > 0);
    QVERIFY(store.loadedCount() < 50);
}

void tst_ProjectsStore::withoutUserId()
{
    ProjectsStore store(*m_test->service, std::nullopt);
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    // Without a user id the store fails with this message without sending anything, and paging is
    // left off.
    QCOMPARE(store.projects().state().errorMessage(), QStringLiteral("No user information available."));
    QVERIFY(!store.isLoadingPages());
}

void tst_ProjectsStore::refreshedPageIsWhatACachedLoadShows()
{
    ProjectsStore first(*m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(first.loadIfNeeded()).finished);

    // Keeps only the first edge of the fixture and sets totalCount to 1. QJsonObject accessors
    // return copies, so each nested level has to be written back outward, ending at body, before
    // the trimmed answer is installed.
    QJsonObject body = m_test->double_->fixture(QStringLiteral("FetchCodingAgentProjects"));
    QJsonObject data = body[QStringLiteral("data")].toObject();
    QJsonObject user = data[QStringLiteral("fetchUser")].toObject();
    QJsonObject otel = user[QStringLiteral("aiCodeOtel")].toObject();
    QJsonObject projects = otel[QStringLiteral("projects")].toObject();
    projects[QStringLiteral("edges")] = QJsonArray{projects[QStringLiteral("edges")].toArray().first()};
    projects[QStringLiteral("totalCount")] = 1;
    otel[QStringLiteral("projects")] = projects;
    user[QStringLiteral("aiCodeOtel")] = otel;
    data[QStringLiteral("fetchUser")] = user;
    body[QStringLiteral("data")] = data;
    m_test->double_->setOperationResponse(QStringLiteral("FetchCodingAgentProjects"), body);

    // The refresh fetches the trimmed answer and replaces the 500 loaded projects with that single
    // one.
    QVERIFY(runTask(first.refresh()).finished);
    QCOMPARE(first.loadedCount(), 1);
    m_test->double_->clearRequests();
    // A later cached load never shows the older list the refresh replaced.
    ProjectsStore later(*m_test->service, SessionsTestService::userId);
    QVERIFY(runTask(later.loadIfNeeded()).finished);
    QCOMPARE(later.loadedCount(), 1);
    QVERIFY(later.allLoaded());
    QVERIFY(m_test->requests("FetchCodingAgentProjects").isEmpty());
}

void tst_ProjectsStore::projectDetail()
{
    // Builds the project id from a machine name and a path; the fixture answer for this id has one
    // session and a timezoneOffset of 60.
    const QString id = projectIdentifier(QStringLiteral("maya-mbp.local"), QStringLiteral("/Users/maya/src/orvella-desktop"));
    ProjectDetailStore store(*m_test->service, SessionsTestService::userId, id);
    QVERIFY(runTask(store.loadIfNeeded()).finished);
    QVERIFY(store.detail().state().hasValue());
    const ProjectDetailData &detail = *store.detail().state().value();
    QCOMPARE(detail.name(), QStringLiteral("orvella-desktop"));
    QCOMPARE(detail.sessions.size(), std::size_t(1));
    QCOMPARE(detail.timezoneOffset, 60);
    // The detail query asks for only one session, starting at lastId 0.
    QCOMPARE(SessionsTestService::compact(m_test->variables("FetchCodingAgentProject").value(QStringLiteral("sessionsPagination"))),
             QByteArray(R"({"lastId":0,"limit":1})"));
    // Its own sessions list names the project.
    QVERIFY(store.sessions().sessions().state().hasValue());
    // The detail store's nested sessions list sends the same project id in its
    // FetchCodingAgentSessions filter.
    QCOMPARE(m_test->variables("FetchCodingAgentSessions")[QStringLiteral("filter")][QStringLiteral("projectId")].toString(), id);

    // With an identifier that matches no project, the detail ends in the empty state, not in an
    // error.
    ProjectDetailStore gone(*m_test->service, SessionsTestService::userId, QStringLiteral("bm9uZTovbm9uZQ=="));
    QVERIFY(runTask(gone.loadIfNeeded()).finished);
    QVERIFY(gone.detail().state().isEmpty());
}

QTEST_GUILESS_MAIN(tst_ProjectsStore)
#include "tst_ProjectsStore.moc"
