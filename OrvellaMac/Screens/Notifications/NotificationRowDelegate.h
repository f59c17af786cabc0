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

    // Draws each notification as neutral blocks where its tile, title and text lines are, for
    // the loading skeleton: no placeholder text is ever read.
    bool isRedacted() const { return m_redacted; }
    void setRedacted(bool redacted) { m_redacted = redacted; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintRedacted(QPainter &painter, const QStyleOptionViewItem &option) const;

    bool m_redacted = false;
};
