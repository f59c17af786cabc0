/*
 * Parses the service's zoned date-times into UTC moments.
 */
#include "InternetDate.h"

#include <QString>

std::optional<QDateTime> parseInternetDate(const QString &text)
{
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Qt reads a date-time without a zone as local time, so such text is refused too.
    if (!date.isValid() || date.timeSpec() == Qt::LocalTime)
        return std::nullopt;
    return date.toUTC();
}
