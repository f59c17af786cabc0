#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

class QImage;

// The shared display formatters: numbers, costs, durations, hours, paths, terminal names,
// country flags and the service's dates, written the same way in every chart, cell and row.
// All are pure and may be called from any thread.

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
// A fraction as a whole percentage in the locale's percent form (0.25 gives "25%").
QString formatWholePercent(double fraction, const QLocale &locale = QLocale());
// A decimal with the locale's separators and at most the given fraction digits, trailing zeros
// dropped and halves rounded to even (0.25 to one digit gives "0.2").
QString formatDecimal(double value, int maxFractionDigits, const QLocale &locale = QLocale());
// "12 AM", "1 AM" ... "12 PM", "1 PM" ...
QString formatHourLabel(qint64 hour);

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
// PNG bytes of an image; nothing for a null image or a failed encoding.
std::optional<QByteArray> encodePNGData(const QImage &image);

// "3 days ago", "in 2 hr." ...: the abbreviated relative wording of the locale.
QString formatRelativeDate(const QDateTime &date, const QDateTime &reference = QDateTime::currentDateTime(),
                           const QLocale &locale = QLocale());
// A date written with a locale-appropriate pattern for a date-field skeleton such as
// "MMMd" (Mar 4), "EEEMMMd" (Tue, Mar 4) or "EEEyMMMd" (Tue, Mar 4, 2025), in local time.
QString formatDateSkeleton(const QDateTime &date, const char *skeleton, const QLocale &locale = QLocale());
