#pragma once

#include <QStyledItemDelegate>

// Draws the inbox's rows from a NotificationListModel: a notification as its unread dot, its
// kind tile, the title with the time and two lines of its text; a day header in small muted
// type; the load-more row as a quiet "Loading more" line. No widget is made per row.
class NotificationRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int tileSize = 28;

    explicit NotificationRowDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
