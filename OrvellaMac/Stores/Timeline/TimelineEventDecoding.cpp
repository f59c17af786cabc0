/*
 * Builds a TimelineEvent from one element of the timeline answer. Fields that every event, a
 * prompt or an API request carries are assigned directly on the event. Every other field goes
 * through setExtra or a non-empty check, so the extras are allocated only when the answer actually
 * carries one of them. The id is kept as the service's number. The kind falls back to Other and
 * the timestamp to `now`, so the call always yields an event.
 */
#include "TimelineEventDecoding.h"

#include "Core/Formatters.h"

namespace {

// Writes a present value into the event's extras; an absent one leaves them unallocated.
template<typename Field, typename T>
void setExtra(TimelineEvent &event, Field TimelineEventExtras::*field, std::optional<T> value)
{
    // The value is taken by value so a present one can be moved into the field. Any write through
    // edit() allocates the extras, so testing first is what keeps an event without extras at a
    // null pointer.
    if (value)
        event.extras.edit().*field = std::move(value);
}

} // namespace

TimelineEvent makeTimelineEvent(const TimelineEventAnswer &answer, const QDateTime &now)
{
    TimelineEvent event;
    // Stores the id in its numeric form, so no id text is built or kept for it.
    event.setServiceId(answer.id());
    // A raw type that agentEventKindFromRawValue does not know gives Other rather than failing the
    // event.
    event.kind = agentEventKindFromRawValue(answer.eventType().rawValue()).value_or(AgentEventKind::Other);
    // A missing or unparsable timestamp takes `now`, so every event still has a time to place it
    // by.
    event.timestamp = parseISO8601Date(answer.timestamp()).value_or(now);
    event.eventId = answer.eventId();
    event.eventName = answer.eventName();
    // The two known clients are kept as one byte. Only another client type writes its text into
    // the extras.
    event.setClientType(answer.clientType().rawValue());
    event.sequence = answer.sequence();
    event.promptId = answer.promptId();
    event.model = answer.model();
    event.prompt = answer.prompt();
    event.promptLength = answer.promptLength();
    setExtra(event, &TimelineEventExtras::response, answer.response());
    setExtra(event, &TimelineEventExtras::responseLength, answer.responseLength());
    setExtra(event, &TimelineEventExtras::toolName, answer.toolName());
    setExtra(event, &TimelineEventExtras::callId, answer.callId());
    event.success = answer.success();
    event.durationMs = answer.durationMs();
    setExtra(event, &TimelineEventExtras::error, answer.error());
    setExtra(event, &TimelineEventExtras::decision, answer.decision());
    setExtra(event, &TimelineEventExtras::source, answer.source());
    setExtra(event, &TimelineEventExtras::toolInput, answer.toolInput());
    setExtra(event, &TimelineEventExtras::toolOutput, answer.toolOutput());
    // A map decodes empty for bad JSON as well as for no parameters, and an empty one is not
    // written. This keeps the extras unallocated in that case.
    if (TimelineAttributeMap parameters = decodeTimelineAttributes(answer.toolParameters()); !parameters.empty())
        event.extras.edit().toolParameters = std::move(parameters);
    if (TimelineAttributeMap attributes = decodeTimelineAttributes(answer.attributes()); !attributes.empty())
        event.extras.edit().attributes = std::move(attributes);
    event.costUsd = answer.costUsd();
    event.inputTokens = answer.inputTokens();
    setExtra(event, &TimelineEventExtras::uncachedInputTokens, answer.uncachedInputTokens());
    event.outputTokens = answer.outputTokens();
    event.cacheReadTokens = answer.cacheReadTokens();
    event.cacheCreationTokens = answer.cacheCreationTokens();
    setExtra(event, &TimelineEventExtras::reasoningTokens, answer.reasoningTokens());
    setExtra(event, &TimelineEventExtras::toolTokens, answer.toolTokens());
    event.statusCode = answer.statusCode();
    setExtra(event, &TimelineEventExtras::language, answer.language());
    setExtra(event, &TimelineEventExtras::eventKind, answer.eventKind());
    setExtra(event, &TimelineEventExtras::provider, answer.provider());
    setExtra(event, &TimelineEventExtras::slug, answer.slug());
    setExtra(event, &TimelineEventExtras::requestId, answer.requestId());
    setExtra(event, &TimelineEventExtras::speed, answer.speed());
    setExtra(event, &TimelineEventExtras::querySource, answer.querySource());
    setExtra(event, &TimelineEventExtras::reasoningEffort, answer.reasoningEffort());
    setExtra(event, &TimelineEventExtras::attempt, answer.attempt());
    setExtra(event, &TimelineEventExtras::entrypoint, answer.entrypoint());
    setExtra(event, &TimelineEventExtras::approvalPolicy, answer.approvalPolicy());
    setExtra(event, &TimelineEventExtras::sandboxPolicy, answer.sandboxPolicy());
    // An absent list and an empty one both leave the extras untouched. A non-empty one is moved in
    // rather than copied.
    if (std::optional<QStringList> servers = answer.mcpServers(); servers && !servers->isEmpty())
        event.extras.edit().mcpServers = std::move(*servers);
    setExtra(event, &TimelineEventExtras::profile, answer.profile());
    setExtra(event, &TimelineEventExtras::authMode, answer.authMode());
    setExtra(event, &TimelineEventExtras::contextWindow, answer.contextWindow());
    return event;
}
