/*
 * Formats a session's start and end as one line in the viewer's local time, for labels that show
 * the range.
 */
#include "SessionTimeRange.h"

#include "Core/DateTimeFormat.h"

#include <QCoreApplication>

QString SessionTimeRange::text(const QDateTime &start, const QDateTime &end, const QLocale &locale)
{
    const QDateTime localStart = start.toLocalTime();
    const QDateTime localEnd = end.toLocalTime();
    using namespace DateTimeFormat;
    const QString startText = format(localStart, Kind::monthDayTime, locale);
    // Dates are compared after conversion to local time, so a session that crosses local midnight
    // shows its end with month and day.
    const QString endText = localStart.date() != localEnd.date() ? format(localEnd, Kind::monthDayTime, locale)
                                                                  : formatTime(localEnd, Time::minutes, locale);
    return QCoreApplication::translate("SessionTimeRangeText", "%1 – %2").arg(startText, endText);
}
