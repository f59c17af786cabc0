#pragma once

#include "TableCells.h"

#include "CellBackgroundDelegate.h"

#include <functional>

// Paints the TableCellValue of an index (TableCells::TableCellRole) and shows its tooltip;
// indexes without one are painted as usual. One delegate serves a whole table.
class TableCellDelegate : public CellBackgroundDelegate
{
    Q_OBJECT

public:
    explicit TableCellDelegate(QObject *parent = nullptr);

    // The moment cells are drawn against (the year rule, relative tooltips); tests fix it.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // Shows the model's own tooltips (Qt::ToolTipRole) as the plain text they are, for models
    // that hand over service text unescaped.
    void setPlainToolTips(bool plain) { m_plainToolTips = plain; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // As wide as wholeWidth() for a cell value: the view and the columns that keep their content
    // whole measure a cell by what paint() draws, not by its display role (which a cell value's
    // model leaves empty).
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Where paint() draws the cell's capsules, in the view's coordinates; the text before them
    // is elided to leave them their room.
    QList<QRectF> capsuleRects(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The width the cell needs to draw its text whole, with what goes before it (mark, avatar)
    // and after it (star, capsules) and the cell's margins; 0 for an index that holds no cell value.
    int wholeWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    struct Layout;
    Layout layout(const QStyleOptionViewItem &option, const QModelIndex &index, const TableCellValue &value) const;

    std::function<QDateTime()> m_clock;
    bool m_plainToolTips = false;
};
