#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// The texts and the staleness rule shared by the refresh command, the activation refresh and
// the window subtitles.
namespace RefreshStatus {

// Data older than this (strictly) is reloaded when its window becomes active.
inline constexpr qint64 kStaleAgeSeconds = 300;

// "Updating…" while refreshing, else "Updated <time>" when a date is known, after the leading
// text and " · " when there is one. Never absent; empty when there is nothing to say.
QString subtitle(const std::optional<QString> &leadingText, const std::optional<QDateTime> &lastUpdated,
                 bool isRefreshing, const QLocale &locale = QLocale());

// The Refresh button's tooltip: the command and its shortcut, then the status when a date is known.
QString refreshToolTip(const std::optional<QDateTime> &lastUpdated, bool busy, const QLocale &locale = QLocale());

// Whether a window that just became active should reload its screen's data.
bool shouldRefreshOnActivation(bool becameActive, bool refreshesOnActivation, bool reducedResourceUsage,
                               const std::optional<QDateTime> &lastUpdated, const QDateTime &now);

} // namespace RefreshStatus
