#pragma once

#include "Stores/Sessions/SessionDetailData.h"

#include <QDateTime>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <optional>
#include <vector>

// What the summary page, the header strip and the share card write about a session: every text
// and rule that does not need a widget, so each can be tested on its own. Pure functions.
namespace SessionSummaryText {

// An optional text that is there and not empty.
inline bool isPresent(const std::optional<QString> &text) { return text && !text->isEmpty(); }

// --- Layout -----------------------------------------------------------------------------------

// The summary page takes two columns from this width on (points).
inline constexpr double twoColumnBreakpoint = 880;
// The header strip puts its metrics beside the title from this width on.
inline constexpr double wideHeaderBreakpoint = 960;
inline bool isTwoColumnSummary(double width) { return width >= twoColumnBreakpoint; }
inline bool isWideHeader(double width) { return width >= wideHeaderBreakpoint; }

// --- Header strip and inspector figures -----------------------------------------------------

// Tokens rounded to the nearest whole number, halves away from zero; a total that is not
// finite or outside the 64-bit range is clamped into it (0 for NaN).
qint64 roundedTokens(double tokens);
// "<$0.01" above zero and below one cent, else "$%.2f".
QString headlineCost(double dollars);
// "Claude Code 2.0.14", "Codex", "v1.2.0" for a version without a brand, none for neither.
std::optional<QString> agentCapsuleLabel(const SessionDetailData &session);
// The added and removed lines: the metric totals' when reported, else the session's own.
std::pair<qint64, qint64> changedLines(const SessionDetailData &session);

// --- Session info grid ----------------------------------------------------------------------

// "Claude Code 2.0.14", "Codex", the bare version without a brand, none for neither.
std::optional<QString> clientValue(const SessionDetailData &session);
// The OS type and version that are present, joined with a blank.
std::optional<QString> osValue(const SessionDetailData &session);
// The repository as a link: an http(s) address as it is, "host.tld/path" (a dot and a slash,
// no blank, no "@") with https:// put before it; none otherwise or when it does not parse.
std::optional<QUrl> repositoryURL(const QString &repository);
// Only http and https links from service data are opened; anything else stays text.
bool isWebLink(const QUrl &url);

// --- Metrics card ---------------------------------------------------------------------------

// "1h 2m (you 2m, agent 1h)": each part cut to whole seconds.
QString activeTimeText(double totalSeconds, double userSeconds, double agentSeconds);

// --- Token bar ------------------------------------------------------------------------------

struct TokenSegment
{
    QString id;   // "input", "cacheRead", "cacheWrite", "output"
    QString label;
    qint64 value = 0;

    bool operator==(const TokenSegment &) const = default;
};
// The four kinds in their fixed order, zero counts included.
std::vector<TokenSegment> tokenSegments(const SessionDetailData &session);
// The drawn widths of the segments above zero, in order: their share of the bar less 2-point
// gaps, each at least 2 points (nothing is taken back for raised segments: the bar clips).
std::vector<double> tokenSegmentWidths(const std::vector<TokenSegment> &segments, double barWidth);

// --- Prompts card ---------------------------------------------------------------------------

// More than 280 grapheme clusters, or more than three pieces between line feeds (a CR LF pair
// is one character that is not a line feed).
bool isLongPrompt(const QString &prompt);
// The number of grapheme clusters of a text.
qsizetype graphemeCount(const QString &text);

// --- Files edited card ----------------------------------------------------------------------

inline constexpr int collapsedFileCount = 5;
// The files listed: all when expanded or when there are at most five, else the first five.
QStringList visibleFiles(const QStringList &files, bool showsAll);
// Whether the session's machine name, or else its host name, is one of this machine's names.
bool isOnThisMachine(const SessionDetailData &session, const QSet<QString> &thisMachineNames);

// --- Share card and image files -------------------------------------------------------------

// The summary title; else the first 80 characters of the first prompt; else "Coding Agent Session".
QString shareCardTitle(const SessionDetailData &session);
// "CLAUDE CODE SESSION", "CODEX SESSION" or "CODING AGENT SESSION".
QString shareCardBrandLine(const SessionDetailData &session);
// The last non-empty piece of the project path; the path itself when none remains.
std::optional<QString> shareProjectName(const SessionDetailData &session);
// "Codex v0.46.0", "Codex", "v1.2.0", none.
std::optional<QString> shareAgentText(const SessionDetailData &session);
// Terminal type and OS type that are present, joined with " • ".
std::optional<QString> shareTerminalText(const SessionDetailData &session);
// The host alias, else the host name.
std::optional<QString> shareLocationText(const SessionDetailData &session);
// "Mar 4, 2026 · 9:05 PM" in the zone, with the locale's month and day-period names.
QString shareStartedAtText(const QDateTime &start, const QTimeZone &zone, const QLocale &locale = QLocale());
// "Orvella-Session-2025-03-02.png": the start's calendar date in UTC.
QString savedImageFileName(const QDateTime &start);
// "orvella-session-<seconds since 1970>.png" for the moment of sharing.
QString shareFileName(const QDateTime &now);

} // namespace SessionSummaryText
