#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

// The text forms in which loaders put dates, periods and search text into the variables of
// the activity, prompt, report and AI usage queries.
namespace OrvellaAPI::ActivityVariables {

// A moment as internet date-time text in UTC to the whole second: "2026-12-13T16:04:12Z".
QString internetDateTime(const QDateTime &moment);

// A calendar day as the service's day key: "2026-12-07" (DateRange fields).
QString dayKey(const QDate &day);

// Search text with the white space and line breaks around it removed; none when nothing is
// left (the variable or filter field is then sent as null).
std::optional<QString> trimmedSearchText(const QString &text);

// The ReportFilterArgs type of a weekly and of a monthly report.
inline constexpr QLatin1StringView weeklyReportType("weekly");
inline constexpr QLatin1StringView monthlyReportType("monthly");

// The start of the prompts browser's window: its end moved back `days` calendar days in the
// end's own time zone, or the end itself when that day cannot be formed.
QDateTime promptsWindowStart(const QDateTime &windowEnd, int days);

// The AICallTimeRange (and AICallDailyFilter) bounds of the AI usage month: the calendar
// month, in `timeZone`, that contains `moment`. It starts at midnight of its first day and
// ends one second before the next month starts; both as internet date-time text in UTC.
struct MonthRange
{
    QString startTime;
    QString endTime;

    friend bool operator==(const MonthRange &, const MonthRange &) = default;
};
MonthRange aiUsageMonth(const QDateTime &moment, const QTimeZone &timeZone);

} // namespace OrvellaAPI::ActivityVariables
