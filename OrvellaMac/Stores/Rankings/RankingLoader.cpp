/*
 * Turns a ranking category into one or more GraphQL queries, awaits their answers through the
 * shared client and maps each answer's edges into RankingRow values. Each result is wrapped in the
 * RankingData alternative of that category. fetch picks the query by a switch and hands the
 * two-board categories to fetchDualBoards, the team categories to fetchTeams and the global board
 * to fetchGlobal. userRow and teamRow are templates because the generated answer types differ but
 * expose the same field names. The clock is read once per fetch, so every row of one answer is
 * judged against the same instant.
 */
#include "RankingLoader.h"

#include "Core/MappedVector.h"
#include "Services/GraphQLClient.h"

#include "API/Operations/FetchAIUsageRanking.h"
#include "API/Operations/FetchCCCostRanking.h"
#include "API/Operations/FetchCCTimeRanking.h"
#include "API/Operations/FetchCCTokenRanking.h"
#include "API/Operations/FetchGlobalBoard.h"
#include "API/Operations/FetchRanking.h"
#include "API/Operations/FetchTeamAIUsageRanking.h"
#include "API/Operations/FetchTeamRankingCost.h"
#include "API/Operations/FetchTeamRankingTime.h"
#include "API/Operations/FetchTeamRankingTokens.h"

using namespace OrvellaAPI;

namespace {

// Offset 0 with RankingLoader::pageSize (20) entries: every paged query in this file asks for this
// same first page.
constexpr OffsetPagination firstPage{RankingLoader::pageSize, 0};

// An empty text, or one QUrl judges invalid, leaves the row's avatarURL unset rather than holding
// an unusable URL.
std::optional<QUrl> avatarURL(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// A user of any ranking answer (they select the same fields under different types).
template<typename U>
RankingRow userRow(const U &user, qint64 rank, double value, double nowSeconds)
{
    // Fields not set here, such as cost, keep RankingRow's defaults; the AI usage boards set cost
    // afterwards.
    RankingRow row;
    row.id = user.id();
    row.rank = rank;
    row.kind = RankingRow::User{user.login()};
    // An empty display name falls back to the login, e.g. name "" with login "user1" gives the
    // name "user1".
    row.name = user.name().isEmpty() ? user.login() : user.name();
    row.avatarURL = avatarURL(user.avatar());
    const std::optional<double> planEnd = user.planEndAt();
    // A missing plan end, or one at or before nowSeconds, leaves isKestrove false; the test is
    // strict, so a plan ending exactly now does not count.
    row.isKestrove = planEnd && *planEnd > nowSeconds;
    // Only the exact raw value PRIVATE marks the row anonymous; any other raw value leaves it
    // visible.
    row.isAnonymous = user.preference().visible().rawValue() == QLatin1String("PRIVATE");
    row.value = value;
    return row;
}

// Like userRow for a team: the kind carries the member count, and isKestrove and isAnonymous stay
// at their defaults.
template<typename T>
RankingRow teamRow(const T &team, qint64 rank, double value)
{
    RankingRow row;
    row.id = team.id();
    row.rank = rank;
    row.kind = RankingRow::Team{team.memberCount()};
    row.name = team.name();
    row.avatarURL = avatarURL(team.avatar());
    row.value = value;
    return row;
}

template<typename Edges>
std::vector<RankingRow> userRows(const Edges &edges, double nowSeconds)
{
    // Each row keeps the rank the server sent with its edge, not its position in the list.
    return mappedVector(edges, [nowSeconds](const auto &edge) {
        return userRow(edge.user(), edge.rank(), edge.value(), nowSeconds);
    });
}

template<typename Edges>
std::vector<RankingRow> teamRows(const Edges &edges)
{
    return mappedVector(edges, [](const auto &edge) { return teamRow(edge.team(), edge.rank(), edge.value()); });
}

} // namespace

// What picks one ranking out of an answer's ccRanking. Named rather than lambdas: the boards'
// coroutine frame holds one, and g++ warns of a frame field of a lambda's type or of a type in an
// anonymous namespace.
namespace RankingBoards {

struct Tokens
{
    auto operator()(const auto &ranking) const { return ranking.tokenRanking(); }
};

struct Costs
{
    auto operator()(const auto &ranking) const { return ranking.costRanking(); }
};

} // namespace RankingBoards

namespace {

// The Claude Code and Codex boards of one ranking; `board` picks the ranking out of an answer's
// ccRanking.
template<typename Query, typename Board>
QCoro::Task<RankingData> fetchDualBoards(GraphQLClient &client, CachePolicy policy, std::stop_token stop,
                                         double nowSeconds, Board board)
{
    // Both requests are started before either is awaited, so they run side by side.
    auto claude = client.fetch(Query{firstPage, AICodeClientType::claudeCode}, policy, stop);
    auto codex = client.fetch(Query{firstPage, AICodeClientType::codex}, policy, stop);
    // If the first await throws, the coroutine leaves with that error and neither board is built.
    const auto claudeData = co_await std::move(claude);
    const auto codexData = co_await std::move(codex);
    // Both answers go through the same selector, so tokens yields two token rankings and cost two
    // cost rankings.
    RankingData::CCDualRanking dual;
    dual.claudeCode = userRows(board(claudeData.ccRanking()).edges(), nowSeconds);
    dual.codex = userRows(board(codexData.ccRanking()).edges(), nowSeconds);
    co_return RankingData{std::move(dual)};
}

// Copies each series' key, total and points in the order given; an empty list gives an empty
// vector.
std::vector<GlobalBoard::Series> seriesOf(const auto &list)
{
    std::vector<GlobalBoard::Series> result;
    for (const auto &series : list) {
        GlobalBoard::Series mapped{series.key(), series.total(), {}};
        for (const auto &point : series.points())
            mapped.points.push_back(GlobalBoard::Point{point.date(), point.value()});
        result.push_back(std::move(mapped));
    }
    return result;
}

} // namespace

// Only a reference to the client is kept, so the client must outlive the loader; the clock is
// called once at the start of every fetch.
RankingLoader::RankingLoader(GraphQLClient &client, Clock now) : m_client(client), m_now(std::move(now)) {}

QCoro::Task<RankingData> RankingLoader::fetch(RankingCategory category, FetchPolicy fetchPolicy,
                                              std::stop_token stop) const
{
    // Converted once and passed unchanged to every query this fetch starts.
    const CachePolicy policy = cachePolicy(fetchPolicy);
    // Milliseconds become fractional seconds, e.g. 1500 ms gives 1.5, the unit userRow compares
    // planEndAt against.
    const double nowSeconds = double(m_now().toMSecsSinceEpoch()) / 1000.0;
    switch (category) {
    case RankingCategory::commands: {
        const auto data = co_await m_client.fetch(FetchRankingQuery{firstPage}, policy, stop);
        RankingData::CommandRanking ranking;
        // Pre-incremented, so the first edge gets rank 1 and the tenth rank 10. Here the edge
        // itself serves as the user for userRow, and its value is the aggregated countIn30Days as
        // a double.
        qint64 position = 0;
        // The commands board carries no rank: the place is the position in the answer.
        for (const auto &edge : data.ranking().edges())
            ranking.rows.push_back(userRow(edge, ++position, double(edge.aggregated().countIn30Days()), nowSeconds));
        co_return RankingData{std::move(ranking)};
    }
    case RankingCategory::time: {
        const auto data = co_await m_client.fetch(FetchCCTimeRankingQuery{firstPage}, policy, stop);
        // Time has one board only, so it gives a CCRanking rather than the dual form.
        co_return RankingData{RankingData::CCRanking{userRows(data.ccRanking().timeRanking().edges(), nowSeconds)}};
    }
    case RankingCategory::tokens: {
        // Tokens and cost each need two queries; fetchDualBoards starts both, and this coroutine
        // waits for the pair.
        QCoro::Task<RankingData> boards = fetchDualBoards<FetchCCTokenRankingQuery>(
            m_client, policy, stop, nowSeconds, RankingBoards::Tokens{});
        co_return co_await std::move(boards);
    }
    case RankingCategory::cost: {
        QCoro::Task<RankingData> boards = fetchDualBoards<FetchCCCostRankingQuery>(
            m_client, policy, stop, nowSeconds, RankingBoards::Costs{});
        co_return co_await std::move(boards);
    }
    case RankingCategory::aiUsage: {
        const auto data = co_await m_client.fetch(FetchAIUsageRankingQuery{firstPage}, policy, stop);
        RankingData::AIUsageRanking ranking;
        for (const auto &edge : data.ccRanking().aiUsageRanking().edges()) {
            // The row's value is the token total; the dollar cost rides alongside in cost.
            RankingRow row = userRow(edge.user(), edge.rank(), edge.totalTokens(), nowSeconds);
            row.cost = edge.totalCostUSD();
            ranking.rows.push_back(std::move(row));
        }
        co_return RankingData{std::move(ranking)};
    }
    case RankingCategory::teamAiUsage: {
        const auto data = co_await m_client.fetch(FetchTeamAIUsageRankingQuery{firstPage}, policy, stop);
        RankingData::TeamAIUsageRanking ranking;
        for (const auto &edge : data.teamRanking().aiUsageRanking().edges()) {
            // Same mapping as the user AI usage board, with team rows in place of user rows.
            RankingRow row = teamRow(edge.team(), edge.rank(), edge.totalTokens());
            row.cost = edge.totalCostUSD();
            ranking.rows.push_back(std::move(row));
        }
        co_return RankingData{std::move(ranking)};
    }
    case RankingCategory::teamTime:
    case RankingCategory::teamTokens:
    case RankingCategory::teamCost:
        // The three team boards share one mapping and differ only in the query and in which
        // ranking of teamRanking is read.
        co_return co_await fetchTeams(category, policy, stop);
    case RankingCategory::global:
        co_return co_await fetchGlobal(policy, stop);
    }
    // Reached only for a category value outside the listed enumerators; it gives a default-built
    // RankingData.
    co_return RankingData{};
}

QCoro::Task<RankingData> RankingLoader::fetchTeams(RankingCategory category, CachePolicy policy,
                                                   std::stop_token stop) const
{
    // Any category other than teamTime and teamTokens falls to the cost query, so only the three
    // team categories belong here, as fetch passes them.
    RankingData::TeamRanking ranking;
    if (category == RankingCategory::teamTime) {
        const auto data = co_await m_client.fetch(FetchTeamRankingTimeQuery{firstPage}, policy, stop);
        ranking.rows = teamRows(data.teamRanking().timeRanking().edges());
    } else if (category == RankingCategory::teamTokens) {
        const auto data = co_await m_client.fetch(FetchTeamRankingTokensQuery{firstPage}, policy, stop);
        ranking.rows = teamRows(data.teamRanking().tokenRanking().edges());
    } else {
        const auto data = co_await m_client.fetch(FetchTeamRankingCostQuery{firstPage}, policy, stop);
        ranking.rows = teamRows(data.teamRanking().costRanking().edges());
    }
    co_return RankingData{std::move(ranking)};
}

QCoro::Task<RankingData> RankingLoader::fetchGlobal(CachePolicy policy, std::stop_token stop) const
{
    // Unlike the other boards this query is not paged with firstPage; it returns one aggregate
    // board.
    const auto data = co_await m_client.fetch(FetchGlobalBoardQuery{30, 8, 5, 120}, policy, stop);
    const auto board = data.globalBoard();
    GlobalBoard result;
    // days, the three series lists and the word counts are copied as given, in the answer's order.
    result.days = board.days();
    result.commands = seriesOf(board.commands().series());
    result.models = seriesOf(board.models().series());
    result.agents = seriesOf(board.agents().series());
    for (const auto &word : board.words())
        result.words.push_back(GlobalBoard::Word{word.word(), word.count()});
    co_return RankingData{std::move(result)};
}
