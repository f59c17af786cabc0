#pragma once

#include "BadgesData.h"

#include <QString>
#include <QUrl>

#include <array>
#include <optional>

// The kinds of embeddable badge; the raw value is the image link's last segment.
enum class EmbedBadgeKind { count, topCommand, rank, aiTokens, aiCodingDuration, codingActivity, githubUsage };

// How a badge is pasted: a Markdown image, an HTML <img> tag, or the bare link.
enum class EmbedBadgeFormat { markdown, html, url };

// The badge the user is configuring; `scopeID` only matters for the GitHub usage badge.
struct EmbedBadgeSelection
{
    EmbedBadgeKind kind = EmbedBadgeKind::count;
    EmbedBadgeFormat format = EmbedBadgeFormat::markdown;
    std::optional<QString> scopeID;

    bool operator==(const EmbedBadgeSelection &) const = default;
};

// How the app imitates a badge with the user's current values: the left label, the right value
// (none when only the live badge knows it) and whether the value is real or "no data".
struct EmbedBadgePreview
{
    enum class Tone { value, empty };

    QString label;
    std::optional<QString> message;
    Tone tone = Tone::value;

    static EmbedBadgePreview make(EmbedBadgeKind kind, const BadgesUser &user,
                                  const std::optional<GithubUsageScopeItem> &scope, bool costPublic);
    static EmbedBadgePreview githubUsage(const std::optional<GithubUsageScopeItem> &scope, bool costPublic);

    bool operator==(const EmbedBadgePreview &) const = default;
};

namespace EmbedBadges {

inline constexpr std::array<EmbedBadgeKind, 7> allKinds{
    EmbedBadgeKind::count,    EmbedBadgeKind::topCommand,       EmbedBadgeKind::rank,
    EmbedBadgeKind::aiTokens, EmbedBadgeKind::aiCodingDuration, EmbedBadgeKind::codingActivity,
    EmbedBadgeKind::githubUsage};
inline constexpr std::array<EmbedBadgeFormat, 3> allFormats{EmbedBadgeFormat::markdown, EmbedBadgeFormat::html,
                                                            EmbedBadgeFormat::url};

QString rawValue(EmbedBadgeKind kind);
std::optional<EmbedBadgeKind> kindFromRawValue(const QString &raw);
QString title(EmbedBadgeKind kind);
QString subtitle(EmbedBadgeKind kind);
QString rawValue(EmbedBadgeFormat format);
QString label(EmbedBadgeFormat format);

// <api>/badge/<login>/<kind>, or <api>/badge/<login>/github/<scope parts> for GitHub usage;
// none for an empty login or a GitHub badge without scope.
std::optional<QUrl> imageURL(EmbedBadgeKind kind, const QString &login, const std::optional<GithubUsageScopeItem> &scope,
                             const QUrl &apiBaseURL);
// "Orvella <title>", then " · <repository or owner>" with a scope.
QString altText(const QString &title, const std::optional<GithubUsageScopeItem> &scope);
// The text to paste. What it embeds is escaped for its format (entities in HTML, backslashes
// in the Markdown alt text), so a name cannot break out of the snippet.
QString snippet(EmbedBadgeFormat format, const QUrl &image, const QString &altText);
// "%.1fB", "%.1fM", "%.1fK" from each threshold (on the unrounded value), else "%.0f".
QString compactTokenCount(double value);

// Every kind but the GitHub one and `selected`, in declaration order.
std::vector<EmbedBadgeKind> otherKinds(EmbedBadgeKind selected);

} // namespace EmbedBadges
