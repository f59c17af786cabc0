/*
 * Implements the summary's widget-free text rules over SessionDetailData. Optional parts are
 * filtered by isPresent and joined by joinPresent, so a missing or empty field drops out instead
 * of leaving a stray separator. Numbers go through integerClamped, character counts through
 * QTextBoundaryFinder grapheme boundaries, and visible strings through tr() in the SessionSummary
 * context.
 */
#include "SessionSummaryText.h"

#include "Core/JsonNumber.h"

#include "Core/Formatters.h"
#include "Stores/Sessions/LocalProjectPaths.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <cmath>
#include <limits>

namespace SessionSummaryText {

namespace {

// Texts in the "SessionSummary" context.
struct SessionSummaryTr
{
    // Gives the helper a tr() whose strings are looked up in the SessionSummary context.
    Q_DECLARE_TR_FUNCTIONS(SessionSummary)
};

QString brandName(AgentBrand brand)
{
    // Any brand other than claude is written as Codex.
    return brand == AgentBrand::claude ? QStringLiteral("Claude Code") : QStringLiteral("Codex");
}

std::optional<QString> brandOf(const SessionDetailData &session)
{
    const auto brand = session.agentBrand();
    return brand ? std::optional<QString>(brandName(*brand)) : std::nullopt;
}

// The version written with a "v" before it, when there is one.
std::optional<QString> taggedVersion(const SessionDetailData &session)
{
    // For example, "2.0.14" becomes "v2.0.14"; an empty or missing version gives none.
    return isPresent(session.appVersion) ? std::optional<QString>(QLatin1Char('v') + *session.appVersion) : std::nullopt;
}

// The parts that are present, joined by `separator`; none when no part is.
std::optional<QString> joinPresent(std::initializer_list<std::optional<QString>> parts, const QString &separator)
{
    QStringList present;
    for (const std::optional<QString> &part : parts) {
        if (isPresent(part))
            present << *part;
    }
    if (present.isEmpty())
        return std::nullopt;
    return present.join(separator);
}

} // namespace

qint64 roundedTokens(double tokens)
{
    // std::round rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return integerClamped<qint64>(std::round(tokens));
}

QString headlineCost(double dollars)
{
    return formatCostCentsUSD(dollars);
}

std::optional<QString> agentCapsuleLabel(const SessionDetailData &session)
{
    // With a brand, the capsule shows the brand and the bare version. Without one, it shows only
    // the version with "v" before it.
    return session.agentBrand() ? clientValue(session) : taggedVersion(session);
}

std::pair<qint64, qint64> changedLines(const SessionDetailData &session)
{
    // The metric totals are used whenever they exist, even when their counts are zero.
    if (session.metricTotals)
        return {session.metricTotals->linesAdded, session.metricTotals->linesRemoved};
    return {session.linesAdded, session.linesRemoved};
}

std::optional<QString> clientValue(const SessionDetailData &session)
{
    return joinPresent({brandOf(session), session.appVersion}, QStringLiteral(" "));
}

std::optional<QString> osValue(const SessionDetailData &session)
{
    return joinPresent({session.osType, session.osVersion}, QStringLiteral(" "));
}

std::optional<QUrl> repositoryURL(const QString &repository)
{
    QString address;
    if (repository.startsWith(QLatin1String("https://")) || repository.startsWith(QLatin1String("http://")))
        address = repository;
    else if (repository.contains(QLatin1Char('.')) && repository.contains(QLatin1Char('/'))
             && !repository.contains(QLatin1Char(' ')) && !repository.contains(QLatin1Char('@')))
        address = QStringLiteral("https://") + repository;
    else
        return std::nullopt;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

bool isWebLink(const QUrl &url)
{
    // The scheme is lowercased, so "HTTPS" passes too; an invalid URL never does.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString activeTimeText(double totalSeconds, double userSeconds, double agentSeconds)
{
    const auto compact = [](double seconds) {
        // NaN and infinite seconds are shown as zero; finite values go through integerClamped
        // first.
        return formatCompactDuration(std::isfinite(seconds) ? integerClamped<qint64>(seconds) : 0);
    };
    return SessionSummaryTr::tr("%1 (you %2, agent %3)").arg(compact(totalSeconds), compact(userSeconds), compact(agentSeconds));
}

std::vector<TokenSegment> tokenSegments(const SessionDetailData &session)
{
    // Always four segments in this fixed order, zero counts included, so the ids and labels line
    // up with the bar's kinds.
    return {
        {QStringLiteral("input"), SessionSummaryTr::tr("Input"), session.totalInputTokens},
        {QStringLiteral("cacheRead"), SessionSummaryTr::tr("Cache Read"), session.totalCacheReadTokens},
        {QStringLiteral("cacheWrite"), SessionSummaryTr::tr("Cache Write"), session.totalCacheCreationTokens},
        {QStringLiteral("output"), SessionSummaryTr::tr("Output"), session.totalOutputTokens},
    };
}

std::vector<double> tokenSegmentWidths(const std::vector<TokenSegment> &segments, double barWidth)
{
    double total = 0;
    int visible = 0;
    for (const TokenSegment &segment : segments) {
        total += double(segment.value);
        if (segment.value > 0)
            ++visible;
    }
    // A total of 1 or less divides by 1, which avoids dividing by zero. When every value is zero,
    // no widths come out at all.
    const double divisor = total > 1 ? total : 1;
    // There is one 2-point gap between neighbouring visible segments, so three visible segments
    // take 4 points.
    const double gaps = visible > 0 ? 2.0 * (visible - 1) : 0;
    std::vector<double> widths;
    for (const TokenSegment &segment : segments) {
        if (segment.value <= 0)
            continue;
        // Example: bar 100 with values 30, 0 and 70 gives 2 visible segments and 2 points of gaps,
        // so the widths are 98×0.3 = 29.4 and 98×0.7 = 68.6.
        const double width = (barWidth - gaps) * double(segment.value) / divisor;
        // A tiny share is raised to 2 points and nothing is taken from the others, so the sum can
        // exceed the bar.
        widths.push_back(width <= 2 ? 2 : width);
    }
    return widths;
}

qsizetype graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // Each boundary after the start closes one cluster: "ab" has boundaries at 1 and 2, which
    // counts 2.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

bool isLongPrompt(const QString &prompt)
{
    if (graphemeCount(prompt) > 280)
        return true;
    // Pieces start at one, and each LF not preceded by CR adds one. So "a\nb\nc\nd" has four
    // pieces and is long, while "a\r\nb" stays at one piece.
    qsizetype pieces = 1;
    for (qsizetype i = 0; i < prompt.size(); ++i) {
        if (prompt.at(i) == QLatin1Char('\n') && (i == 0 || prompt.at(i - 1) != QLatin1Char('\r')))
            ++pieces;
    }
    return pieces > 3;
}

QStringList visibleFiles(const QStringList &files, bool showsAll)
{
    // For example, 7 files collapsed show the first five; 5 files always show all five.
    if (showsAll || files.size() <= collapsedFileCount)
        return files;
    return files.mid(0, collapsedFileCount);
}

bool isOnThisMachine(const SessionDetailData &session, const QSet<QString> &thisMachineNames)
{
    // A machine name that does not match falls through to the host name rather than returning
    // false.
    if (session.machineName) {
        const QString name = LocalProjectPaths::normalizedHostName(*session.machineName);
        if (!name.isEmpty() && thisMachineNames.contains(name))
            return true;
    }
    if (!session.hostname)
        return false;
    const QString host = LocalProjectPaths::normalizedHostName(*session.hostname);
    return !host.isEmpty() && thisMachineNames.contains(host);
}

QString shareCardTitle(const SessionDetailData &session)
{
    if (isPresent(session.summaryTitle))
        return *session.summaryTitle;
    if (const auto first = session.firstPrompt(); first && !first->prompt.isEmpty()) {
        // Whole characters: a surrogate pair is never cut in half.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, first->prompt);
        int characters = 0;
        qsizetype end = first->prompt.size();
        // Advances at most 80 clusters. When the prompt ends sooner, end stays at the full length.
        while (characters < 80 && finder.toNextBoundary() != -1)
            ++characters;
        // Only after exactly 80 clusters is the prompt cut at the 80th boundary. A 100-cluster
        // prompt keeps its first 80; a 50-cluster prompt is kept whole.
        if (characters == 80 && finder.position() > 0)
            end = finder.position();
        return first->prompt.left(end);
    }
    return SessionSummaryTr::tr("Coding Agent Session");
}

QString shareCardBrandLine(const SessionDetailData &session)
{
    const auto brand = session.agentBrand();
    if (!brand)
        return SessionSummaryTr::tr("CODING AGENT SESSION");
    return *brand == AgentBrand::claude ? SessionSummaryTr::tr("CLAUDE CODE SESSION") : SessionSummaryTr::tr("CODEX SESSION");
}

std::optional<QString> shareProjectName(const SessionDetailData &session)
{
    if (!isPresent(session.projectPath))
        return std::nullopt;
    // "/Users/a/proj/" gives "proj". A path of only slashes leaves no pieces, so the path itself
    // is returned.
    const QStringList pieces = session.projectPath->split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? *session.projectPath : pieces.last();
}

std::optional<QString> shareAgentText(const SessionDetailData &session)
{
    return joinPresent({brandOf(session), taggedVersion(session)}, QStringLiteral(" "));
}

std::optional<QString> shareTerminalText(const SessionDetailData &session)
{
    return joinPresent({session.terminalType, session.osType}, QStringLiteral(" \u2022 "));
}

std::optional<QString> shareLocationText(const SessionDetailData &session)
{
    // The alias wins over the host name; an empty alias falls through to the host name.
    if (isPresent(session.hostAlias))
        return session.hostAlias;
    if (isPresent(session.hostname))
        return session.hostname;
    return std::nullopt;
}

// The start is converted to the zone first, so the date and time shown are the zone's. The pattern
// is fixed, and only the month and day-period names come from the locale.
QString shareStartedAtText(const QDateTime &start, const QTimeZone &zone, const QLocale &locale)
{
    // fixed format: the shareable session card's start line
    return locale.toString(start.toTimeZone(zone), QStringLiteral("MMM d, yyyy \u00B7 h:mm AP"));
}

QString savedImageFileName(const QDateTime &start)
{
    // Converting to UTC first means a start late in the evening, local time, can carry the next
    // day's date.
    return QStringLiteral("Orvella-Session-") + start.toUTC().date().toString(Qt::ISODate) + QStringLiteral(".png");
}

QString shareFileName(const QDateTime &now)
{
    // Whole seconds since 1970 taken from the moment passed in.
    return QStringLiteral("orvella-session-") + QString::number(now.toSecsSinceEpoch()) + QStringLiteral(".png");
}

} // namespace SessionSummaryText
