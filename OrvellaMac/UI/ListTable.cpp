/*
 * Applies the common list-table behaviour and lays tables out in card frames. A table is placed
 * either alone with strips beneath it, or below an inset block of the screen's own.
 */
#include "ListTable.h"

#include "Layouts.h"
#include "TableSupport.h"

#include "App/Model/SceneStorage.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace ListTable {

void setUp(QTableView *table, std::vector<ColumnWidth> widths, int flexibleColumn, const QStringList &columnIds,
           const SceneStorage &scene, const QString &columnsKey)
{
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView *header = table->horizontalHeader();
    header->setSectionsMovable(true);
    // Both column helpers are handed the header and are not stored here.
    new ColumnWidths(header, std::move(widths), flexibleColumn);
    new ColumnStateBinder(header, columnIds, scene, columnsKey);
}

void placeFramed(QWidget *column, QAbstractItemView *view, const QList<QWidget *> &beneath)
{
    auto *layout = Layouts::column(column, 0);
    // Stretch 1 lets the framed view take all the spare height; the strips keep their hint heights
    // below it.
    layout->addWidget(new TablePlatter(view, TablePlatter::AllEdges), 1);
    for (QWidget *strip : beneath)
        layout->addWidget(strip);
}

void placeUnderBlock(QWidget *page, QWidget *block, int blockTop, QAbstractItemView *view,
                     const QList<QWidget *> &banners, QWidget *statusBar)
{
    QVBoxLayout *layout = Layouts::column(page, 12);
    auto *blockSlot = new QWidget;
    // The block sits in its own slot so that its insets of 20 at the sides and blockTop above
    // apply without changing the page's zero margins.
    Layouts::column(blockSlot, -1, QMargins(20, blockTop, 20, 0))->addWidget(block);
    layout->addWidget(blockSlot);
    for (QWidget *banner : banners)
        layout->addWidget(banner);
    layout->addWidget(new TablePlatter(view, TablePlatter::Leading | TablePlatter::Trailing | TablePlatter::Bottom), 1);
    layout->addWidget(statusBar);
}

} // namespace ListTable
