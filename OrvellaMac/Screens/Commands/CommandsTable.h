#pragma once

#include "CommandsTableModel.h"

#include "UI/TableCellDelegate.h"

#include <QCoroTask>
#include <QTableView>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

class ColumnStateBinder;
class LoadMoreSentinel;
class ResourceUsagePreference;
class SceneStorage;

// Paints the commands table's cells: the kit's typed cells, and the exit-status dot of the
// Status column (white on an emphasised selected row, else green for 0 and red otherwise).
class CommandsTableDelegate : public TableCellDelegate
{
    Q_OBJECT

public:
    using TableCellDelegate::TableCellDelegate;

    // The dot's colour for an exit code on a row that is or is not shown emphasised.
    static QColor dotColor(qint64 exitCode, bool emphasised, const QPalette &palette);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Tooltips come from the model, which escapes the service's text.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};

// The commands table: one row per command, several rows selectable, twelve columns that can be
// moved, resized and (except "Command") hidden, kept under the window's "commands.columns". The
// header does not sort. A long list's rows are shown a step at a time as the view reaches the
// last shown (CommandsTableModel::kRowsShownAtOnce); End, Select All and a selection by ids show
// as many as they need. When the list's last row comes into view while a further page exists,
// the next page is asked for. Owned by the commands screen, which feeds it the list's rows.
class CommandsTable : public QTableView
{
    Q_OBJECT

public:
    using LoadMore = std::function<QCoro::Task<>(std::stop_token)>;

    CommandsTable(ResourceUsagePreference *resourceUsage, LoadMore loadMore, QWidget *parent = nullptr);
    ~CommandsTable() override;

    // Restores the columns the window keeps under `key` and keeps them there from now on.
    void bindColumns(const SceneStorage &storage, const QString &key);

    CommandsTableModel &tableModel() const { return *m_model; }
    // The list's rows, shown where the list keeps them: see CommandsTableModel::setList. A list
    // replaced keeps the commands still in it selected.
    void setList(const CommandRows *rows, qsizetype appendedFrom = -1);
    void setList(const std::vector<CommandListItem> *rows, qsizetype appendedFrom = -1);
    // Rows handed over to the table (CommandsTableModel::setRows), the same way.
    void setRows(std::vector<CommandListItem> &&rows);
    void setHasMore(bool hasMore);

    // Selected rows first to last, both included.
    struct RowSpan
    {
        int first;
        int last;
    };
    // The selected rows as ascending spans that neither overlap nor touch, read from the
    // selection's ranges: their cost follows the number of ranges, not of rows.
    const std::vector<RowSpan> &selectedSpans() const;
    qsizetype selectedCount() const;
    // The selected command when exactly one row is selected.
    std::optional<qint64> singleSelectedId() const;
    // The selected commands' ids in list order, built when first asked for after a change of the
    // selection or of the rows, then kept until the next.
    QList<qint64> selectedIds() const;
    // How many times selectedIds() has built its list.
    int selectedIdsBuilt() const { return m_idsBuilt; }
    // The rows a context menu at this row applies to: the selection when the row is in it,
    // else that row alone.
    QList<qint64> idsForContextMenuAt(int row) const;
    void selectIds(const QList<qint64> &ids);
    void selectAll() override;

Q_SIGNALS:
    void selectedIdsChanged();
    // Double-click or Return on rows.
    void primaryActionRequested(const QList<qint64> &ids);
    void copyRequested();
    void spacePressed();
    // At this row (-1 below the rows); idsForContextMenuAt() tells which commands it is for.
    void contextMenuRequested(int row, const QPoint &globalPosition);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    template<typename List>
    void setAnyList(const List *rows, qsizetype appendedFrom);
    void applyDefaultColumns();
    void fitCommandColumn();
    template<typename List, typename Replace>
    void replaceKeepingSelection(const List *next, Replace &&replace);
    // The rows of `next` whose commands are selected now (each id's first row), ascending.
    template<typename List>
    std::vector<int> rowsStillSelectedIn(const List &next) const;
    // Selects these rows (ascending) alone, showing them first.
    void selectRows(const std::vector<int> &rows);
    void forgetSelection();
    void updateLoadingMore();

    CommandsTableModel *m_model;
    ColumnStateBinder *m_binder = nullptr;
    LoadMoreSentinel *m_sentinel;
    bool m_hasMore = false;
    bool m_fitting = false;
    // What the selection is, worked out when first asked for after each change.
    mutable std::optional<std::vector<RowSpan>> m_spans;
    mutable std::optional<QList<qint64>> m_ids;
    mutable int m_idsBuilt = 0;
};
