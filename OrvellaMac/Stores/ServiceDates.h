#pragma once

#include <QDateTime>

#include <optional>

class QString;

// The moments the service sends, read as UTC date-times.

// An internet date-time with a zone designator ("Z" or an offset), with or without fractional
// seconds: the moment in UTC. None for any other text, also for a date-time without a zone,
// whose moment is unknown.
std::optional<QDateTime> parseInternetDate(const QString &text);

// Seconds since the epoch, fractions rounded to the nearest millisecond.
QDateTime dateFromEpochSeconds(double seconds);

// Milliseconds since the epoch, fractions rounded to the nearest millisecond.
QDateTime dateFromEpochMilliseconds(double milliseconds);
