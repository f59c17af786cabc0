/*
 * Draws an item's styled background with its text cleared, and its icon cleared too when the
 * decoration is omitted.
 */
#include "CellBackgroundDelegate.h"

#include <QApplication>

void CellBackgroundDelegate::paintBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index, Decoration decoration) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    if (decoration == Decoration::omitted)
        background.icon = QIcon();
    const QWidget *widget = option.widget;
    // Without a widget in the option, the application style draws the item.
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
}
