/*
 * Writes the one-line summaries of timeline events. TimelineEvent::summary looks up the kind's
 * spec, runs its summary function, and falls back to the attribute-based summary when the spec has
 * none or the function returns empty text. Most summarizers gather optional parts from the event's
 * fields, its extras and its attribute map, drop the missing ones, and join the rest with " · ".
 * An empty result is how a summarizer hands the row over to that fallback. The file also
 * re-indents JSON texts for display.
 */
#include "TimelineEventSummaries.h"

#include "AgentEventSpec.h"
#include "TimelineEvent.h"
#include "TimelineText.h"
#include "ToolDecision.h"

#include "Core/Formatters.h"
#include "Core/Narrowing.h"

#include <QJsonDocument>

#include <algorithm>
#include <climits>

namespace {

QString failedText()
{
    return TimelineText::tr("Failed");
}

// A missing key gives none, and so does a present value whose intValue() is none. Reading through
// `extras->` never allocates, so these lookups are fine on events without extras.
std::optional<qint64> attributeInt(const TimelineEvent &event, const QString &key)
{
    const auto found = event.extras->attributes.find(key);
    return found == event.extras->attributes.end() ? std::nullopt : found->second.intValue();
}

std::optional<double> attributeDouble(const TimelineEvent &event, const QString &key)
{
    const auto found = event.extras->attributes.find(key);
    return found == event.extras->attributes.end() ? std::nullopt : found->second.doubleValue();
}

std::optional<bool> attributeBool(const TimelineEvent &event, const QString &key)
{
    const auto found = event.extras->attributes.find(key);
    return found == event.extras->attributes.end() ? std::nullopt : found->second.boolValue();
}

void appendDuration(QStringList &parts, const TimelineEvent &event)
{
    if (event.durationMs)
        parts.append(formatDurationMilliseconds(*event.durationMs));
}

// Drops both an absent text and an empty one, so no empty part ends up between two separators.
void appendNonEmpty(QStringList &parts, const std::optional<QString> &text)
{
    if (text && !text->isEmpty())
        parts.append(*text);
}

// The model's display name from the first id that is present; none when neither is.
std::optional<QString> displayNameOf(const std::optional<QString> &first, const std::optional<QString> &second)
{
    // The first id wins whenever it is present. With both a model and a slug, only the model is
    // shown.
    if (first)
        return modelDisplayName(*first);
    if (second)
        return modelDisplayName(*second);
    return std::nullopt;
}

QString toolPart(const TimelineEvent &event)
{
    // The tool name when the event has one, else the event's own name.
    return event.extras->toolName ? *event.extras->toolName : event.displayEventName();
}

std::optional<QString> decisionText(const TimelineEvent &event)
{
    // classifyToolDecision reads the decision together with its source. A known class gets a
    // translated word. Other shows the raw decision text, which is empty when absent and then
    // dropped by appendNonEmpty. None adds no part.
    switch (classifyToolDecision(event.extras->decision, event.extras->source)) {
    case ToolDecisionClass::Approved:
        return TimelineText::tr("Approved");
    case ToolDecisionClass::Denied:
        return TimelineText::tr("Denied");
    case ToolDecisionClass::Aborted:
        return TimelineText::tr("Aborted");
    case ToolDecisionClass::TimedOut:
        return TimelineText::tr("Timed out");
    case ToolDecisionClass::Other:
        return event.extras->decision.value_or(QString());
    case ToolDecisionClass::None:
        break;
    }
    return std::nullopt;
}

} // namespace

QString joinSummaryParts(const QStringList &parts)
{
    // For example, {"Read", "Failed"} gives "Read · Failed", and a single part comes back
    // unchanged.
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString summarizeFromAttributes(const TimelineEvent &event, const AgentEventSpec &spec)
{
    QStringList parts;
    // Looks at no more than the first three declared attributes, in spec order. One without text
    // is skipped, not replaced by a later one: with five declared and the second empty, only the
    // first and third appear.
    for (const AttributeLabel &row : spec.attributes.first(std::min<std::size_t>(spec.attributes.size(), 3))) {
        if (std::optional<QString> text = event.attributeText(QString(row.key)))
            parts.append(*text);
    }
    appendDuration(parts, event);
    // The fallback chain (tool name, model display name, event name) runs only when neither an
    // attribute nor a duration gave a part.
    if (!parts.isEmpty())
        return joinSummaryParts(parts);
    if (event.extras->toolName)
        return *event.extras->toolName;
    if (event.model)
        return modelDisplayName(*event.model);
    return event.displayEventName();
}

QString summarizePrompt(const TimelineEvent &event, const QLocale &)
{
    // Tries, in order: the prompt's first line up to previewLimit, then the slash command, then
    // the recorded length. "Not recorded" appears only when even the length is absent; a length of
    // 0 still reads as a character count.
    if (event.prompt && !event.prompt->isEmpty())
        return firstLinePreview(*event.prompt, previewLimit);
    if (std::optional<QString> command = event.attributeText(QStringLiteral("command_name")))
        return QLatin1Char('/') + *command;
    if (!event.promptLength)
        return TimelineText::tr("Prompt text not recorded");
    // %n lets the translation pick the plural form for the count.
    return TimelineText::tr("%n characters", nullptr, countShown(*event.promptLength));
}

QString summarizeInjectedPrompt(const TimelineEvent &event, const QLocale &locale)
{
    if (event.prompt) {
        // A prompt that leadingTagName finds a tag name at is shown as just "<tag>". Any other
        // prompt is summarized like an ordinary prompt.
        if (std::optional<QString> tag = leadingTagName(*event.prompt))
            return QLatin1Char('<') + *tag + QLatin1Char('>');
    }
    return summarizePrompt(event, locale);
}

QString summarizeResponse(const TimelineEvent &event, const QLocale &)
{
    // The same order as for prompts: the text's first line, else "not recorded" when no length was
    // sent, else the length.
    if (event.extras->response && !event.extras->response->isEmpty())
        return firstLinePreview(*event.extras->response, previewLimit);
    if (!event.extras->responseLength)
        return TimelineText::tr("Response text not recorded");
    return TimelineText::tr("%n characters", nullptr, countShown(*event.extras->responseLength));
}

QString summarizeToolResult(const TimelineEvent &event, const QLocale &)
{
    // The tool part always comes first. The failure is marked only when success is explicitly
    // false; an absent success is not taken as a failure.
    QStringList parts{toolPart(event)};
    appendDuration(parts, event);
    if (event.success == false)
        parts.append(failedText());
    return joinSummaryParts(parts);
}

QString summarizeToolDecision(const TimelineEvent &event, const QLocale &)
{
    QStringList parts;
    appendNonEmpty(parts, toolPart(event));
    appendNonEmpty(parts, decisionText(event));
    return joinSummaryParts(parts);
}

QString summarizeSandboxOutcome(const TimelineEvent &event, const QLocale &)
{
    QStringList parts;
    // The tool name, then the sandbox's outcome attribute when it has text.
    if (event.extras->toolName)
        parts.append(*event.extras->toolName);
    appendNonEmpty(parts, event.attributeText(QStringLiteral("outcome")));
    return joinSummaryParts(parts);
}

QString summarizeSubagent(const TimelineEvent &event, const QLocale &locale)
{
    QStringList parts;
    appendNonEmpty(parts, event.attributeText(QStringLiteral("agent_type")));
    // Each count is added only when its attribute reads as an integer. The token count is shown in
    // compact form, with %n still choosing the plural.
    if (std::optional<qint64> uses = attributeInt(event, QStringLiteral("total_tool_uses")))
        parts.append(TimelineText::tr("%n tool uses", nullptr, countShown(*uses)));
    if (std::optional<qint64> tokens = attributeInt(event, QStringLiteral("total_tokens")))
        parts.append(TimelineText::tr("%1 tokens", nullptr, countShown(*tokens))
                         .arg(formatLocalizedCompactInt(*tokens, locale)));
    // The subagent's own duration_ms attribute is preferred over the event's duration. Only one of
    // the two ever appears.
    if (std::optional<qint64> duration = attributeInt(event, QStringLiteral("duration_ms")))
        parts.append(formatDurationMilliseconds(*duration));
    else
        appendDuration(parts, event);
    return joinSummaryParts(parts);
}

QString summarizeApiRequest(const TimelineEvent &event, const QLocale &locale)
{
    QStringList parts;
    appendNonEmpty(parts, displayNameOf(event.model, event.extras->slug));
    if (std::optional<TimelineTokenBreakdown> tokens = event.tokenBreakdown()) {
        // Reasoning tokens are not added to the total. For example, input 100, cache read 900,
        // cache write 0 and output 50 give 1050. A breakdown whose counts sum to zero adds no
        // part.
        const qint64 total = tokens->input + tokens->cacheRead + tokens->cacheWrite + tokens->output;
        if (total > 0)
            parts.append(TimelineText::tr("%1 tokens", nullptr, countShown(total))
                             .arg(formatLocalizedCompactInt(total, locale)));
    }
    // A cost of zero is left out here, unlike in the turn-cost summary.
    if (event.costUsd && *event.costUsd > 0)
        parts.append(formatCostUSD(*event.costUsd));
    appendDuration(parts, event);
    // With no model, tokens, cost or duration, the stream sub-kind names the event instead.
    if (!parts.isEmpty())
        return joinSummaryParts(parts);
    // An empty sub-kind gives the empty text, so the generic summary takes over.
    return event.extras->eventKind ? *event.extras->eventKind : event.displayEventName();
}

QString summarizeWebSocketEvent(const TimelineEvent &event, const QLocale &)
{
    QStringList parts;
    // Prefers the slug over the model, the reverse of the API-request summary.
    appendNonEmpty(parts, displayNameOf(event.extras->slug, event.model));
    appendNonEmpty(parts, event.extras->eventKind);
    appendDuration(parts, event);
    // The status code reads as, for example, "HTTP 429".
    if (event.statusCode)
        parts.append(QStringLiteral("HTTP ") + QString::number(*event.statusCode));
    if (event.success == false)
        parts.append(failedText());
    return joinSummaryParts(parts);
}

QString summarizeTurnTtft(const TimelineEvent &event, const QLocale &)
{
    // No duration means empty text, so summary() falls back to the attribute summary.
    if (!event.durationMs)
        return QString();
    return TimelineText::tr("First token after %1").arg(formatDurationMilliseconds(*event.durationMs));
}

QString summarizeTurnCost(const TimelineEvent &event, const QLocale &)
{
    // The turn's estimated cost attribute wins over the event's cost. Unlike API requests, a zero
    // cost is still shown here.
    if (std::optional<double> estimated = attributeDouble(event, QStringLiteral("usage.estimated_usd")))
        return formatCostUSD(*estimated);
    if (event.costUsd)
        return formatCostUSD(*event.costUsd);
    return QString();
}

QString summarizeCompaction(const TimelineEvent &event, const QLocale &locale)
{
    QStringList parts;
    appendNonEmpty(parts, event.attributeText(QStringLiteral("trigger")));
    const std::optional<qint64> before = attributeInt(event, QStringLiteral("pre_tokens"));
    const std::optional<qint64> after = attributeInt(event, QStringLiteral("post_tokens"));
    // The before and after token counts are shown only as a pair; one without the other adds
    // nothing.
    if (before && after)
        parts.append(formatLocalizedCompactInt(*before, locale) + QStringLiteral(" \u2192 ")
                     + formatLocalizedCompactInt(*after, locale));
    if (std::optional<qint64> duration = attributeInt(event, QStringLiteral("duration_ms")))
        parts.append(formatDurationMilliseconds(*duration));
    else
        appendDuration(parts, event);
    // "Failed" is added once when either the event's success or its "success" attribute is false.
    if (event.success == false || (event.success != false && attributeBool(event, QStringLiteral("success")) == false))
        parts.append(failedText());
    return joinSummaryParts(parts);
}

QString summarizeApiError(const TimelineEvent &event, const QLocale &)
{
    QStringList parts;
    if (event.statusCode)
        parts.append(QStringLiteral("HTTP ") + QString::number(*event.statusCode));
    // Only the error's first line is shown, cut to previewLimit.
    if (event.extras->error && !event.extras->error->isEmpty())
        appendNonEmpty(parts, firstLinePreview(*event.extras->error, previewLimit));
    // With neither a status code nor an error text, the row still says the request failed.
    return parts.isEmpty() ? TimelineText::tr("Request failed") : joinSummaryParts(parts);
}

QString summarizeRefusal(const TimelineEvent &event, const QLocale &)
{
    // The refusal's category attribute, else the model's display name, else empty so the fallback
    // runs.
    if (std::optional<QString> category = event.attributeText(QStringLiteral("category")))
        return *category;
    return event.model ? modelDisplayName(*event.model) : QString();
}

QString summarizeRetriesExhausted(const TimelineEvent &event, const QLocale &)
{
    QStringList parts;
    // The retry total from the attributes is preferred over the extras' attempt number.
    std::optional<qint64> attempts = attributeInt(event, QStringLiteral("total_attempts"));
    if (!attempts)
        attempts = event.extras->attempt;
    if (attempts)
        parts.append(TimelineText::tr("%n attempts", nullptr, countShown(*attempts)));
    if (event.extras->error && !event.extras->error->isEmpty())
        appendNonEmpty(parts, firstLinePreview(*event.extras->error, previewLimit));
    return joinSummaryParts(parts);
}

QString summarizePermissionModeChange(const TimelineEvent &event, const QLocale &)
{
    const std::optional<QString> to = event.attributeText(QStringLiteral("to_mode"));
    // Without a target mode there is nothing to show, and the fallback runs. With both modes it
    // reads "from → to", else just the target mode.
    if (!to)
        return QString();
    const std::optional<QString> from = event.attributeText(QStringLiteral("from_mode"));
    return from ? *from + QStringLiteral(" \u2192 ") + *to : *to;
}

QString summarizeHookCompletion(const TimelineEvent &event, const QLocale &)
{
    QStringList parts;
    // The hook's name, else the hook event it ran for.
    std::optional<QString> name = event.attributeText(QStringLiteral("hook_name"));
    if (!name)
        name = event.attributeText(QStringLiteral("hook_event"));
    appendNonEmpty(parts, name);
    const std::optional<qint64> hooks = attributeInt(event, QStringLiteral("num_hooks"));
    const std::optional<qint64> succeeded = attributeInt(event, QStringLiteral("num_success"));
    // Shown as succeeded over total, e.g. 2 of 3 hooks gives "2/3". It needs both counts.
    if (hooks && succeeded)
        parts.append(QString::number(*succeeded) + QLatin1Char('/') + QString::number(*hooks));
    if (std::optional<qint64> duration = attributeInt(event, QStringLiteral("total_duration_ms")))
        parts.append(formatDurationMilliseconds(*duration));
    return joinSummaryParts(parts);
}

QString summarizeConversationStart(const TimelineEvent &event, const QLocale &)
{
    QStringList parts;
    // Provider, model (slug first) and reasoning effort, each only when present and not empty.
    appendNonEmpty(parts, event.extras->provider);
    appendNonEmpty(parts, displayNameOf(event.extras->slug, event.model));
    appendNonEmpty(parts, event.extras->reasoningEffort);
    return joinSummaryParts(parts);
}

QString summarizeOtherEvent(const TimelineEvent &event, const QLocale &)
{
    QStringList parts{event.displayEventName()};
    int looked = 0;
    // Only the first two attributes in the map's order are looked at. An empty or "null" one still
    // uses up a look: with the first "null", only the second is shown and the third is never
    // reached.
    for (const auto &[key, value] : event.extras->attributes) {
        if (looked++ == 2)
            break;
        const QString text = value.displayText();
        if (!text.isEmpty() && text != QLatin1StringView("null"))
            parts.append(key + QLatin1Char('=') + text);
    }
    return joinSummaryParts(parts);
}

QString TimelineEvent::summary(const QLocale &locale) const
{
    // The spec's summary function may be null. A function that returns empty text is treated the
    // same as none.
    const AgentEventSpec &spec = agentEventSpec(kind);
    if (spec.summary) {
        QString text = spec.summary(*this, locale);
        if (!text.isEmpty())
            return text;
    }
    return summarizeFromAttributes(*this, spec);
}

std::optional<QString> prettyPrintedJSONText(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Only texts whose trimmed start is "{" or "[" are parsed. Plain words and bare scalars return
    // none without a parse attempt.
    if (trimmed.isEmpty() || (trimmed.front() != u'{' && trimmed.front() != u'['))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
    // Broken JSON and any document that is not an object or array give none.
    if (error.error != QJsonParseError::NoError || (!document.isObject() && !document.isArray()))
        return std::nullopt;
    // The indented output is trimmed, which removes the newline that toJson ends with.
    return QString::fromUtf8(document.toJson(QJsonDocument::Indented)).trimmed();
}
