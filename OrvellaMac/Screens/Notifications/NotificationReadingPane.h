#pragma once

#include "Stores/Notifications/NotificationItem.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QStackedLayout;

// The inbox's right-hand pane: the selected notification whole (its kind tile, title, date and
// kind, the selectable text, the action button and "Mark as Read"), or "No Notification
// Selected". It changes nothing itself: its buttons call the closures it is given.
class NotificationReadingPane : public QWidget
{
    Q_OBJECT

public:
    using MarkRead = std::function<void(qint64 id)>;
    using Open = std::function<void(const NotificationItem &item)>;

    // `webSite` resolves links without a scheme and decides which links open in the application.
    NotificationReadingPane(QUrl webSite, MarkRead markRead, Open open, QWidget *parent = nullptr);

    void setItem(const std::optional<NotificationItem> &item);
    const std::optional<NotificationItem> &item() const { return m_item; }

    QLabel *titleLabel() const { return m_title; }
    QLabel *metaLabel() const { return m_meta; }
    QPushButton *actionButton() const { return m_action; }
    QPushButton *markReadButton() const { return m_markReadButton; }
    bool showsPlaceholder() const;

    // "Monday, December 14, 2026 at 9:27 AM · Info", or the kind's title alone without a date.
    static QString metaText(const NotificationItem &item, const QLocale &locale);

private:
    QWidget *buildDetail();
    void refresh();

    QUrl m_webSite;
    MarkRead m_onMarkRead;
    Open m_open;
    std::optional<NotificationItem> m_item;
    QStackedLayout *m_stack;
    QWidget *m_placeholder;
    QWidget *m_detail;
    QWidget *m_tileSlot;
    QLabel *m_title;
    QLabel *m_meta;
    QLabel *m_content;
    QPushButton *m_action;
    QPushButton *m_markReadButton;
};
