#pragma once

#include <QDateTime>
#include <QLabel>

// A session's start and end as one line with monospaced digits ("Mar 4, 9:05 AM – 11:30 AM"),
// the end with its date only when it falls on another day.
class SessionTimeRangeText : public QLabel
{
    Q_OBJECT

public:
    SessionTimeRangeText(const QDateTime &start, const QDateTime &end, QWidget *parent = nullptr);

    // "Mar 4, 9:05 AM – 11:30 AM" on one day; the end with its month and day on another.
    static QString text(const QDateTime &start, const QDateTime &end, const QLocale &locale = QLocale());
};
