#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

// A calendar week (ISO 8601 year-for-week and week number) or a calendar month, as report
// screens show them. A plain value; equal when kind, year and number are equal.
struct ReportPeriod
{
    enum class Kind { Week, Month };

    struct Range
    {
        QDateTime start; // midnight at the start of the first day
        QDate end;       // the last day
    };

    Kind kind = Kind::Month;
    int year = 1970;
    int number = 1; // ISO week 1...53 or month 1...12

    static ReportPeriod week(int year, int week) { return {Kind::Week, year, week}; }
    static ReportPeriod month(int year, int month) { return {Kind::Month, year, month}; }
    static ReportPeriod containing(Kind kind, const QDateTime &date, const QTimeZone &zone);
    // The period of the same kind containing the date (a calendar day).
    static ReportPeriod containingDay(Kind kind, const QDate &day);
    // 53 for an ISO year with a week 53 (its 28 December falls in it), else 52.
    static int weeksInYear(int year);

    // The first day of the period (the 1st, or the Monday of the week).
    QDate firstDay() const;
    QDate lastDay() const;
    // The period `steps` away (negative for earlier).
    ReportPeriod advanced(int steps) const;
    Range range(const QTimeZone &zone) const;
    // "March 2026" or "Week 11, 2026".
    QString title(const QLocale &locale) const;
    // "Mar 9, 2026 - Mar 15, 2026", the days written as the locale writes them.
    QString dateRangeText(const QLocale &locale = QLocale()) const;

    bool operator==(const ReportPeriod &) const = default;
};
