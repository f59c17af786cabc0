// Rankings: every category's answer through the loader that maps it into boards or the global
// board, then every row and series formatted as the rankings screen shows it.
#include "FuzzGraphQLClient.h"

#include "Screens/Rankings/RankingFormat.h"
#include "Stores/Rankings/RankingLoader.h"
#include "UI/RankCell.h"

namespace {

// Walks every board of one category as the screen formats it: each column title, then each row's
// value, money, medal, whole-number and login texts, plus team metrics for team rows, then every
// point and word of the global board when the data has one.
void readBoards(const RankingData &data, RankingCategory category)
{
    qint64 sum = 0;
    for (const RankingBoard &board : data.boards(category)) {
        for (const RankingFormat::Column column : RankingFormat::columns(board))
            sum += RankingFormat::columnTitle(board, column).size();
        for (const RankingRow &row : board.rows) {
            sum += RankingFormat::formatRankingValue(board.metric, row.value).size();
            // A row without a cost is formatted as zero.
            sum += RankingFormat::moneyText(row.cost.value_or(0)).size() + RankCell::medalColor(row.rank).has_value();
            sum += RankingFormat::wholeNumber(row.value).value_or(0) % 7 + row.memberCount() % 7 + row.login().size();
            if (row.isTeam())
                sum += qint64(RankingFormat::teamMetrics(row, board.metric).size());
        }
    }
    if (const GlobalBoard *global = data.globalBoard()) {
        // The three series lists are taken by address, so each is walked in place without being
        // copied.
        for (const auto *series : {&global->commands, &global->models, &global->agents}) {
            for (const GlobalBoard::Series &each : *series) {
                for (const GlobalBoard::Point &point : each.points)
                    sum += point.day().isValid();
            }
        }
        for (const GlobalBoard::Word &word : global->words)
            sum += word.count % 7;
    }
    (void)sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzGraphQLClient client(data, size);
    // A fixed clock gives the loader the same current time on every run, so one input always maps
    // to the same boards.
    const RankingLoader loader(client, [] { return QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC); });
    // Every category is fetched from the same client input; a fetch that fails yields an empty
    // optional and that category is skipped.
    for (const RankingCategory category : RankingCategories::all) {
        if (const std::optional<RankingData> ranking = FuzzRun::run(loader.fetch(category, FetchPolicy::Refresh)))
            readBoards(*ranking, category);
    }
    return 0;
}
