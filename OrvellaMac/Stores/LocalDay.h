#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <QTimeZone>

#include <compare>
#include <functional>
#include <optional>

// One calendar day as a time zone sees it: the key of daily series and day grids. Ordered
// chronologically (year, then month, then day). A day read from a key is not range-checked.
struct LocalDay
{
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;

    // The day that contains the moment in the time zone.
    static LocalDay fromDate(const QDateTime &moment, const QTimeZone &timeZone);
    // The day of a key such as "2024-05-01" (only the first 10 characters are read, so a full
    // timestamp gives its date): exactly three hyphen-separated decimal numbers, else none.
    static std::optional<LocalDay> fromString(const QString &key);

    // The first moment of the day in the time zone; none when the fields name no calendar day.
    std::optional<QDateTime> startDate(const QTimeZone &timeZone) const;

    friend auto operator<=>(const LocalDay &, const LocalDay &) = default;
};

inline size_t qHash(const LocalDay &day, size_t seed = 0)
{
    return qHashMulti(seed, day.year, day.month, day.day);
}

template<>
struct std::hash<LocalDay>
{
    size_t operator()(const LocalDay &day) const noexcept { return qHash(day); }
};
