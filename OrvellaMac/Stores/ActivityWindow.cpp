/*
 * Builds a date range with an optional time zone and turns it into the JSON filter objects for
 * activity queries, with or without the zone.
 */
#include "ActivityWindow.h"

#include "API/ActivityVariables.h"

using OrvellaAPI::ActivityVariables::internetDateTime;

ActivityWindow ActivityWindow::lastDays(int days, const QDateTime &end, const QTimeZone &zone)
{
    const QDateTime until = end.toTimeZone(zone);
    // If stepping back the given number of days gives an invalid date, since falls back to until.
    const QDateTime since = until.addDays(-days);
    return ActivityWindow{since.isValid() ? since : until, until, zone};
}

QJsonObject ActivityWindow::activityFilter() const
{
    QJsonObject filter = aiCodeAnalyticsFilter();
    // With no zone the key is left out entirely.
    if (timeZone)
        filter.insert(QStringLiteral("timezone"), QString::fromUtf8(timeZone->id()));
    return filter;
}

QJsonObject ActivityWindow::aiCodeAnalyticsFilter() const
{
    return QJsonObject{
        {QStringLiteral("since"), internetDateTime(since)},
        {QStringLiteral("until"), internetDateTime(until)},
    };
}
