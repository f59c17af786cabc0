#pragma once

#include <QStyledItemDelegate>

// Draws the timeline's cells from the model's values: tinted one-line texts (the tint gives way
// to the highlighted-text colour on a selected row), a turn's title with its event and error
// badges, the status symbol, and a tool call's command elided in the middle. Texts are drawn
// as plain text, never interpreted as markup.
class TimelineItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The row height only (width 0): every cell holds one line, so the height follows the fonts
    // and reads nothing of the row. The tree asks it for every row after a rebuild, and reading
    // and laying out each cell's text there took seconds on a session of 20,000 events. The line
    // height is kept for the last font asked for: the tree asks once per column of every row.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The width of the cell's text with its padding, for a column resized to its contents.
    int textWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The Time column's least width: the widest clock time the locale writes ("12:58:58 PM"),
    // whole, in an event's row under its turn (`indentation` per level, the root's included).
    static int timeColumnMinimum(const QFont &font, int indentation, const QLocale &locale);

private:
    void paintTurnSummary(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                          const QColor &textColor) const;
    void paintStatus(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                     const QColor &color) const;
    int lineHeight(const QFont &font) const;

    mutable QFont m_lineFont;
    mutable int m_lineHeight = -1;
};
