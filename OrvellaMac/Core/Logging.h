#pragma once

#include <QString>

class QUrl;

// Helpers for log lines. Each component declares its own QLoggingCategory named after the
// component ("Network", "LoadableResource", ...); these helpers keep user data out of the log.
namespace Log {

// The application's logging subsystem; prefixes nothing, but names the log in the message pattern.
inline constexpr char subsystem[] = "dev.orvella.desktop";

// Whether private arguments are written in the clear: only when ORVELLA_LOG_PRIVATE=1 is set
// in the environment at start, a developer switch.
bool showsPrivateData();
void setShowsPrivateData(bool show);

// A private argument: "<private>" unless the developer switch is on.
QString priv(const QString &value);

// A URL as it may be logged: scheme and host only.
QString url(const QUrl &url);

// A text capped at maxBytes of UTF-8 (on a character boundary), with "…" appended when cut.
QString capped(const QString &text, qsizetype maxBytes = 1024);

} // namespace Log
