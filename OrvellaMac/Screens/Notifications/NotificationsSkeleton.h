#pragma once

#include <QWidget>

class QListView;

// The inbox's loading placeholder: six rows in the shape of a read notification without a
// date, drawn by the list's own delegate as redacted blocks.
class NotificationsSkeleton : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowCount = 6;

    explicit NotificationsSkeleton(QWidget *parent = nullptr);
    QListView *list() const { return m_list; }

private:
    QListView *m_list;
};
