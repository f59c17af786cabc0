/*
 * Implements one selection shared by several boards. Each board reads its row through read and
 * writes it through written, so picking a row on one board moves the selection there. myRow and
 * inspectedRow look rows up across the board list in order.
 */
#include "RankingSelection.h"

namespace RankingSelections {

std::optional<qint64> read(const std::optional<RankingSelection> &selection, const QString &boardId)
{
    if (selection && selection->boardId == boardId)
        return selection->rowId;
    return std::nullopt;
}

std::optional<RankingSelection> written(const std::optional<RankingSelection> &selection, const QString &boardId,
                                        std::optional<qint64> rowId)
{
    // E.g. selection {"claude", 7}: codex writing 9 gives {"codex", 9}, codex writing none keeps
    // {"claude", 7}, and claude writing none clears it.
    if (rowId)
        return RankingSelection{boardId, *rowId};
    if (selection && selection->boardId == boardId)
        return std::nullopt;
    return selection;
}

bool isCurrentUser(const RankingRow &row, std::optional<qint64> userId)
{
    return row.isUser() && userId && row.id == *userId;
}

std::optional<RankingSelection> myRow(const std::vector<RankingBoard> &boards, std::optional<qint64> userId)
{
    if (!userId)
        return std::nullopt;
    for (const RankingBoard &board : boards) {
        for (const RankingRow &row : board.rows) {
            if (isCurrentUser(row, userId))
                return RankingSelection{board.id(), row.id};
        }
    }
    return std::nullopt;
}

std::optional<RankingRow> inspectedRow(const std::vector<RankingBoard> &boards,
                                       const std::optional<RankingSelection> &selection)
{
    if (!selection)
        return std::nullopt;
    for (const RankingBoard &board : boards) {
        if (board.id() != selection->boardId)
            continue;
        for (const RankingRow &row : board.rows) {
            if (row.id == selection->rowId)
                return row;
        }
        // Board ids are taken as unique: the search ends at the first board with the id, even when
        // the row is not in it.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace RankingSelections
