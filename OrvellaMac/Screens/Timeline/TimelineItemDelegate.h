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
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintTurnSummary(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                          const QColor &textColor) const;
    void paintStatus(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                     const QColor &color) const;
};
