#pragma once

#include "Stores/Commands/CommandRecords.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <span>
#include <vector>

// The rows of the commands table: one row per command of the list, in the list's order, with
// the twelve columns of the table. Cells are built from their own row alone. Owned by the
// commands table; the screen shows the store's list through it, never a copy of it.
class CommandsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Time,
        Status,
        Command,
        Program,
        Duration,
        Shell,
        Host,
        Terminal,
        User,
        Multiplexer,
        Country,
        Session,
        ColumnCount
    };

    enum Role {
        // The command's id (qint64).
        IdRole = Qt::UserRole + 1,
        // The exit code (qint64), for the status dot.
        ExitCodeRole,
    };

    explicit CommandsTableModel(QObject *parent = nullptr);
    ~CommandsTableModel() override;

    // The customisation ids by column, as "commands.columns" stores them.
    static const QStringList &columnIds();
    static bool isHiddenByDefault(int column);
    // Minimum, ideal and maximum (0: none) width of a column.
    static QList<int> columnWidths(int column);

    // The rows shown, in order.
    std::span<const CommandListItem> rows() const { return {m_data, size_t(m_count)}; }
    // Shows a list owned elsewhere (a paged resource's items), without a copy: the owner keeps
    // it alive while it is shown and tells the model of every change. `appendedFrom` is the
    // number of rows the list had before its last change when that change only appended rows
    // (see PagedResourceBase::appendedFrom): when that is the list shown, the new rows are
    // inserted and the selection stays; anything else resets the table. Null shows no rows.
    // Called while the list's change is announced: a replaced list's rows must still exist
    // then, as a resource keeps them until its announcement has returned.
    void setList(const std::vector<CommandListItem> *rows, qsizetype appendedFrom = -1);
    // Shows rows handed over, kept by the model (replacing the table).
    void setRows(std::vector<CommandListItem> &&rows);
    // The same commands in another order, kept by the model, the selection and current row
    // moving with their commands.
    void reorder(std::vector<CommandListItem> &&rows);
    int rowOfId(qint64 id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Shows `list` in place of what is shown (a reset); a list handed over before is released.
    void showList(const std::vector<CommandListItem> *list);
    // Shows `rows`, kept by the model.
    void keepRows(std::vector<CommandListItem> &&rows);
    static void release(std::vector<CommandListItem> &&rows);
    static int shownCount(size_t size);
    // The new rows of the persistent indexes (selection, current row), by their commands' ids
    // in `rows`: -1 for a command not there.
    std::vector<int> newPersistentRows(const QModelIndexList &persistent,
                                       const std::vector<CommandListItem> &rows) const;

    QString text(const CommandListItem &row, int column) const;
    QVariant cellValue(const CommandListItem &row, int column) const;
    QVariant toolTip(const CommandListItem &row, int column) const;

    // The rows handed over to the model; freed on a worker when replaced and long.
    std::vector<CommandListItem> m_owned;
    // The list shown (m_owned or a list owned elsewhere), and the rows of it the model shows:
    // a list owned elsewhere may hold rows the model has not been told of yet, or, while its
    // replacement is announced, other rows, the ones shown still being kept by the owner.
    const std::vector<CommandListItem> *m_list = nullptr;
    const CommandListItem *m_data = nullptr;
    int m_count = 0;
};
