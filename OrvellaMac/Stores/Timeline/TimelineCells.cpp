/*
 * Computes the text, tone, icon and numbers shown in each column cell of a timeline row. A row is
 * a turn, an event or a tool call. Each function tests asTurn, then asEvent, and several rely on
 * any remaining row being a tool call. Turn rows read the turn's aggregated stats and prompt, and
 * event rows read the event's own fields. isUsageEvent, eventFailed and statusLine are shared by
 * the column functions.
 */
#include "TimelineCells.h"

#include "AgentEventSpec.h"
#include "TimelineEventSummaries.h"
#include "TimelineText.h"
#include "ToolDecision.h"

#include "Core/DateTimeFormat.h"
#include "Core/Formatters.h"
#include "Core/Narrowing.h"

#include <QCoreApplication>

#include <cmath>

namespace TimelineCells {

Tone categoryTone(TimelineCategory category)
{
    // Each category has one tone; the return after the switch covers a value outside the enum.
    switch (category) {
    case TimelineCategory::Prompts: return Tone::Info;
    case TimelineCategory::Tools: return Tone::Success;
    case TimelineCategory::Api: return Tone::Violet;
    case TimelineCategory::Errors: return Tone::Failure;
    case TimelineCategory::System: return Tone::Muted;
    }
    return Tone::Muted;
}

QDateTime rowTime(const TimelineRow &row)
{
    // A turn is timed by its prompt event when it has one, and otherwise by its startedAt.
    if (const auto *visible = row.asTurn())
        return visible->turn.prompt ? visible->turn.prompt->timestamp : visible->turn.startedAt;
    if (const TimelineEvent *event = row.asEvent())
        return event->timestamp;
    // Precondition: a row that is neither a turn nor an event is a tool call, since asToolCall()
    // is dereferenced directly.
    return row.asToolCall()->timestamp();
}

QString timeText(const TimelineRow &row, const std::optional<QDateTime> &sessionStart, bool showsOffsets,
                 const QLocale &locale)
{
    const QDateTime time = rowTime(row);
    // Offsets need a session start; without one, the cell falls back to local clock time with
    // seconds even when offsets are turned on.
    if (showsOffsets && sessionStart)
        return timelineOffsetText(time, *sessionStart);
    return DateTimeFormat::formatTime(time.toLocalTime(), DateTimeFormat::Time::seconds, locale);
}

QString timeToolTip(const TimelineRow &row, const QLocale &locale)
{
    return DateTimeFormat::format(rowTime(row).toLocalTime(), DateTimeFormat::Kind::mediumDateTimeSeconds, locale);
}

Tone timeTone(const TimelineRow &row)
{
    return row.asTurn() ? Tone::Secondary : Tone::Muted;
}

QString eventText(const TimelineRow &row)
{
    if (const auto *visible = row.asTurn())
        return timelineTurnRowTitle(visible->turn);
    // The event's label is itself the source text looked up in the "Timeline" context, so a label
    // with no translation shows unchanged.
    if (const TimelineEvent *event = row.asEvent())
        return QCoreApplication::translate("Timeline", event->label().toUtf8().constData());
    return row.asToolCall()->displayName();
}

Tone eventTone(const TimelineRow &row)
{
    // A turn with a system message, or numbered 0, shows muted; every other turn uses the info
    // tone.
    if (const auto *visible = row.asTurn())
        return !visible->turn.hasSystemMessage() && visible->turn.number != 0 ? Tone::Info : Tone::Muted;
    if (const TimelineEvent *event = row.asEvent())
        return categoryTone(agentEventCategory(event->kind));
    return Tone::Success;
}

bool isIndented(const TimelineRow &row)
{
    return row.asItem() != nullptr;
}

QString turnTitle(const TimelineTurn &turn, const QLocale &locale)
{
    if (turn.isSessionStart())
        return TimelineText::tr("Session start");
    // A system message whose prompt opens with a tag is titled with that tag in angle brackets;
    // otherwise it gets its prompt summary.
    if (turn.systemMessage) {
        if (turn.systemMessage->prompt) {
            if (const std::optional<QString> tag = leadingTagName(*turn.systemMessage->prompt))
                return QStringLiteral("<") + *tag + QStringLiteral(">");
        }
        return summarizePrompt(*turn.systemMessage, locale);
    }
    // A turn without a prompt event previews an empty text, so it falls through to the
    // not-recorded title, as does an empty preview.
    const QString preview =
        firstLinePreview(turn.prompt ? turn.prompt->prompt.value_or(QString()) : QString(), 120);
    return preview.isEmpty() ? TimelineText::tr("Prompt not recorded") : preview;
}

QString eventCountText(qint64 count)
{
    // English reads the singular from its own text: no catalogue holds the English plural forms.
    return count == 1 ? TimelineText::tr("1 event") : TimelineText::tr("%n events", nullptr, countShown(count));
}

QString errorCountText(qint64 count)
{
    return count == 1 ? TimelineText::tr("1 error") : TimelineText::tr("%n errors", nullptr, countShown(count));
}

QString turnToolTip(const TimelineTurn &turn)
{
    // A turn without a prompt shows its system message's text in the tooltip; with neither, or
    // with no prompt text, the tip is empty.
    const SharedTimelineEvent &event = turn.prompt ? turn.prompt : turn.systemMessage;
    return event ? event->prompt.value_or(QString()) : QString();
}

QString statusLine(const ToolCall &call)
{
    // Parts appear in a fixed order: the outcome, then a decision class other than approved or
    // none, then the result's duration, joined with a middle dot.
    QStringList parts{toolCallOutcomeLabel(call.outcome())};
    const TimelineEvent *decision = call.decision ? &*call.decision : nullptr;
    // Without a decision event, both inputs to the classification are empty.
    switch (classifyToolDecision(decision ? decision->extras->decision : std::nullopt,
                                 decision ? decision->extras->source : std::nullopt)) {
    case ToolDecisionClass::Denied: parts << TimelineText::tr("Denied"); break;
    case ToolDecisionClass::Aborted: parts << TimelineText::tr("Aborted"); break;
    case ToolDecisionClass::TimedOut: parts << TimelineText::tr("Timed out"); break;
    case ToolDecisionClass::Other: parts << TimelineText::tr("Unknown"); break;
    case ToolDecisionClass::Approved:
    case ToolDecisionClass::None: break;
    }
    if (call.result && call.result->durationMs)
        parts << formatDurationMilliseconds(*call.result->durationMs);
    return parts.join(QStringLiteral(" \u00B7 "));
}

SummaryText itemSummary(const TimelineRow &row, const QLocale &locale)
{
    if (const TimelineEvent *event = row.asEvent()) {
        const bool isError = agentEventCategory(event->kind) == TimelineCategory::Errors;
        // Error-category events summarize in the failure tone and all other events in the
        // secondary tone.
        return {event->summary(locale), isError ? Tone::Failure : Tone::Secondary, false, true, {}};
    }
    if (const ToolCall *call = row.asToolCall()) {
        // A tool call with an input summary shows that text and also passes it as the last field;
        // without one, the cell falls back to the status line.
        if (const std::optional<QString> summary = call->inputSummary())
            return {*summary, Tone::Secondary, true, false, *summary};
        return {statusLine(*call), Tone::Secondary, false, false, {}};
    }
    // Turn rows have no item summary.
    return {};
}

std::optional<ModelText> modelText(const TimelineRow &row)
{
    const TimelineEvent *event = nullptr;
    // A turn's model comes from its prompt event, so a turn without a prompt shows no model.
    if (const auto *visible = row.asTurn())
        event = visible->turn.prompt ? &*visible->turn.prompt : nullptr;
    else
        event = row.asEvent();
    if (!event || !event->model)
        return std::nullopt;
    return ModelText{modelDisplayName(*event->model), *event->model};
}

std::optional<QString> durationText(const TimelineRow &row)
{
    if (const auto *visible = row.asTurn()) {
        // The session-start turn shows no duration; other turns format the seconds in their stats.
        if (visible->turn.isSessionStart())
            return std::nullopt;
        return formatCompactDuration(visible->turn.stats.durationSeconds);
    }
    std::optional<qint64> milliseconds;
    if (const TimelineEvent *event = row.asEvent())
        milliseconds = event->durationMs;
    else if (const ToolCall *call = row.asToolCall(); call && call->result)
        milliseconds = call->result->durationMs;
    // An event without durationMs, or a tool call with no result or no duration, leaves the cell
    // empty.
    if (!milliseconds)
        return std::nullopt;
    return formatDurationMilliseconds(*milliseconds);
}

bool isUsageEvent(const TimelineEvent &event)
{
    // Token and cost cells count an API request, and an SSE event only when it is
    // "response.completed", so other streamed events add no usage.
    return event.kind == AgentEventKind::ApiRequest
        || (event.kind == AgentEventKind::SseEvent && event.extras->eventKind == QStringLiteral("response.completed"));
}

std::optional<qint64> tokens(const TimelineRow &row)
{
    if (const auto *visible = row.asTurn())
        return visible->turn.stats.tokens;
    const TimelineEvent *event = row.asEvent();
    if (!event || !isUsageEvent(*event))
        return std::nullopt;
    const std::optional<TimelineTokenBreakdown> breakdown = event->tokenBreakdown();
    if (!breakdown)
        return std::nullopt;
    // The total sums the four parts: input 1,000 + cacheRead 20,000 + cacheWrite 500 + output 300
    // gives 21,800.
    return breakdown->input + breakdown->cacheRead + breakdown->cacheWrite + breakdown->output;
}

std::optional<QString> tokensText(const TimelineRow &row)
{
    const std::optional<qint64> count = tokens(row);
    // A zero or negative total shows as an empty cell rather than "0".
    if (!count || *count < 1)
        return std::nullopt;
    return formatCompactCount(*count);
}

std::optional<QString> tokensToolTip(const TimelineRow &row, const QLocale &locale)
{
    const std::optional<qint64> count = tokens(row);
    if (!count || *count < 1)
        return std::nullopt;
    // The tooltip shows the full count grouped by the locale, where the cell shows the compact
    // form of the same total.
    return formatGroupedInteger(*count, locale);
}

std::optional<QString> costText(const TimelineRow &row)
{
    std::optional<double> cost;
    if (const auto *visible = row.asTurn())
        cost = visible->turn.stats.costUsd;
    else if (const TimelineEvent *event = row.asEvent(); event && isUsageEvent(*event))
        cost = event->costUsd;
    // Only a positive cost shows; NaN, zero and negative costs all leave the cell empty.
    if (!cost || std::isnan(*cost) || !(*cost > 0))
        return std::nullopt;
    return formatCostUSD(*cost);
}

bool eventFailed(const TimelineEvent &event)
{
    // An event fails when success is explicitly false (an unset success does not count), when it
    // carries a non-empty error, or when its status code is 400 or more. So 404 fails and 304 does
    // not.
    return event.success == false || (event.extras->error && !event.extras->error->isEmpty())
        || (event.statusCode && *event.statusCode >= 400);
}

std::optional<Status> status(const TimelineRow &row)
{
    if (const auto *visible = row.asTurn()) {
        // A turn shows a mark only when its stats count at least one error; the mark does not say
        // which event failed.
        if (visible->turn.stats.errors < 1)
            return std::nullopt;
        return Status{QStringLiteral("xmark"), Tone::Failure, TimelineText::tr("Errors")};
    }
    if (const TimelineEvent *event = row.asEvent()) {
        // Failure is checked first, so an event with success true but status code 500 shows as
        // failed.
        if (eventFailed(*event))
            return Status{QStringLiteral("xmark"), Tone::Failure, TimelineText::tr("Failed")};
        if (event->success == true)
            return Status{QStringLiteral("checkmark"), Tone::Success, TimelineText::tr("Succeeded")};
        // An event with success unset and no sign of failure shows no status.
        return std::nullopt;
    }
    // Each tool-call outcome has its own icon and tone. NoResult, and any value outside the enum,
    // get the dashed circle after the switch.
    const ToolCallOutcome outcome = row.asToolCall()->outcome();
    const QString text = toolCallOutcomeLabel(outcome);
    switch (outcome) {
    case ToolCallOutcome::Succeeded: return Status{QStringLiteral("checkmark"), Tone::Success, text};
    case ToolCallOutcome::Failed: return Status{QStringLiteral("xmark"), Tone::Failure, text};
    case ToolCallOutcome::Denied: return Status{QStringLiteral("hand.raised.fill"), Tone::Warning, text};
    case ToolCallOutcome::Aborted: return Status{QStringLiteral("stop.circle.fill"), Tone::Warning, text};
    case ToolCallOutcome::TimedOut:
        return Status{QStringLiteral("clock.badge.exclamationmark"), Tone::Warning, text};
    case ToolCallOutcome::Complete: return Status{QStringLiteral("circle.fill"), Tone::Muted, text};
    case ToolCallOutcome::NoResult: break;
    }
    return Status{QStringLiteral("circle.dashed"), Tone::Muted, text};
}

} // namespace TimelineCells
