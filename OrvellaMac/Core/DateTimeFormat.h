#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Dates and times written with the fields a view asks for, in the order and with the words of a
// locale (ICU's best pattern for the skeleton of those fields). Stores, models and views all
// write dates through here; every function is pure and may be called from any thread.
//
// A moment in a named time zone or at a fixed offset is written in that zone; any other moment
// (UTC, local time) in the local time zone.
namespace DateTimeFormat {

enum class Month { none, numeric, abbreviated, full };
enum class Weekday { none, abbreviated, full };
enum class Year { never, always, unlessCurrent };
enum class Time { none, minutes, seconds };

// The fields of one date kind. The defaults give "Dec 14" this year and "Dec 14, 2025" before.
struct Fields
{
    Month month = Month::abbreviated;
    bool day = true;
    Weekday weekday = Weekday::none;
    Year year = Year::unlessCurrent;
    Time time = Time::none;

    bool operator==(const Fields &) const = default;
};

// The kinds the screens use, named once.
namespace Kind {
// "Dec 14" / "Dec 14, 2025"
inline constexpr Fields shortDate {};
// "Dec 14" whatever the year: days close to now, in lists grouped by day
inline constexpr Fields monthDay {Month::abbreviated, true, Weekday::none, Year::never, Time::none};
// "Dec 14, 9:40 AM" / "Dec 14, 2025, 9:40 AM"
inline constexpr Fields shortDateTime {Month::abbreviated, true, Weekday::none, Year::unlessCurrent, Time::minutes};
// "Dec 14, 2026"
inline constexpr Fields mediumDate {Month::abbreviated, true, Weekday::none, Year::always, Time::none};
// "Dec 14, 2026, 9:40 AM"
inline constexpr Fields mediumDateTime {Month::abbreviated, true, Weekday::none, Year::always, Time::minutes};
// "Dec 14, 2026, 9:40:05 AM"
inline constexpr Fields mediumDateTimeSeconds {Month::abbreviated, true, Weekday::none, Year::always, Time::seconds};
// "December 14, 2026"
inline constexpr Fields longDate {Month::full, true, Weekday::none, Year::always, Time::none};
// "Monday, December 14" / "Monday, December 14, 2025"
inline constexpr Fields weekdayDate {Month::full, true, Weekday::full, Year::unlessCurrent, Time::none};
// "December 14, 2026, 9:40 AM"
inline constexpr Fields longDateTime {Month::full, true, Weekday::none, Year::always, Time::minutes};
// "Monday, December 14, 2026"
inline constexpr Fields fullDate {Month::full, true, Weekday::full, Year::always, Time::none};
// "Monday, December 14, 2026, 9:40 AM"
inline constexpr Fields fullDateTime {Month::full, true, Weekday::full, Year::always, Time::minutes};
// "Dec 14, 9:40 AM" whatever the year: moments close to now, such as the next reset of a limit
inline constexpr Fields monthDayTime {Month::abbreviated, true, Weekday::none, Year::never, Time::minutes};
// "November 2026"
inline constexpr Fields monthYear {Month::full, false, Weekday::none, Year::always, Time::none};
} // namespace Kind

// The moment with the asked fields; `now` decides Year::unlessCurrent (compared in the zone the
// moment is written in).
QString format(const QDateTime &moment, const Fields &fields, const QLocale &locale = QLocale(),
               const QDateTime &now = QDateTime::currentDateTime());
// A calendar day (no time of day is written, whatever the fields ask).
QString formatDay(const QDate &day, const Fields &fields, const QLocale &locale = QLocale(),
                  const QDate &today = QDate::currentDate());
// The days from `first` to `last` with the fields shared once, as the locale writes a range:
// "Mar 1 – 31, 2026", "Mar 1 – Apr 1, 2026", ja "2026年3月1日～31日". The year rule is not applied:
// the year is written when the fields ask for it at all.
QString formatDayRange(const QDate &first, const QDate &last, const Fields &fields, const QLocale &locale = QLocale());
// The time of day alone: "9:40 AM", ja "9:40", zh "09:40", ko "오전 9:40".
QString formatTime(const QDateTime &moment, Time precision = Time::minutes, const QLocale &locale = QLocale());
// Whether the locale writes the hour of the day on a 12-hour clock ("9 AM", ko "오전 9시") rather
// than a 24-hour one (ja "9時", zh "9时").
bool usesTwelveHourClock(const QLocale &locale = QLocale());
// The moment written with ICU's best pattern for a date-field skeleton such as "MMMd" or
// "EEEyMMMd"; the building block of the functions above.
QString formatSkeleton(const QDateTime &moment, const QString &skeleton, const QLocale &locale = QLocale());

} // namespace DateTimeFormat
