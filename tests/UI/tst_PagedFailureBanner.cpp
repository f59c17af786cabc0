/*
 * Tests a banner that watches a paged resource and offers a retry when a fetch fails. init builds
 * a resource whose fetcher records each cursor and policy it receives and throws a StoreError
 * while m_failing is set. It then runs the cached load and attaches a banner, which starts with
 * none shown. The tests check that retry repeats exactly the failed request, that refresh failures
 * can be left out, and that setResource moves the banner onto another resource.
 */
#include "Stores/PagedResource.h"
#include "Stores/StoreError.h"
#include "UI/ErrorBanner.h"
#include "UI/PagedFailureBanner.h"

#include <QPushButton>
#include <QTest>

#include <memory>

#include "TaskRunner.h"

namespace {

// Minimal item; only its id is filled, from the cursor.
struct Row
{
    qint64 id = 0;
};

using Rows = PagedResource<Row, qint64>;

// One request as the fetcher saw it, so a retry can be compared with the request that failed.
struct Call
{
    std::optional<qint64> cursor;
    FetchPolicy policy;
};

} // namespace

class tst_PagedFailureBanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void retryAsksAgainForWhatFailed_data();
    void retryAsksAgainForWhatFailed();
    void refreshFailureLeftToTheScreen();
    void followsTheResourceItIsGiven();

private:
    // Every request the fetcher has received, in order.
    std::vector<Call> m_calls;
    bool m_failing = false;
    // cleanup resets the banner before this resource, so the banner never outlives what it
    // watches.
    std::unique_ptr<Rows> m_rows;
    std::unique_ptr<PagedFailureBanner> m_banner;
};

void tst_PagedFailureBanner::init()
{
    m_calls.clear();
    m_failing = false;
    m_rows = std::make_unique<Rows>(QStringLiteral("Row"), [this](std::optional<qint64> cursor, FetchPolicy policy,
                                                                  std::stop_token) -> QCoro::Task<Rows::PageType> {
        m_calls.push_back({cursor, policy});
        if (m_failing)
            throw StoreError(QStringLiteral("You're offline."));
        // The row id and the last page field are both the cursor plus one. With no cursor, the
        // first fetch gives row 1 and 1 in that field, and a later loadMore is then expected to
        // ask with cursor 1.
        co_return Rows::PageType{{Row{cursor.value_or(0) + 1}}, 10, cursor.value_or(0) + 1};
    });
    QVERIFY(TestSupport::runTask(m_rows->loadCached()).finished);
    m_banner = std::make_unique<PagedFailureBanner>(m_rows.get());
    QVERIFY(!m_banner->banner());
}

void tst_PagedFailureBanner::cleanup()
{
    m_banner.reset();
    m_rows.reset();
}

void tst_PagedFailureBanner::retryAsksAgainForWhatFailed_data()
{
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<std::optional<qint64>>("cursor");
    QTest::addColumn<FetchPolicy>("policy");
    // A failed refresh is retried as a refresh with no cursor. A failed next page is retried as a
    // cached fetch from cursor 1, the value the first page returned.
    QTest::newRow("failed refresh") << true << std::optional<qint64>() << FetchPolicy::Refresh;
    QTest::newRow("failed next page") << false << std::optional<qint64>(1) << FetchPolicy::Cached;
}

void tst_PagedFailureBanner::retryAsksAgainForWhatFailed()
{
    QFETCH(bool, refresh);
    QFETCH(std::optional<qint64>, cursor);
    QFETCH(FetchPolicy, policy);

    m_failing = true;
    QVERIFY(TestSupport::runTask(refresh ? m_rows->refresh() : m_rows->loadMore()).finished);
    QVERIFY(m_banner->banner());
    QCOMPARE(m_banner->banner()->message(), QStringLiteral("You're offline."));

    m_failing = false;
    // The request count before the click, so exactly one new request must follow it.
    const std::size_t before = m_calls.size();
    m_banner->banner()->findChild<QPushButton *>(QStringLiteral("bannerRetryButton"))->click();
    // The retry runs asynchronously, so the count is awaited.
    QTRY_COMPARE(m_calls.size(), before + 1);
    QCOMPARE(m_calls.back().cursor, cursor);
    QCOMPARE(m_calls.back().policy, policy);
    // The answer clears the error, and the banner with it.
    QTRY_VERIFY(!m_banner->banner());
}

void tst_PagedFailureBanner::refreshFailureLeftToTheScreen()
{
    // With refresh failures left to the screen, the error stays on the resource but no banner
    // appears.
    m_banner->setShowsRefreshFailure(false);
    m_failing = true;
    QVERIFY(TestSupport::runTask(m_rows->refresh()).finished);
    QVERIFY(m_rows->refreshError());
    QVERIFY(!m_banner->banner());

    // A next-page failure still brings up the banner.
    QVERIFY(TestSupport::runTask(m_rows->loadMore()).finished);
    QVERIFY(m_banner->banner());
    QCOMPARE(m_banner->banner()->message(), QStringLiteral("You're offline."));
}

// A screen whose store replaces its resource (another filter) shows the new one's failures only.
void tst_PagedFailureBanner::followsTheResourceItIsGiven()
{
    m_failing = true;
    QVERIFY(TestSupport::runTask(m_rows->loadMore()).finished);
    QVERIFY(m_banner->banner());

    int replacementCalls = 0;
    bool replacementFailing = false;
    // A second resource with its own counter and failing flag, so its requests can be told apart
    // from the old one's in m_calls.
    Rows replacement(QStringLiteral("Row"), [&](std::optional<qint64> cursor, FetchPolicy,
                                                std::stop_token) -> QCoro::Task<Rows::PageType> {
        ++replacementCalls;
        if (replacementFailing)
            throw StoreError(QStringLiteral("The server is busy."));
        co_return Rows::PageType{{Row{cursor.value_or(0) + 1}}, 10, cursor.value_or(0) + 1};
    });
    QVERIFY(TestSupport::runTask(replacement.loadCached()).finished);
    m_banner->setResource(&replacement);
    // Switching resources drops the banner raised by the old one.
    QVERIFY(!m_banner->banner());
    // A failure on the old resource no longer reaches the banner.
    QVERIFY(TestSupport::runTask(m_rows->loadMore()).finished);
    QVERIFY(!m_banner->banner());

    replacementFailing = true;
    QVERIFY(TestSupport::runTask(replacement.loadMore()).finished);
    QVERIFY(m_banner->banner());
    QCOMPARE(m_banner->banner()->message(), QStringLiteral("The server is busy."));
    replacementFailing = false;
    const std::size_t oldCalls = m_calls.size();
    const int before = replacementCalls;
    m_banner->banner()->findChild<QPushButton *>(QStringLiteral("bannerRetryButton"))->click();
    QTRY_COMPARE(replacementCalls, before + 1);
    // The retry goes to the replacement only; the old fetcher gets no new call.
    QCOMPARE(m_calls.size(), oldCalls);
    QTRY_VERIFY(!m_banner->banner());
    // Reset before replacement goes out of scope, so the banner is destroyed while the resource it
    // watches still exists.
    m_banner.reset();
}

QTEST_MAIN(tst_PagedFailureBanner)
#include "tst_PagedFailureBanner.moc"
