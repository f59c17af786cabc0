#pragma once

#include "Stores/Notifications/NotificationItem.h"

#include <QUrl>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QStackedLayout;

// The inbox's right-hand pane: the selected notification whole (its kind tile, title, date and
// kind, the selectable text, the action button and "Mark as Read"), or "No Notification
// Selected". It changes nothing itself: its buttons ask through its signals.
class NotificationReadingPane : public QWidget
{
    Q_OBJECT

public:
    // `webSite` resolves links without a scheme and decides which links open in the application.
    explicit NotificationReadingPane(QUrl webSite, QWidget *parent = nullptr);

    void setItem(const std::optional<NotificationItem> &item);
    const std::optional<NotificationItem> &item() const { return m_item; }

    QLabel *titleLabel() const { return m_title; }
    QLabel *metaLabel() const { return m_meta; }
    QPushButton *actionButton() const { return m_action; }
    QPushButton *markReadButton() const { return m_markReadButton; }
    bool showsPlaceholder() const;

    // "Monday, December 14, 2026 at 9:27 AM · Info", or the kind's title alone without a date.
    static QString metaText(const NotificationItem &item, const QLocale &locale);

Q_SIGNALS:
    void markReadRequested(qint64 id);
    // The action button: the notification's action.
    void openRequested(const NotificationItem &item);

private:
    QWidget *buildDetail();
    void refresh();

    QUrl m_webSite;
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
