/*
 * Shows one leaderboard as a QTableView that never scrolls, over a RankingTableModel, so several
 * tables can stack in one scrolling page. Widths are set for each column kind, and the subject
 * column takes what the others leave. wholeRowsWidth measures the width at which every subject
 * cell fits. User selection changes go out through selectionWritten, while setSelectedRowId
 * applies the screen's selection with m_applyingSelection set, so nothing echoes back.
 * Double-click and the row menu's View Profile both end in profileRequested, and only for a user
 * row that has a login and isn't anonymous.
 */
#include "RankingTable.h"

#include "UI/RankCell.h"
#include "RankingTableModel.h"

#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>

using RankingFormat::Column;

RankingTable::RankingTable(const RankingBoard &board, std::vector<RankingRow> rows,
                           std::optional<qint64> currentUserId, RankingRowMenu::Actions actions, QWidget *parent)
    : QTableView(parent), m_model(new RankingTableModel(this)), m_actions(std::move(actions))
{
    // The board id makes each table's object name distinct when several boards sit on one page.
    setObjectName(QStringLiteral("rankingTable-") + board.id());
    m_model->setBoard(board, std::move(rows), currentUserId);
    setModel(m_model);
    setItemDelegate(new TableCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setSortingEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(30);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);

    const auto &kinds = m_model->columnKinds();
    std::vector<ColumnWidth> widths;
    // Stays 1 if the board has no subject column.
    int subject = 1;
    for (int i = 0; i < int(kinds.size()); ++i) {
        switch (kinds[size_t(i)]) {
        case Column::rank:
            setItemDelegateForColumn(i, new RankCellDelegate(this));
            widths.push_back({44, 52});
            break;
        case Column::subject:
            subject = i;
            widths.push_back({160, 220});
            break;
        case Column::members: widths.push_back({56, 70}); break;
        case Column::value: widths.push_back({70, 90}); break;
        case Column::cost: widths.push_back({64, 80}); break;
        }
    }
    m_subjectColumn = subject;
    for (int i = 0; i < int(widths.size()); ++i)
        m_otherColumnsWidth += i == subject ? 0 : widths[size_t(i)].ideal;
    // The user or team takes the width the others leave.
    new ColumnWidths(horizontalHeader(), std::move(widths), subject);

    // While setSelectedRowId applies the screen's selection, the flag suppresses the signal, so
    // only the user's own changes are reported.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_applyingSelection)
            Q_EMIT selectionWritten(selectedRowId());
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // The single id is wrapped in a list so a double-click goes through the same checks as any
        // other primary action.
        performPrimaryAction({index.data(RankingTableModel::RowIdRole).toLongLong()});
    });
    fitHeight();
}

int RankingTable::wholeRowsWidth() const
{
    // If the delegate isn't a TableCellDelegate, the loop is skipped and the header's size hint
    // alone stands for the subject width.
    const auto *delegate = qobject_cast<const TableCellDelegate *>(itemDelegate());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int subject = horizontalHeader()->sectionSizeHint(m_subjectColumn);
    for (int row = 0; delegate && row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, m_subjectColumn);
        // Each cell is measured with the option's rect set to that cell's own visual rect.
        option.rect = visualRect(index);
        subject = std::max(subject, delegate->wholeWidth(option, index));
    }
    // frameWidth() is counted once for each side of the table.
    return m_otherColumnsWidth + subject + 2 * frameWidth();
}

void RankingTable::fitHeight()
{
    // The boards scroll as one page: each table is as tall as its rows.
    const int rows = m_model->rowCount();
    // For example, 10 rows under a 24-pixel header give 24 + 10 × 30 + 4 = 328, with 30 being the
    // row height set in the constructor.
    const int height = horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() + 4;
    setMinimumHeight(height);
    // Equal minimum and maximum pin the height, so the page's layout can neither stretch nor
    // shrink the table.
    setMaximumHeight(height);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void RankingTable::setSelectedRowId(std::optional<qint64> rowId)
{
    // When the selection already matches, there is nothing to select or clear.
    if (selectedRowId() == rowId)
        return;
    m_applyingSelection = true;
    // A missing id, or one not among the listed rows (rowOf gives -1), clears the selection.
    const int row = rowId ? m_model->rowOf(*rowId) : -1;
    if (row < 0)
        clearSelection();
    else
        selectRow(row);
    m_applyingSelection = false;
}

std::optional<qint64> RankingTable::selectedRowId() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    // Single selection allows at most one selected row, so the first is the one.
    return rows.first().data(RankingTableModel::RowIdRole).toLongLong();
}

void RankingTable::performPrimaryAction(const QList<qint64> &rowIds)
{
    // No ids, or more than one, do nothing.
    if (rowIds.size() != 1)
        return;
    // Looks the id up in the whole board rather than in this table's rows.
    const std::optional<RankingRow> row = m_model->boardRow(rowIds.first());
    // This is the same test RankingRowMenu uses to offer View Profile, so double-click and the
    // menu agree on which rows open a profile.
    if (!row || !row->isUser() || row->isAnonymous || row->login().isEmpty())
        return;
    Q_EMIT profileRequested(row->login());
}

QMenu *RankingTable::contextMenu(const QList<qint64> &rowIds, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("rankingRowMenu"));
    if (rowIds.size() == 1) {
        // An id the board doesn't know leaves the menu empty.
        if (const std::optional<RankingRow> row = m_model->boardRow(rowIds.first())) {
            if (QAction *view = RankingRowMenu::populate(*menu, *row, m_actions))
                connect(view, &QAction::triggered, this, [this, login = row->login()] { Q_EMIT profileRequested(login); });
        }
    }
    return menu;
}

void RankingTable::contextMenuEvent(QContextMenuEvent *event)
{
    // event->pos() is in the table's coordinates, but indexAt expects viewport coordinates.
    const QModelIndex index = indexAt(viewport()->mapFrom(this, event->pos()));
    QList<qint64> ids;
    if (index.isValid())
        ids << index.data(RankingTableModel::RowIdRole).toLongLong();
    QMenu *menu = contextMenu(ids, this);
    // Set before the branch, so the menu deletes itself whether it pops up or is closed at once
    // for being empty.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (menu->isEmpty())
        menu->close();
    else
        menu->popup(event->globalPos());
}

#include "moc_RankingTable.cpp"
