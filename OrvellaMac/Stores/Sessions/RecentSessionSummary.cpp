/*
 * Builds the list row of a recent session from the service's edge: agent brand, cleaned title,
 * project name, start time, cost and tokens. fromEdge stores a title only when the service sent a
 * non-blank one; displayTitle words the fallback through titleFor each time it is asked, so rows
 * already built follow a change of interface language. recentAgent trusts a known client type
 * first and otherwise takes the first model with a brand.
 */
#include "RecentSessionSummary.h"

#include "Core/JsonNumber.h"

#include "Core/Formatters.h"

#include <cmath>
#include <limits>

namespace {

// The cut length includes the ellipsis: an 80-character title keeps 59 characters plus "…", 60 in
// all.
constexpr qsizetype maximumTitleLength = 60;

std::optional<AgentBrand> recentAgent(const RecentSessionSummary::Edge &edge)
{
    // Unlike a detail's brand, an unknown client type is not matched against brand names.
    if (const auto known = edge.clientType().knownCase())
        return *known == OrvellaAPI::AICodeClientType::claudeCode ? AgentBrand::claude : AgentBrand::codex;
    for (const QString &model : edge.modelsUsed()) {
        if (const auto brand = AgentBrands::fromModel(model))
            return brand;
    }
    return std::nullopt;
}

qint64 truncatedTokens(double tokens)
{
    // Outside the 64-bit range the count saturates instead of overflowing; NaN counts as none.
    return integerClamped<qint64>(tokens);
}

} // namespace

QString RecentSessionSummary::titleFor(const std::optional<QString> &summaryTitle, std::optional<AgentBrand> agent,
                                    const std::optional<QString> &terminalType)
{
    // An absent title and a blank one both fall through to the fallbacks below.
    const QString trimmed = summaryTitle ? summaryTitle->trimmed() : QString();
    if (!trimmed.isEmpty()) {
        QString text = trimmed;
        // Trimming comes first, so trailing line feeds vanish instead of becoming spaces; carriage
        // returns are not replaced.
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (text.size() > maximumTitleLength)
            text = text.left(maximumTitleLength - 1) + QStringLiteral("…");
        return text;
    }
    if (agent == AgentBrand::codex)
        return tr("Codex session");
    if (agent == AgentBrand::claude)
        return tr("Claude Code session");
    // An empty terminal type, or "unknown" in any letter case, gives the plain "Session".
    if (terminalType && !terminalType->isEmpty() && terminalType->compare(QLatin1String("unknown"), Qt::CaseInsensitive) != 0)
        return tr("%1 session").arg(*terminalType);
    return tr("Session");
}

QString RecentSessionSummary::displayTitle() const
{
    return title.isEmpty() ? titleFor(std::nullopt, agent, terminalType) : title;
}

std::optional<QString> RecentSessionSummary::projectNameFor(const std::optional<QString> &pwd)
{
    if (!pwd)
        return std::nullopt;
    QString path = *pwd;
    // Trailing slashes go but a lone "/" stays: "/Users/jo/app/" gives "app", while "/" and "///"
    // end as "/", whose last section is empty, so none.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QString last = path.section(QLatin1Char('/'), -1);
    if (last.isEmpty() || last == QLatin1String("/"))
        return std::nullopt;
    return last;
}

RecentSessionSummary RecentSessionSummary::fromEdge(const Edge &edge)
{
    RecentSessionSummary summary;
    summary.sessionId = edge.sessionId();
    summary.agent = recentAgent(edge);
    const auto summaryObject = edge.summary();
    summary.terminalType = edge.terminalType();
    const std::optional<QString> serviceTitle = summaryObject ? summaryObject->title() : std::nullopt;
    // Only the service's own title is kept: a fallback is worded when shown.
    if (serviceTitle && !serviceTitle->trimmed().isEmpty())
        summary.title = titleFor(serviceTitle, summary.agent, summary.terminalType);
    summary.projectName = projectNameFor(edge.pwd());
    summary.startTime = parseISO8601Date(edge.startTime());
    summary.costUsd = edge.totalCost();
    summary.tokens = truncatedTokens(edge.totalTokens());
    return summary;
}
