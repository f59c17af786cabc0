#pragma once

#include "RankingData.h"

#include <QString>

#include <optional>
#include <vector>

// The one selected row of the ranking screen, across all its boards: the board's id ("claude",
// "codex" or "all") and the row's id.
struct RankingSelection
{
    QString boardId;
    qint64 rowId = 0;

    bool operator==(const RankingSelection &) const = default;
};

namespace RankingSelections {

// The selected row id as one board sees it: the selection's row when it belongs to the board.
std::optional<qint64> read(const std::optional<RankingSelection> &selection, const QString &boardId);
// The selection after a board writes its row id: a row takes the selection from any board;
// clearing only clears a selection of the same board.
std::optional<RankingSelection> written(const std::optional<RankingSelection> &selection, const QString &boardId,
                                        std::optional<qint64> rowId);

// The signed-in user's first row: boards in order, rows in order, user rows only.
std::optional<RankingSelection> myRow(const std::vector<RankingBoard> &boards, std::optional<qint64> userId);
// The row the inspector shows; none when the board or row is gone.
std::optional<RankingRow> inspectedRow(const std::vector<RankingBoard> &boards,
                                       const std::optional<RankingSelection> &selection);
// The row is the signed-in user's own (team rows never are).
bool isCurrentUser(const RankingRow &row, std::optional<qint64> userId);

} // namespace RankingSelections
