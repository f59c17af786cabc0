#pragma once

#include "CommandRows.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The rows of the commands table: one row per command of the list, in the list's order, with
// the twelve columns of the table. Cells are built from their own row alone. Owned by the
// commands table; the screen feeds it the list's items.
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

    const CommandRows &rows() const { return m_rows; }
    // Takes the list's items: rows added after the ones shown are inserted (the selection
    // stays), anything else replaces the whole table. From a list owned elsewhere only the
    // added rows are copied when the list grew, else the list is copied once (where it fits,
    // over the rows it replaces); a list handed over is moved in. Other rows dropped are freed
    // off the GUI thread (see CommandRows).
    void setRows(const std::vector<CommandListItem> &rows);
    void setRows(std::vector<CommandListItem> &&rows);
    // The same commands in another order, keeping selection and current row with their commands.
    void reorder(const std::vector<CommandListItem> &rows);
    void reorder(std::vector<CommandListItem> &&rows);
    int rowOfId(qint64 id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Shows `rows` in place of the rows shown, which are released.
    void replaceRows(CommandRows &&rows);
    // The new rows of the persistent indexes (selection, current row), by their commands' ids
    // in `rows`: -1 for a command not there.
    std::vector<int> newPersistentRows(const QModelIndexList &persistent,
                                       const std::vector<CommandListItem> &rows) const;

    QString text(const CommandListItem &row, int column) const;
    QVariant cellValue(const CommandListItem &row, int column) const;
    QVariant toolTip(const CommandListItem &row, int column) const;

    CommandRows m_rows;
};
