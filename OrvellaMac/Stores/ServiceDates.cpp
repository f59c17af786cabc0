/*
 * Turns the service's moments into UTC date-times: zoned ISO text through Qt's parser, epoch
 * numbers as milliseconds.
 */
#include "ServiceDates.h"

#include <QString>

#include <cmath>

std::optional<QDateTime> parseInternetDate(const QString &text)
{
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid() || date.timeSpec() == Qt::LocalTime)
        return std::nullopt;
    return date.toUTC();
}

QDateTime dateFromEpochSeconds(double seconds)
{
    return dateFromEpochMilliseconds(seconds * 1000.0);
}

QDateTime dateFromEpochMilliseconds(double milliseconds)
{
    // llround rounds halves away from zero: 1.5 ms becomes 2, -1.5 ms becomes -2.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(milliseconds)), Qt::UTC);
}
