#include "ActivityWindow.h"

namespace {

QString timestamp(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODate);
}

} // namespace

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
        {QStringLiteral("since"), timestamp(since)},
        {QStringLiteral("until"), timestamp(until)},
    };
}
