/*
 * Turns a model's text alignment into one of three horizontal alignments and moves a content area
 * across its cell to match.
 */
#include "CellAlignment.h"

#include <QModelIndex>
#include <QStyle>
#include <QStyleOptionViewItem>

Qt::Alignment CellAlignment::horizontal(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QVariant asked = index.data(Qt::TextAlignmentRole);
    if (!asked.isValid())
        return Qt::AlignLeft;
    // visualAlignment swaps left and right for a right-to-left view unless the alignment is
    // absolute.
    const Qt::Alignment alignment = QStyle::visualAlignment(option.direction, Qt::Alignment(asked.toInt()));
    if (alignment & Qt::AlignRight)
        return Qt::AlignRight;
    if (alignment & Qt::AlignHCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

QRect CellAlignment::place(const QRect &area, int contentWidth, Qt::Alignment alignment)
{
    const int spare = area.width() - contentWidth;
    // With content 40 wide in an area 100 wide, the spare is 60: right alignment starts 60 in,
    // centred 30 in, and left or no spare returns the area as is.
    if (spare <= 0 || alignment & Qt::AlignLeft)
        return area;
    QRect placed = area;
    placed.setLeft(area.left() + (alignment & Qt::AlignRight ? spare : spare / 2));
    return placed;
}
