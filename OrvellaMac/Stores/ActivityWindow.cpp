#include "ActivityWindow.h"

#include "API/ActivityVariables.h"

using OrvellaAPI::ActivityVariables::internetDateTime;

QJsonObject ActivityWindow::activityFilter() const
{
    QJsonObject filter = aiCodeAnalyticsFilter();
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
