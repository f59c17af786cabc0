/*
 * Produces the totals card's figures as text from a CodingAgentStats value: compact counts, the
 * token total and its four-part split, costs, the mean daily cost, line counts and an efficiency
 * percentage. Translatable strings go through a local tr context named CodingAgentTotals.
 */
#include "CodingAgentTotals.h"

#include "Core/Formatters.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace CodingAgentTotals {

namespace {

struct CodingAgentTotalsText
{
    Q_DECLARE_TR_FUNCTIONS(CodingAgentTotals)
};

} // namespace

QString compactCount(double value)
{
    // The shared formatter keeps one decimal below its first unit; a count shows none there.
    const QLocale locale;
    // Chinese compacts from ten thousand, other languages from a thousand. Below that, %.0f rounds
    // to a whole number, so 999.6 gives "1000" rather than a compact form.
    const double firstUnit = locale.language() == QLocale::Chinese ? 10'000.0 : 1'000.0;
    if (std::fabs(value) < firstUnit)
        return QString::asprintf("%.0f", value);
    return formatLocalizedCompactDouble(value, locale);
}

double totalTokens(const CodingAgentStats &stats)
{
    const auto &detail = stats.detail;
    return detail.totalInputTokens() + detail.totalOutputTokens() + detail.totalCacheReadTokens()
           + detail.totalCacheCreationTokens();
}

QList<TokenSegment> tokenSegments(const CodingAgentStats &stats)
{
    const auto &detail = stats.detail;
    return {
        {QStringLiteral("input"), CodingAgentTotalsText::tr("Input"), detail.totalInputTokens()},
        {QStringLiteral("cacheRead"), CodingAgentTotalsText::tr("Cache Read"), detail.totalCacheReadTokens()},
        {QStringLiteral("cacheWrite"), CodingAgentTotalsText::tr("Cache Write"), detail.totalCacheCreationTokens()},
        {QStringLiteral("output"), CodingAgentTotalsText::tr("Output"), detail.totalOutputTokens()},
    };
}

QString costText(double dollars)
{
    return formatCostCentsUSD(dollars);
}

std::optional<QString> costPerDayText(const CodingAgentStats &stats)
{
    if (stats.dailyCosts.isEmpty())
        return std::nullopt;
    double sum = 0;
    for (const CodingAgentDailyCost &day : stats.dailyCosts)
        sum += day.costUsd;
    const double mean = sum / double(stats.dailyCosts.size());
    // !(mean > 0) also catches NaN, so a zero, negative or NaN mean shows nothing.
    if (!(mean > 0))
        return std::nullopt;
    return CodingAgentTotalsText::tr("%1 a day on average").arg(formatCostCentsUSD(mean));
}

QString linesAddedText(double lines)
{
    return QLatin1Char('+') + compactCount(lines);
}

QString linesRemovedText(double lines)
{
    return QChar(0x2212) + compactCount(lines);
}

QString efficiencyText(double score)
{
    // Scores above 1 are taken as percentages already; exactly 1 counts as a fraction and gives
    // "100.0%".
    return QString::asprintf("%.1f%%", score > 1 ? score : score * 100);
}

} // namespace CodingAgentTotals
