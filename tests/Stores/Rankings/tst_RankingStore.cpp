/*
 * Drives RankingStore against a recording GraphQL client, whose requests, cache policies and
 * variables are checked after each load. Each test gets a fresh store from init(), with a loader
 * whose clock is fixed at kNow, so plan-end comparisons are deterministic. The helper load() runs
 * one category's resource until it settles and fails the test if no value came back. The tests
 * cover the operations each category sends, how rows are mapped from user JSON, how failures show
 * up and how one resource is kept per category. They also cover finding the user's own row on
 * loaded boards.
 */
#include "RecordingGraphQLClient.h"
#include "TaskRunner.h"

#include "Stores/Rankings/RankingSelection.h"
#include "Stores/Rankings/RankingStore.h"

#include "Services/GraphQLError.h"
#include "RankingMetaTypes.h"

#include <QJsonArray>
#include <QTest>

namespace RankingStoreTests {

using TestSupport::runTask;

namespace {

// The pagination object every non-global ranking request is expected to send: 20 rows from offset
// 0.
QJsonObject pagination() { return QJsonObject{{"limit", 20}, {"offset", 0}}; }

// Builds a User node with an optional avatar; planEndAt is a JSON value so that tests can pass
// seconds since the epoch or null.
QJsonObject user(qint64 id, const QString &login, const QString &name, QJsonValue planEndAt, const QString &visible,
                 const QString &avatar = QStringLiteral("https://avatars.example/u.png"))
{
    return QJsonObject{{"__typename", "User"}, {"id", id},     {"login", login},
                       {"avatar", avatar},     {"name", name}, {"planEndAt", planEndAt},
                       {"preference", QJsonObject{{"__typename", "UserPreference"}, {"visible", visible}}}};
}

// The loader's fixed "now", 1,800,000,000 seconds since the epoch in UTC; the plan-end values in
// the row-mapping test sit one second after it and exactly on it.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

} // namespace

class tst_RankingStore : public QObject
{
    Q_OBJECT

private:
    RecordingGraphQLClient m_client;
    std::unique_ptr<RankingStore> m_store;

    // Loads one category and returns its value; qFatal stops the whole run, because no later check
    // makes sense without data.
    RankingData load(RankingCategory category)
    {
        auto &resource = m_store->resource(category);
        runTask(resource.loadIfNeeded());
        if (!resource.state().value())
            qFatal("no value: %s", qPrintable(resource.state().errorMessage()));
        return *resource.state().value();
    }

private Q_SLOTS:
    // Resets every piece of recorded client state and builds a new store, so no cached resource or
    // request list leaks between tests.
    void init()
    {
        m_client.handler = {};
        m_client.failures.clear();
        m_client.requests.clear();
        m_client.policies.clear();
        m_store = std::make_unique<RankingStore>(RankingLoader(m_client, [] { return kNow; }));
    }

    // For each category: the operations sent, in order; the board ids produced; and the metric
    // every board must carry.
    void eachCategoryRunsItsQueriesAndGivesItsBoards_data()
    {
        QTest::addColumn<RankingCategory>("category");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("boardIds");
        QTest::addColumn<int>("metric");

        using C = RankingCategory;
        const QStringList all{"all"};
        QTest::newRow("commands") << C::commands << QStringList{"FetchRanking"} << all << int(RankingMetric::commands);
        QTest::newRow("time") << C::time << QStringList{"FetchCCTimeRanking"} << all << int(RankingMetric::duration);
        // Token and cost categories send the same operation twice, once per agent, and produce one
        // board for claude and one for codex.
        QTest::newRow("tokens") << C::tokens << QStringList{"FetchCCTokenRanking", "FetchCCTokenRanking"}
                                << QStringList{"claude", "codex"} << int(RankingMetric::tokens);
        QTest::newRow("cost") << C::cost << QStringList{"FetchCCCostRanking", "FetchCCCostRanking"}
                              << QStringList{"claude", "codex"} << int(RankingMetric::cost);
        QTest::newRow("aiUsage") << C::aiUsage << QStringList{"FetchAIUsageRanking"} << all << int(RankingMetric::aiUsage);
        QTest::newRow("teamAiUsage") << C::teamAiUsage << QStringList{"FetchTeamAIUsageRanking"} << all
                                     << int(RankingMetric::aiUsage);
        QTest::newRow("teamTime") << C::teamTime << QStringList{"FetchTeamRankingTime"} << all << int(RankingMetric::duration);
        QTest::newRow("teamTokens") << C::teamTokens << QStringList{"FetchTeamRankingTokens"} << all
                                    << int(RankingMetric::tokens);
        QTest::newRow("teamCost") << C::teamCost << QStringList{"FetchTeamRankingCost"} << all << int(RankingMetric::cost);
        // The global category produces no ranking boards, so the metric value 0 is never compared.
        QTest::newRow("global") << C::global << QStringList{"FetchGlobalBoard"} << QStringList{} << 0;
    }
    void eachCategoryRunsItsQueriesAndGivesItsBoards()
    {
        QFETCH(RankingCategory, category);
        QFETCH(QStringList, operations);
        QFETCH(QStringList, boardIds);
        QFETCH(int, metric);

        const RankingData data = load(category);
        QCOMPARE(m_client.requestNames(), operations);
        // Only the first request's policy is checked: an initial load is expected to use
        // CacheFirst.
        QCOMPARE(m_client.policies.first(), CachePolicy::CacheFirst);

        const std::vector<RankingBoard> boards = data.boards(category);
        QStringList ids;
        for (const RankingBoard &board : boards) {
            ids << board.id();
            QCOMPARE(int(board.metric), metric);
            QVERIFY(!board.rows.empty());
            // Boards hold at most 20 rows, the limit sent in pagination.
            QVERIFY(board.rows.size() <= 20);
        }
        QCOMPARE(ids, boardIds);
        // Only the global category produces a global board; every other category leaves it null.
        QCOMPARE(data.globalBoard() != nullptr, category == RankingCategory::global);
        if (category != RankingCategory::global) {
            for (const auto &request : m_client.requests)
                QCOMPARE(request.variables->value("pagination").toObject(), pagination());
        }
    }

    void dualBoardsAskForBothAgentsAtOnce()
    {
        load(RankingCategory::cost);
        QCOMPARE(m_client.requests.size(), 2);
        // The order of requests matters: claude_code is asked first, then codex.
        QCOMPARE(m_client.requests.at(0).variables->value("clientType").toString(), QStringLiteral("claude_code"));
        QCOMPARE(m_client.requests.at(1).variables->value("clientType").toString(), QStringLiteral("codex"));
    }

    void globalBoardAsksForThirtyDays()
    {
        const RankingData data = load(RankingCategory::global);
        // The global board is asked for with exactly these variables: 30 days, with limits of 8
        // commands, 5 models and 120 words.
        const QJsonObject expected{{"days", 30}, {"commandsLimit", 8}, {"modelsLimit", 5}, {"wordsLimit", 120}};
        QCOMPARE(*m_client.requests.first().variables, expected);
        const GlobalBoard *board = data.globalBoard();
        QCOMPARE(board->days, 30);
        QVERIFY(!board->commands.empty());
        QVERIFY(board->commands.front().points.front().day().isValid());
        QVERIFY(!board->words.empty());
    }

    void commandRowsAreRankedByPositionAndMapUsers()
    {
        // This handler answers every request with the same three edges. Their counts of 900, 800
        // and 700 make the rank order follow the edge order.
        m_client.handler = [](const OrvellaAPI::OperationRequest &) {
            auto edge = [](QJsonObject u, qint64 count) {
                // Adds the aggregated command count that becomes the row's value.
                u.insert("aggregated", QJsonObject{{"__typename", "UserAggregatedData"}, {"countIn30Days", count}});
                return u;
            };
            const QJsonArray edges{
                edge(user(5, "ana", "", 1'800'000'001.0, "PUBLIC"), 900),
                edge(user(6, "bo", "Bo B", 1'800'000'000.0, "PRIVATE", ""), 800),
                edge(user(7, "cy", "Cy", QJsonValue::Null, "SOMETHING_NEW"), 700),
            };
            return QJsonObject{{"ranking", QJsonObject{{"__typename", "Rankings"}, {"count", 3}, {"edges", edges}}}};
        };
        const std::vector<RankingBoard> boards = load(RankingCategory::commands).boards(RankingCategory::commands);
        const std::vector<RankingRow> &rows = boards.front().rows;
        QCOMPARE(rows.size(), size_t(3));

        QCOMPARE(rows[0].rank, 1);
        QCOMPARE(rows[0].name, QStringLiteral("ana")); // no name: the login
        QCOMPARE(rows[0].login(), QStringLiteral("ana"));
        QVERIFY(rows[0].isKestrove);                    // plan ends a second after now
        QCOMPARE(rows[0].value, 900.0);

        QCOMPARE(rows[1].rank, 2);
        QVERIFY(!rows[1].isKestrove);                   // plan ends exactly now
        // PRIVATE visibility marks the row anonymous, and the empty avatar string maps to no
        // avatar URL.
        QVERIFY(rows[1].isAnonymous);
        QCOMPARE(rows[1].avatarURL, std::nullopt);

        QCOMPARE(rows[2].rank, 3);
        QVERIFY(!rows[2].isKestrove);
        // An unknown visibility value is not treated as anonymous, and a null plan end is not
        // treated as an active plan.
        QVERIFY(!rows[2].isAnonymous);
    }

    // Relies on the client's default answer for the team AI-usage query; a team row carries a
    // member count and a cost, but never plan or anonymous flags.
    void aiUsageRowsCarryTokensAndCost()
    {
        const std::vector<RankingBoard> boards = load(RankingCategory::teamAiUsage).boards(RankingCategory::teamAiUsage);
        const RankingRow &first = boards.front().rows.front();
        QVERIFY(first.isTeam());
        QVERIFY(first.memberCount() > 0);
        QVERIFY(first.cost.has_value());
        QVERIFY(!first.isKestrove);
        QVERIFY(!first.isAnonymous);
    }

    void resourceIsKeptPerCategoryAndFailuresShowAsErrors()
    {
        auto &commands = m_store->resource(RankingCategory::commands);
        // resource() returns the same object for the same category each time, and a different
        // object for another category.
        QCOMPARE(&m_store->resource(RankingCategory::commands), &commands);
        QVERIFY(&m_store->resource(RankingCategory::time) != &commands);

        // Makes FetchRanking throw a GraphQL error with one message; the resource must surface
        // that message as its error.
        m_client.failures.insert("FetchRanking",
                                 std::make_exception_ptr(GraphQLError::queryErrors({QStringLiteral("boom")})));
        runTask(commands.loadIfNeeded());
        QCOMPARE(commands.state().kind(), PageStateKind::Error);
        QCOMPARE(commands.state().errorMessage(), QStringLiteral("boom"));

        m_client.failures.clear();
        // After the failure, loadCached sends a new request, which succeeds now that the failure
        // is cleared.
        runTask(commands.loadCached());
        QVERIFY(commands.state().hasValue());
        runTask(commands.loadIfNeeded()); // loaded: nothing more is asked
        // Two requests in all, the failed one and the one from loadCached; loadIfNeeded on a
        // loaded resource sends nothing.
        QCOMPARE(m_client.requests.size(), 2);
    }

    void jumpToMeFindsTheFirstBoardsRow()
    {
        // The fixtures list the signed-in user (1842) on both agent boards.
        const std::vector<RankingBoard> boards = load(RankingCategory::tokens).boards(RankingCategory::tokens);
        // The user appears on both the claude and the codex board, and myRow returns the first
        // board's row.
        const auto mine = RankingSelections::myRow(boards, 1842);
        QVERIFY(mine.has_value());
        QCOMPARE(mine->boardId, QStringLiteral("claude"));
        QCOMPARE(mine->rowId, 1842);
        // With no user id, or an id on no board, there is no row to jump to.
        QCOMPARE(RankingSelections::myRow(boards, std::nullopt), std::nullopt);
        QCOMPARE(RankingSelections::myRow(boards, 999'999), std::nullopt);
    }
};

} // namespace RankingStoreTests

using RankingStoreTests::tst_RankingStore;

QTEST_GUILESS_MAIN(tst_RankingStore)
#include "tst_RankingStore.moc"
