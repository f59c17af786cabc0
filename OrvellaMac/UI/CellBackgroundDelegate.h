#pragma once

#include <QStyledItemDelegate>

// A delegate that draws some cells itself over the view's usual item background: the selection,
// hover and alternating fill stay the style's, the item's text is left to the subclass. The
// delegate is owned by the view it serves.
class CellBackgroundDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    enum class Decoration { kept, omitted };

    // The item's background in the style of the view it is painted in, without its text, and
    // without its decoration icon where the subclass draws its own.
    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                         Decoration decoration = Decoration::kept) const;
};
