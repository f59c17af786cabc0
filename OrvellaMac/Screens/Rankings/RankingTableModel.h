#pragma once

#include "RankingFormat.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

// The rows of one leaderboard's table, with the columns its board asks for. Cells are the view
// kit's typed values (TableCellRole) and the rank (RankCell::RankRole); no widget per row.
class RankingTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role { RowIdRole = Qt::UserRole + 1 };

    explicit RankingTableModel(QObject *parent = nullptr);

    void setBoard(const RankingBoard &board, std::vector<RankingRow> rows, std::optional<qint64> currentUserId);
    const RankingBoard &board() const { return m_board; }
    const std::vector<RankingRow> &rows() const { return m_rows; }
    const std::vector<RankingFormat::Column> &columnKinds() const { return m_columns; }
    // The row's position among the listed rows, or -1.
    int rowOf(qint64 id) const;
    // The first row of the whole board (also the podium's) with this id.
    std::optional<RankingRow> boardRow(qint64 id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant cellValue(const RankingRow &row, RankingFormat::Column column) const;

    RankingBoard m_board;
    std::vector<RankingRow> m_rows;
    std::vector<RankingFormat::Column> m_columns;
    std::optional<qint64> m_currentUserId;
};
