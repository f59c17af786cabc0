#pragma once

#include <QList>
#include <QStringList>

#include <vector>

class QAbstractItemView;
class QString;
class QTableView;
class QWidget;
class SceneStorage;
struct ColumnWidth;

// How a list screen sets up its table and places it, written once so every list table selects,
// offers its row menu and keeps its column layout alike. The screen keeps its own model,
// delegate, inspector and key handling.
namespace ListTable {

// Several rows selected at once, the row menu left to the screen (customContextMenuRequested),
// columns the user may move; whole-row selection, one line a row and no row numbers come from the
// TablePlatter that placeFramed frames the table in. `widths` and `flexibleColumn`
// size the columns (see ColumnWidths); the layout is kept in the window's `scene` under
// `columnsKey` ("<screen>.columns").
void setUp(QTableView *table, std::vector<ColumnWidth> widths, int flexibleColumn, const QStringList &columnIds,
           const SceneStorage &scene, const QString &columnsKey);

// Lays out `column`: the view framed as a card on every edge, taking the height, with the strips
// of `beneath` (banners, the status bar) under it in order.
void placeFramed(QWidget *column, QAbstractItemView *view, const QList<QWidget *> &beneath);

// Lays out `page` for a table under a block of the screen's own (its header, a map): the block
// inset 20 at the sides and `blockTop` above, then the `banners`, the view framed as a card on
// every edge but the top, taking the height, and the status bar, 12 apart.
void placeUnderBlock(QWidget *page, QWidget *block, int blockTop, QAbstractItemView *view,
                     const QList<QWidget *> &banners, QWidget *statusBar);

} // namespace ListTable
