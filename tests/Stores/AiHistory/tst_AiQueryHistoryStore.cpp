/*
 * Drives the AI query history store against a scripted GraphQL client that records each request's
 * operation name, variables and cache policy and replies with canned JSON. The tests cover cursor
 * paging of the history list and the mapping of one edge to a row. They check that nothing is sent
 * without a usable user id and that per-id detail resources are created lazily. A refresh must
 * re-fetch the history and then only the details already loaded. Each test awaits the store's
 * coroutines through runTask before it inspects the client's log.
 */
#include "Stores/AiHistory/AiQueryHistoryStore.h"

#include "Stores/ScriptedGraphQLClient.h"
#include "TaskRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

namespace AiQueryHistoryStoreTests {

using TestSupport::runTask;

namespace {

// Operation names that key both the client's canned answers and its request log.
const QString historyOp = QStringLiteral("FetchAiQueryHistory");
const QString detailOp = QStringLiteral("FetchAiQueryDetail");

// One history edge; the call's id is offset by 1000 so it never equals the query id.
QJsonObject historyEdge(qint64 id, const QString &status = QStringLiteral("success"))
{
    return QJsonObject{
        {"__typename", "AIQueryEdge"},
        {"id", id},
        {"createdAt", 1700000000000.0},
        {"query", QStringLiteral("query %1").arg(id)},
        {"aiCall", QJsonObject{{"__typename", "AICall"},
                               {"id", id + 1000},
                               {"callId", QStringLiteral("call_%1").arg(id)},
                               {"status", status},
                               {"duration", 850},
                               {"aiModelName", "gpt-5-mini"}}},
    };
}

// A page of `size` rows with descending ids starting at `firstId`.
QJsonObject historyPage(qint64 firstId, int size, qint64 count)
{
    QJsonArray edges;
    // Ids fall by one per row, so a page starting at 500 with 50 rows ends at 451, and the store
    // then uses 451 as its next cursor.
    for (int i = 0; i < size; ++i)
        edges.append(historyEdge(firstId - i));
    return QJsonObject{{"fetchUser", QJsonObject{{"__typename", "User"},
                                                 {"id", 7},
                                                 {"aiQueryHistory", QJsonObject{{"__typename", "AIQueryConnection"},
                                                                                {"count", count},
                                                                                {"edges", edges}}}}}};
}

// A full detail answer with a failed call; the null city and empty region exercise the optional
// location fields.
QJsonObject detailAnswer(qint64 id, const QString &response)
{
    return QJsonObject{{"fetchUser", QJsonObject{
        {"__typename", "User"}, {"id", 7},
        {"aiQueryHistoryItem", QJsonObject{
            {"__typename", "AIQuery"}, {"id", id}, {"createdAt", 1700000000000.0},
            {"query", "list files"}, {"response", response}, {"shell", "zsh"}, {"osName", "Linux"},
            {"pwd", "/home/ann/src"}, {"hostname", "box"}, {"ipAddress", "10.0.0.2"},
            {"country", "DE"}, {"region", ""}, {"city", QJsonValue::Null},
            {"aiCall", QJsonObject{{"__typename", "AICall"}, {"id", 5}, {"callId", "call_5"}, {"status", "fail"},
                                   {"duration", 1234}, {"errorMsg", "quota"}, {"aiModelName", "m"},
                                   {"credits", 0.25}, {"callType", "command_suggest"},
                                   {"createdAt", 1700000000000.0}}}}}}}};
}

// QJsonObject keeps its keys sorted, so the compact bytes are stable enough to compare as exact
// strings.
QByteArray compact(const QJsonValue &value)
{
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

} // namespace

class tst_AiQueryHistoryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesAskAfterTheLastRow();
    void shortPageEndsThePaging();
    void rowMapping_data();
    void rowMapping();
    void withoutUserNothingIsSent();
    void userIdOutside32BitsFailsUnsent();
    void detailIsMadeOnceAndSendsNothingUntilLoaded();
    void detailOfAnIdOutside32BitsIsEmpty();
    void missingDetailIsEmpty();
    void refreshReloadsHistoryThenLoadedDetailsOnly();
};

void tst_AiQueryHistoryStore::pagesAskAfterTheLastRow()
{
    ScriptedGraphQLClient client;
    // First page: ids 500 down to 451, with a total of 120 rows reported.
    client.answers[historyOp] = historyPage(500, 50, 120);
    AiQueryHistoryStore store(client, 7);

    runTask(store.history().loadIfNeeded());
    // The first request asks for rows after id 0, with the page size of 50.
    QCOMPARE(compact(client.last(historyOp).variables()),
             QByteArray(R"({"id":7,"pagination":{"lastId":0,"limit":50}})"));
    // The next cursor is the last row's id, 451.
    QCOMPARE(store.history().nextCursor(), std::optional<qint32>(451));
    QCOMPARE(store.history().totalCount(), std::optional<qint64>(120));

    // The second page reports 121 rows, which checks that the latest count replaces the earlier
    // one.
    client.answers[historyOp] = historyPage(450, 50, 121);
    runTask(store.history().loadMore());
    QCOMPARE(compact(client.last(historyOp).variables()),
             QByteArray(R"({"id":7,"pagination":{"lastId":451,"limit":50}})"));
    // The second page is appended to the first, giving 100 rows.
    QCOMPARE(store.history().state().value()->size(), size_t(100));
    // Every page's count is taken, not only the first one's.
    QCOMPARE(store.history().totalCount(), std::optional<qint64>(121));
}

void tst_AiQueryHistoryStore::shortPageEndsThePaging()
{
    ScriptedGraphQLClient client;
    // 49 rows is fewer than the limit of 50, so the store treats this as the final page and leaves
    // no cursor.
    client.answers[historyOp] = historyPage(49, 49, 49);
    AiQueryHistoryStore store(client, 7);

    runTask(store.history().loadIfNeeded());
    QCOMPARE(store.history().state().value()->size(), size_t(49));
    QVERIFY(!store.history().nextCursor());
    // With no cursor, loadMore sends nothing, and the count stays at the single initial request.
    runTask(store.history().loadMore());
    QCOMPARE(client.count(historyOp), 1);
}

void tst_AiQueryHistoryStore::rowMapping_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("isSuccess");
    QTest::newRow("success") << "success" << true;
    QTest::newRow("fail") << "fail" << false;
    // Any status other than "success" maps to a failed row.
    QTest::newRow("unknown status") << "timeout" << false;
}

void tst_AiQueryHistoryStore::rowMapping()
{
    QFETCH(QString, status);
    QFETCH(bool, isSuccess);
    QJsonObject edge = historyEdge(3, status);
    edge["query"] = "first line\nsecond line";
    // 2023-11-14 22:13:20 UTC, sent in milliseconds.
    edge["createdAt"] = 1700000000000.0;

    // The edge is mapped directly, without a store, to check the row fields on their own.
    const auto row = AiQueryHistoryRow::fromEdge(AiQueryHistoryRow::Edge(edge));
    QCOMPARE(row.isSuccess, isSuccess);
    // The query keeps its line break unchanged.
    QCOMPARE(row.query, QStringLiteral("first line\nsecond line"));
    QCOMPARE(row.createdAt, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
    QCOMPARE(row.callId, QStringLiteral("call_3"));
    QCOMPARE(row.duration, qint64(850));
}

void tst_AiQueryHistoryStore::withoutUserNothingIsSent()
{
    ScriptedGraphQLClient client;
    // std::nullopt as the user id means no user is known.
    AiQueryHistoryStore store(client, std::nullopt);

    runTask(store.history().loadIfNeeded());
    QCOMPARE(store.history().state().errorMessage(), QStringLiteral("No user information available."));
    // Asking for a detail fails with the same message and sends nothing either.
    runTask(store.detail(3).loadIfNeeded());
    QCOMPARE(store.detail(3).state().errorMessage(), QStringLiteral("No user information available."));
    QVERIFY(client.names().isEmpty());
}

void tst_AiQueryHistoryStore::userIdOutside32BitsFailsUnsent()
{
    ScriptedGraphQLClient client;
    // 2^32 does not fit the 32-bit id the request takes, so the history load fails with a generic
    // message before anything is sent.
    AiQueryHistoryStore store(client, qint64(1) << 32);

    runTask(store.history().loadIfNeeded());
    QCOMPARE(store.history().state().errorMessage(), QStringLiteral("Something went wrong. Please try again."));
    QVERIFY(client.names().isEmpty());
}

void tst_AiQueryHistoryStore::detailIsMadeOnceAndSendsNothingUntilLoaded()
{
    ScriptedGraphQLClient client;
    client.answers[detailOp] = detailAnswer(9, "ls -la");
    AiQueryHistoryStore store(client, 7);

    // detail() returns the same resource for the same id, and a new resource starts out loading
    // without sending a request.
    auto &first = store.detail(9);
    QCOMPARE(&store.detail(9), &first);
    QVERIFY(first.state().isLoading());
    QCOMPARE(client.count(detailOp), 0);

    runTask(first.loadIfNeeded());
    // The detail request carries both the query id and the user id.
    QCOMPARE(compact(client.last(detailOp).variables()), QByteArray(R"({"id":9,"userId":7})"));
    QCOMPARE(first.state().value()->response(), QStringLiteral("ls -la"));
}

void tst_AiQueryHistoryStore::detailOfAnIdOutside32BitsIsEmpty()
{
    ScriptedGraphQLClient client;
    AiQueryHistoryStore store(client, 7);
    // 3 × 2^31 exceeds the 32-bit range, so the detail ends up empty and no request goes out.
    auto &detail = store.detail(qint64(3) << 31);
    runTask(detail.loadIfNeeded());
    QVERIFY(detail.state().isEmpty());
    QCOMPARE(client.count(detailOp), 0);
}

void tst_AiQueryHistoryStore::missingDetailIsEmpty()
{
    ScriptedGraphQLClient client;
    // A null aiQueryHistoryItem means the server has no such entry, and the resource reports empty
    // rather than an error.
    client.answers[detailOp] = QJsonObject{
        {"fetchUser", QJsonObject{{"__typename", "User"}, {"id", 7}, {"aiQueryHistoryItem", QJsonValue::Null}}}};
    AiQueryHistoryStore store(client, 7);
    runTask(store.detail(4).loadIfNeeded());
    QVERIFY(store.detail(4).state().isEmpty());
}

void tst_AiQueryHistoryStore::refreshReloadsHistoryThenLoadedDetailsOnly()
{
    ScriptedGraphQLClient client;
    client.answers[historyOp] = historyPage(2, 2, 2);
    client.answers[detailOp] = detailAnswer(1, "one");
    AiQueryHistoryStore store(client, 7);
    runTask(store.history().loadIfNeeded());
    runTask(store.detail(1).loadIfNeeded());
    // The next detail request fails, which leaves detail 2 in an error state.
    client.failNext(detailOp, StoreError(QStringLiteral("offline")));
    runTask(store.detail(2).loadIfNeeded());
    QVERIFY(store.detail(2).state().isError());
    // Clears the request log so that only the refresh's requests are checked below.
    client.clear();

    runTask(store.refresh());
    // Refresh reloads the history first and then re-fetches detail 1, which had loaded; the failed
    // detail 2 is not retried.
    QCOMPARE(client.names(), QStringList({historyOp, detailOp}));
    QCOMPARE(client.last(detailOp).variables().value("id").toInt(), 1);
    // Both refresh requests bypass the cache.
    QCOMPARE(client.last(detailOp).policy, std::optional(CachePolicy::NetworkOnly));
    QCOMPARE(client.last(historyOp).policy, std::optional(CachePolicy::NetworkOnly));
}

} // namespace AiQueryHistoryStoreTests

using AiQueryHistoryStoreTests::tst_AiQueryHistoryStore;

QTEST_GUILESS_MAIN(tst_AiQueryHistoryStore)
#include "tst_AiQueryHistoryStore.moc"
