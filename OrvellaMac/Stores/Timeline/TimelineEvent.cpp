#include "TimelineEvent.h"

#include "Core/SearchFolding.h"

const TimelineEventExtras &TimelineEventExtras::none()
{
    static const TimelineEventExtras empty;
    return empty;
}

TimelineEventExtras &TimelineEventExtrasRef::edit()
{
    if (!m_data)
        m_data = new Data;
    return m_data->extras; // detaches when shared
}

std::optional<QString> TimelineEvent::attributeText(const QString &key) const
{
    const TimelineAttributeMap &attributes = extras->attributes;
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
    const std::optional<qint64> &uncachedInputTokens = extras->uncachedInputTokens;
    if (!inputTokens && !uncachedInputTokens && !outputTokens && !cacheReadTokens && !cacheCreationTokens)
        return std::nullopt;
    TimelineTokenBreakdown breakdown;
    breakdown.cacheRead = cacheReadTokens.value_or(0);
    if (uncachedInputTokens) {
        breakdown.input = *uncachedInputTokens;
    } else {
        breakdown.input = inputTokens.value_or(0);
        // Codex counts cached input inside its input count.
        if (client == Client::Codex)
            breakdown.input = std::max<qint64>(breakdown.input - breakdown.cacheRead, 0);
    }
    breakdown.cacheWrite = cacheCreationTokens.value_or(0);
    breakdown.output = outputTokens.value_or(0);
    breakdown.reasoning = extras->reasoningTokens.value_or(0);
    return breakdown;
}

QString TimelineEvent::clientType() const
{
    switch (client) {
    case Client::None:
        return QString();
    case Client::ClaudeCode:
        return QStringLiteral("claude_code");
    case Client::Codex:
        return QStringLiteral("codex");
    case Client::Other:
        break;
    }
    return extras->otherClientType;
}

void TimelineEvent::setClientType(const QString &type)
{
    if (extras.isAllocated() && !extras->otherClientType.isNull())
        extras.edit().otherClientType = QString();
    if (type.isEmpty()) {
        client = Client::None;
    } else if (type == QLatin1StringView("claude_code")) {
        client = Client::ClaudeCode;
    } else if (type == QLatin1StringView("codex")) {
        client = Client::Codex;
    } else {
        client = Client::Other;
        extras.edit().otherClientType = type;
    }
}

QString TimelineEvent::displayEventName() const
{
    return eventName.isEmpty() ? rawValue(kind) : eventName;
}

bool TimelineEvent::fieldsMatchFoldedSearch(const QString &foldedQuery) const
{
    auto hit = [&](const QString &text) { return !text.isEmpty() && containsFolded(text, foldedQuery); };
    auto hitOptional = [&](const OptionalText &text) { return text && hit(*text); };
    const TimelineEventExtras &more = *extras;
    return hit(eventName) || hitOptional(prompt) || hitOptional(more.response) || hitOptional(more.toolName)
        || hitOptional(more.toolInput) || hitOptional(more.toolOutput) || hitOptional(more.error)
        || hitOptional(model);
}
