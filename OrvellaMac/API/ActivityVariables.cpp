/*
 * Formats moments, days and search text for query variables, and derives the prompts window start
 * and the AI usage month, with every moment rendered in UTC.
 */
#include "ActivityVariables.h"

namespace OrvellaAPI::ActivityVariables {

QString internetDateTime(const QDateTime &moment)
{
    // "T" is not a Qt format letter, so it is written as is; milliseconds are dropped.
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

QString dayKey(const QDate &day)
{
    // Zero-padded, so 7 March 2026 becomes "2026-03-07".
    return QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
}

std::optional<QString> trimmedSearchText(const QString &text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QDateTime promptsWindowStart(const QDateTime &windowEnd, int days)
{
    const QDateTime start = windowEnd.addDays(-days);
    // An invalid shifted date falls back to the end, giving an empty window rather than an invalid
    // start.
    return start.isValid() ? start : windowEnd;
}

MonthRange aiUsageMonth(const QDateTime &moment, const QTimeZone &timeZone)
{
    const QDate day = moment.toTimeZone(timeZone).date();
    const QDate first(day.year(), day.month(), 1);
    const QDateTime start = first.startOfDay(timeZone);
    const QDateTime nextStart = first.addMonths(1).startOfDay(timeZone);
    // Example: March in the given zone ends at April's first midnight minus one second, 23:59:59
    // on 31 March there, then converted to UTC.
    return {internetDateTime(start), internetDateTime(nextStart.addSecs(-1))};
}

} // namespace OrvellaAPI::ActivityVariables
