#include "TimelineEvent.h"

#include "Core/SearchFolding.h"

std::optional<QString> TimelineEvent::attributeText(const QString &key) const
{
    const auto found = attributes.find(key);
    if (found == attributes.end())
        return std::nullopt;
    QString text = found->second.displayText();
    if (text.isEmpty() || text == QLatin1StringView("null"))
        return std::nullopt;
    return text;
}

std::optional<TimelineTokenBreakdown> TimelineEvent::tokenBreakdown() const
{
    if (!inputTokens && !uncachedInputTokens && !outputTokens && !cacheReadTokens && !cacheCreationTokens)
        return std::nullopt;
    TimelineTokenBreakdown breakdown;
    breakdown.cacheRead = cacheReadTokens.value_or(0);
    if (uncachedInputTokens) {
        breakdown.input = *uncachedInputTokens;
    } else {
        breakdown.input = inputTokens.value_or(0);
        // Codex counts cached input inside its input count.
        if (clientType == QLatin1StringView("codex"))
            breakdown.input = std::max<qint64>(breakdown.input - breakdown.cacheRead, 0);
    }
    breakdown.cacheWrite = cacheCreationTokens.value_or(0);
    breakdown.output = outputTokens.value_or(0);
    breakdown.reasoning = reasoningTokens.value_or(0);
    return breakdown;
}

QString TimelineEvent::displayEventName() const
{
    return eventName.isEmpty() ? rawValue(kind) : eventName;
}

bool TimelineEvent::matchesSearch(const QString &query, const QLocale &locale) const
{
    return matchesFoldedSearch(foldedForSearch(query), locale);
}

bool TimelineEvent::matchesFoldedSearch(const QString &foldedQuery, const QLocale &locale) const
{
    auto hit = [&](const QString &text) { return !text.isEmpty() && containsFolded(text, foldedQuery); };
    auto hitOptional = [&](const std::optional<QString> &text) { return text && hit(*text); };
    return hit(label()) || summaryMatchesFolded(foldedQuery, locale) || hit(eventName) || hitOptional(prompt)
        || hitOptional(response) || hitOptional(toolName) || hitOptional(toolInput) || hitOptional(toolOutput)
        || hitOptional(error) || hitOptional(model);
}

bool TimelineEvent::summaryMatchesFolded(const QString &foldedQuery, const QLocale &locale) const
{
    // The summary follows the given locale, and its words the interface language, which moves
    // the default locale with it.
    const QLocale interfaceLocale;
    if (!foldedSummaryCache.filled || foldedSummaryCache.locale != locale
        || foldedSummaryCache.interfaceLocale != interfaceLocale) {
        const QString text = summary(locale);
        foldedSummaryCache.locale = locale;
        foldedSummaryCache.interfaceLocale = interfaceLocale;
        foldedSummaryCache.isEmpty = text.isEmpty();
        foldedSummaryCache.folded = text.isEmpty() ? QString() : foldedForSearch(text);
        foldedSummaryCache.filled = true;
    }
    return !foldedSummaryCache.isEmpty && foldedSummaryCache.folded.contains(foldedQuery);
}
