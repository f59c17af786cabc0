#pragma once

#include <QDateTime>

#include <optional>

class QString;

// An internet date-time with a zone designator ("Z" or an offset), with or without fractional
// seconds, as the service writes moments: the moment in UTC. None for any other text, also for a
// date-time without a zone, whose moment is unknown.
std::optional<QDateTime> parseInternetDate(const QString &text);
