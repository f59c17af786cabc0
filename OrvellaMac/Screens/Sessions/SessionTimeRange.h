#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// A session's start and end as one line, for the kit label that shows it in the sessions'
// inspector and the session header.
namespace SessionTimeRange {

// "Mar 4, 9:05 AM – 11:30 AM" on one day; the end with its month and day on another.
QString text(const QDateTime &start, const QDateTime &end, const QLocale &locale = QLocale());

} // namespace SessionTimeRange
