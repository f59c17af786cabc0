/*
 * Presents one board's listed rows as a flat table, whose columns RankingFormat::columns chooses
 * from the board. setBoard replaces the board, rows, columns and current user in a single model
 * reset. Each cell is a typed TableCellValue under TableCellRole, and DisplayRole derives its text
 * from that value. The rank column has no typed cell; it is served through RankCell::RankRole and
 * accessible text instead. rowOf finds a view position among the listed rows, while boardRow
 * searches the board's own rows.
 */
#include "RankingTableModel.h"

#include "UI/RankCell.h"

#include "Stores/Rankings/RankingSelection.h"
#include "UI/TableCells.h"

using RankingFormat::Column;

RankingTableModel::RankingTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void RankingTableModel::setBoard(const RankingBoard &board, std::vector<RankingRow> rows,
                                 std::optional<qint64> currentUserId)
{
    // The reset makes views drop every index, because rows and columns may both change here.
    beginResetModel();
    m_board = board;
    m_rows = std::move(rows);
    // Columns are recomputed together with the board, so columnKinds always matches the current
    // board.
    m_columns = RankingFormat::columns(board);
    m_currentUserId = currentUserId;
    endResetModel();
}

int RankingTableModel::rowOf(qint64 id) const
{
    // A linear scan; if ids repeat, the first match wins.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].id == id)
            return int(i);
    }
    return -1;
}

std::optional<RankingRow> RankingTableModel::boardRow(qint64 id) const
{
    // Searches m_board.rows, not m_rows, so a row that isn't listed in this table can still be
    // found.
    for (const RankingRow &row : m_board.rows) {
        if (row.id == id)
            return row;
    }
    return std::nullopt;
}

int RankingTableModel::rowCount(const QModelIndex &parent) const
{
    // Flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RankingTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RankingTableModel::cellValue(const RankingRow &row, Column column) const
{
    // When RankingFormat::wholeNumber gives no result, the cell shows 0.
    auto whole = [](double value) { return RankingFormat::wholeNumber(value).value_or(0); };
    switch (column) {
    case Column::rank:
        // RankCellDelegate draws the rank from RankRole, so this column has no typed value and its
        // DisplayRole is empty.
        return {};
    case Column::subject: {
        const bool user = row.isUser();
        // The star and anonymity flags are forced to false for non-user rows.
        UserCell cell{row.name, row.avatarURL, user && row.isKestrove, user && row.isAnonymous,
                      RankingSelections::isCurrentUser(row, m_currentUserId), std::nullopt};
        return QVariant::fromValue(TableCellValue(cell));
    }
    case Column::members:
        return QVariant::fromValue(TableCellValue(NumberCell{row.memberCount(), false}));
    case Column::value:
        switch (m_board.metric) {
        case RankingMetric::commands: return QVariant::fromValue(TableCellValue(NumberCell{whole(row.value), false}));
        case RankingMetric::duration: return QVariant::fromValue(TableCellValue(DurationCell{whole(row.value)}));
        case RankingMetric::tokens:
        case RankingMetric::aiUsage: return QVariant::fromValue(TableCellValue(NumberCell{whole(row.value), true}));
        case RankingMetric::cost: return QVariant::fromValue(TableCellValue(CostCell{row.value}));
        }
        // Reached only for a metric the switch above doesn't list.
        return {};
    case Column::cost:
        // A row without a cost shows 0.
        return QVariant::fromValue(TableCellValue(CostCell{row.cost.value_or(0)}));
    }
    return {};
}

QVariant RankingTableModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes beyond the current rows or columns, such as ones a view kept from before a
    // reset.
    if (!index.isValid() || index.row() >= int(m_rows.size()) || index.column() >= int(m_columns.size()))
        return {};
    const RankingRow &row = m_rows[size_t(index.row())];
    const Column column = m_columns[size_t(index.column())];
    switch (role) {
    case RowIdRole:
        return row.id;
    case RankCell::RankRole:
        // Only the rank column answers RankRole; other columns return an empty value.
        return column == Column::rank ? QVariant(row.rank) : QVariant();
    case TableCells::TableCellRole:
        return cellValue(row, column);
    case Qt::AccessibleTextRole:
        if (column == Column::rank)
            return RankCell::accessibleText(row.rank);
        return {};
    case Qt::DisplayRole: {
        const QVariant cell = cellValue(row, column);
        if (!cell.isValid())
            return {};
        // Cells are presented against the current time whenever their text is asked for.
        return TableCells::present(cell.value<TableCellValue>(), QDateTime::currentDateTime()).text;
    }
    case Qt::TextAlignmentRole:
        // Numeric columns align right in both cells and headers.
        if (column == Column::members || column == Column::value || column == Column::cost)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant RankingTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the horizontal header has content; the constructor of RankingTable hides the vertical
    // header anyway.
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return {};
    if (role == Qt::DisplayRole)
        return RankingFormat::columnTitle(m_board, m_columns[size_t(section)]);
    if (role == Qt::TextAlignmentRole) {
        const Column column = m_columns[size_t(section)];
        if (column == Column::members || column == Column::value || column == Column::cost)
            return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

#include "moc_RankingTableModel.cpp"
