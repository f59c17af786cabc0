#pragma once

#include <Qt>

class QModelIndex;
class QRect;
class QStyleOptionViewItem;

// Where the cell delegates put a cell's content across its width: as the model's
// Qt::TextAlignmentRole asks (numbers right-aligned), left where it asks nothing.
namespace CellAlignment {

// The horizontal alignment the index asks for, resolved for the view's layout direction
// (Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter).
Qt::Alignment horizontal(const QStyleOptionViewItem &option, const QModelIndex &index);

// The area content of `contentWidth` starts in: `area` itself for left alignment, moved right
// for right or centred alignment; content wider than the area starts at its left edge.
QRect place(const QRect &area, int contentWidth, Qt::Alignment alignment);

} // namespace CellAlignment
