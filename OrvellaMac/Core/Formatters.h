#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// The shared formatters and parsers that need nothing beyond Qt Core: numbers, costs,
// durations, hours, paths, terminal names, country flags and the service's dates, written the
// same way in every store, chart, cell and row. All are pure and may be called from any thread.
// The locale-dependent ones built on ICU, and image encoding, are in UI/Formatters.h.

// 59 and below: "59s"; below an hour: "5m"; whole hours: "2h"; else "2h 5m".
QString formatCompactDuration(qint64 seconds);
// "59s", whole minutes ("59m") or hours with one decimal ("1.5h").
QString formatDurationDecimalHours(qint64 seconds);
// Plain digits below 1000, else one decimal without a trailing ".0" and K, M, B or T.
QString formatCompactCount(qint64 n);
// "1.0K" / "1.2M" / "1.0B", or the Chinese units for a Chinese locale; no ".0" is dropped.
QString formatLocalizedCompactInt(qint64 n, const QLocale &locale = QLocale());
QString formatLocalizedCompactDouble(double x, const QLocale &locale = QLocale());
// "$%.2f" from one dollar, "$%.3f" from one cent, "$%.4f" below.
QString formatCostUSD(double dollars);
// The shorter cost text of table cells and charts: "<$0.01" for amounts above zero and below one
// cent, else "$%.2f" (zero and negative amounts included).
QString formatCostCentsUSD(double dollars);
// Digits with the locale's grouping separators.
QString formatGroupedInteger(qint64 n, const QLocale &locale = QLocale());
// The hour of the day on the locale's own clock: "12 AM", "1 AM" ... "12 PM", "1 PM" ... on a
// 12-hour clock (each language placing its own words), "0時" ... "23時" on a 24-hour one.
QString formatHourLabel(qint64 hour, const QLocale &locale = QLocale());
// An English weekday name ("Tuesday", as the service names days) in the locale's language;
// any other text as it is.
QString localizedWeekdayName(const QString &englishName, const QLocale &locale = QLocale());

// A path under /Users/<name> or /home/<name> with that home shortened to "~".
QString abbreviateHomePath(const QString &path);
// A working directory with any home (also /root) shortened to "~" and no trailing slash.
std::optional<QString> abbreviateHomeDirectory(const std::optional<QString> &path);
QString terminalDisplayName(const std::optional<QString> &identifier);
// Every scalar shifted to the regional indicator block: "de" gives the German flag.
QString countryFlagEmoji(const QString &code);
// A two-letter code or an English country name to its flag; nothing when unknown.
std::optional<QString> countryFlagForName(const std::optional<QString> &name);

// An RFC 3339 date-time with a zone designator, with or without fractional seconds.
std::optional<QDateTime> parseISO8601Date(const QString &text);
// The start, in local time, of the day named by the "year-month-day" key the text begins with.
std::optional<QDateTime> parseDayDate(const QString &text);
