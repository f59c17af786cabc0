#include "ReportPeriod.h"

#include "Core/DateTimeFormat.h"

#include <QCoreApplication>

ReportPeriod ReportPeriod::containingDay(Kind kind, const QDate &day)
{
    if (kind == Kind::Month)
        return month(day.year(), day.month());
    int weekYear = day.year();
    const int weekNumber = day.weekNumber(&weekYear);
    return week(weekYear, weekNumber);
}

int ReportPeriod::weeksInYear(int year)
{
    // The 28th of December is always in the last ISO week of its year.
    return QDate(year, 12, 28).weekNumber();
}

ReportPeriod ReportPeriod::containing(Kind kind, const QDateTime &date, const QTimeZone &zone)
{
    return containingDay(kind, date.toTimeZone(zone).date());
}

QDate ReportPeriod::firstDay() const
{
    if (kind == Kind::Month)
        return QDate(year, number, 1);
    // The 4th of January is always in ISO week 1.
    const QDate fourth(year, 1, 4);
    return fourth.addDays(1 - fourth.dayOfWeek()).addDays(qint64(number - 1) * 7);
}

QDate ReportPeriod::lastDay() const
{
    if (kind == Kind::Month)
        return firstDay().addMonths(1).addDays(-1);
    return firstDay().addDays(6);
}

ReportPeriod ReportPeriod::advanced(int steps) const
{
    if (kind == Kind::Month) {
        const int index = year * 12 + (number - 1) + steps;
        const int newYear = index >= 0 ? index / 12 : (index - 11) / 12;
        return month(newYear, index - newYear * 12 + 1);
    }
    // Calendar days carry no time zone, so moving the Monday by whole weeks is the UTC move.
    return containingDay(Kind::Week, firstDay().addDays(qint64(steps) * 7));
}

ReportPeriod::Range ReportPeriod::range(const QTimeZone &zone) const
{
    return {QDateTime(firstDay(), QTime(0, 0), zone), lastDay()};
}

QString ReportPeriod::title(const QLocale &locale) const
{
    if (kind == Kind::Month)
        return DateTimeFormat::formatDay(firstDay(), DateTimeFormat::Kind::monthYear, locale);
    return QCoreApplication::translate("ReportPeriod", "Week %1, %2").arg(number).arg(year);
}

QString ReportPeriod::dateRangeText(const QLocale &locale) const
{
    return DateTimeFormat::formatDay(firstDay(), DateTimeFormat::Kind::mediumDate, locale) + QStringLiteral(" - ")
        + DateTimeFormat::formatDay(lastDay(), DateTimeFormat::Kind::mediumDate, locale);
}
