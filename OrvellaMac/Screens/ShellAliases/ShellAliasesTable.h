#pragma once

#include "ShellAliasesTableModel.h"

#include <QSet>
#include <QTableView>

class QMenu;

// The aliases table: one row per alias as the screen hands them, several selectable, columns
// that sort (the screen re-sorts), move, resize and hide, and a context menu that copies
// definitions, names and expansions and asks to disable. Copy writes the selected rows'
// definitions, Delete asks to disable the selection. It never disables anything itself.
class ShellAliasesTable : public QTableView
{
    Q_OBJECT

public:
    explicit ShellAliasesTable(QWidget *parent = nullptr);

    ShellAliasesTableModel *aliasModel() const { return m_model; }
    QList<qint64> selectedIds() const;
    void selectIds(const QList<qint64> &ids);
    // The selected rows in table order.
    std::vector<ShellAliasListItem> selectedRows() const;
    // The menu for the clicked rows: the selection when the clicked row is part of it.
    QMenu *contextMenuFor(const QSet<qint64> &ids, QWidget *parent);
    // The text of the Copy command: the definitions of the selected rows, one line each.
    QString copyText() const;

Q_SIGNALS:
    void disableRequested(const QSet<qint64> &ids);
    void selectedIdsChanged();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ShellAliasesTableModel *m_model;
};
