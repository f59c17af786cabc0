/*
 * Shows a table's row menu at a right-click position. isRowSelected with an empty parent tests the
 * whole row, so a click inside a multi-row selection keeps it, and only a click on an unselected
 * row narrows the selection to that row.
 */
#include "RowContextMenu.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>

#include <memory>

namespace RowContextMenu {

void show(QTableView *view, const QPoint &position, const std::function<QMenu *()> &menuForSelection)
{
    const QModelIndex index = view->indexAt(position);
    if (!index.isValid())
        return;
    if (!view->selectionModel()->isRowSelected(index.row(), {}))
        view->selectRow(index.row());
    const std::unique_ptr<QMenu> menu(menuForSelection());
    if (menu)
        menu->exec(view->viewport()->mapToGlobal(position));
}

} // namespace RowContextMenu
