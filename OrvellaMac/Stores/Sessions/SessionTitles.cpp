/*
 * Turns session data into the words the screens show. Each title tries its sources in a fixed
 * order and returns the first one that is not empty. The figure helpers round or pass values on to
 * the shared formatters.
 */
#include "SessionTitles.h"

#include "Core/JsonNumber.h"

#include "SessionDetailData.h"
#include "SessionEdgeData.h"

#include "Stores/Timeline/TimelineText.h"
#include "Core/Formatters.h"

#include <QCoreApplication>

#include <cmath>

namespace SessionTitles {

QString brandSessionTitle(AgentBrand brand)
{
    return QCoreApplication::translate("SessionTitles", "%1 session").arg(AgentBrands::displayName(brand));
}

QString lastPathComponent(const QString &path)
{
    QString trimmed = path;
    // Trailing slashes are chopped, but one character is always kept, so "a/b//" becomes "a/b"
    // while "/" stays "/".
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    if (trimmed == QLatin1String("/"))
        return trimmed;
    // Section -1 is the text after the last slash, so "a/b" gives "b", and a path with no slash
    // comes back whole.
    return trimmed.section(QLatin1Char('/'), -1);
}

QString tokensText(double tokens)
{
    // std::round rounds half away from zero before the integer conversion, so 1.5 gives 2 and -1.5
    // gives -2.
    return formatCompactCount(integerClamped<qint64>(std::round(tokens)));
}

QString costText(double dollars)
{
    return formatCostCentsUSD(dollars);
}

QString durationText(qint64 seconds)
{
    return formatCompactDuration(seconds);
}

} // namespace SessionTitles

QString SessionDetailData::displayTitle() const
{
    if (summaryTitle && !summaryTitle->isEmpty())
        return *summaryTitle;
    // Only the first line of the earliest prompt is used, cut to at most 100 characters.
    if (const auto first = firstPrompt(); first && !first->prompt.isEmpty())
        return firstLinePreview(first->prompt, 100);
    if (const auto brand = agentBrand())
        return SessionTitles::brandSessionTitle(*brand);
    return QCoreApplication::translate("SessionTitles", "Coding Agent Session");
}

QString SessionEdgeData::displayTitle() const
{
    if (summaryTitle && !summaryTitle->isEmpty())
        return *summaryTitle;
    // A client type that maps to no brand falls through to the terminal's name.
    if (const auto brand = clientType ? AgentBrands::fromClientType(*clientType) : std::nullopt)
        return SessionTitles::brandSessionTitle(*brand);
    return terminalDisplayName(terminalType);
}

std::optional<QString> SessionEdgeData::machineDisplayName() const
{
    if (!machineName || machineName->isEmpty())
        return std::nullopt;
    // Six is the length of ".local", so "mac.local" shows as "mac".
    if (machineName->endsWith(QLatin1String(".local")))
        return machineName->chopped(6);
    return machineName;
}

std::optional<QString> SessionEdgeData::projectName() const
{
    if (!projectPath || projectPath->isEmpty())
        return std::nullopt;
    return SessionTitles::lastPathComponent(*projectPath);
}
