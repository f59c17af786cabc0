#include "TimelineTree.h"

#include "TimelineItemDelegate.h"

#include <QHeaderView>

#include <algorithm>

TimelineTree::TimelineTree(QWidget *parent) : QTreeView(parent)
{
    // A resized column of a shown tree repaints the rows from it rightwards at once, in the
    // frame that resized it: the tree's own repaint waits for a timer, which fires after the
    // frame the rows land in (their first show fits the summary to the table) and painted
    // them again. A hidden tree keeps the timer, which gathers the resizes of its set-up.
    disconnect(header(), SIGNAL(sectionResized(int, int, int)), this, SLOT(columnResized(int, int, int)));
    connect(header(), &QHeaderView::sectionResized, this, [this](int logical, int oldSize, int newSize) {
        if (isVisible())
            repaintFrom(logical);
        else
            columnResized(logical, oldSize, newSize);
    });
}

void TimelineTree::repaintFrom(int logical)
{
    updateGeometries();
    const int x = columnViewportPosition(logical);
    const int height = viewport()->height();
    viewport()->update(isRightToLeft() ? QRect(0, 0, x + columnWidth(logical), height)
                                       : QRect(x, 0, viewport()->width() - x, height));
}

void TimelineTree::expandTogether(const std::vector<QModelIndex> &turns)
{
    if (turns.empty())
        return;
    scheduleDelayedItemsLayout();
    for (const QModelIndex &turn : turns)
        expand(turn);
}

int TimelineTree::sizeHintForColumn(int column) const
{
    const auto *delegate = qobject_cast<const TimelineItemDelegate *>(itemDelegate());
    if (!delegate)
        return QTreeView::sizeHintForColumn(column);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int bottom = viewport()->height();
    int width = 0;
    for (QModelIndex row = indexAt(QPoint(1, 1)); row.isValid() && visualRect(row).top() < bottom;
         row = indexBelow(row)) {
        const int depth = row.parent().isValid() ? 2 : 1;
        width = std::max(width, delegate->textWidth(option, row.siblingAtColumn(column))
                                    + (column == 0 ? depth * indentation() : 0));
    }
    return width;
}

#include "moc_TimelineTree.cpp"
