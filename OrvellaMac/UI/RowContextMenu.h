#pragma once

#include <functional>

class QMenu;
class QPoint;
class QTableView;

// A table's row menu as lists show it: a right-click on a row that is not selected selects it
// alone first, so the menu acts on what the user sees selected; the menu is then made for the
// selection and shown at the click. Nothing is shown off the rows or when `menuForSelection`
// returns none.
namespace RowContextMenu {

// `position` is in the view's viewport, as customContextMenuRequested gives it. The menu is
// the caller's to make and deleted once closed.
void show(QTableView *view, const QPoint &position, const std::function<QMenu *()> &menuForSelection);

} // namespace RowContextMenu
