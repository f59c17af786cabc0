#pragma once

#include <QWidget>

class QListView;

// The inbox's loading placeholder: six rows of one read placeholder notification without a
// date, drawn by the list's own delegate (and redacted by the load-state view).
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
