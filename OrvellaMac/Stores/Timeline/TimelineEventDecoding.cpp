#include "TimelineEventDecoding.h"

#include "Core/Formatters.h"

TimelineEvent makeTimelineEvent(const TimelineEventAnswer &answer, const QDateTime &now)
{
    TimelineEvent event;
    event.id = QStringLiteral("event-") + QString::number(answer.id());
    event.kind = agentEventKindFromRawValue(answer.eventType().rawValue()).value_or(AgentEventKind::Other);
    event.timestamp = parseISO8601Date(answer.timestamp()).value_or(now);
    event.eventId = answer.eventId();
    event.eventName = answer.eventName();
    event.clientType = answer.clientType().rawValue();
    event.sequence = answer.sequence();
    event.promptId = answer.promptId();
    event.model = answer.model();
    event.prompt = answer.prompt();
    event.promptLength = answer.promptLength();
    event.response = answer.response();
    event.responseLength = answer.responseLength();
    event.toolName = answer.toolName();
    event.callId = answer.callId();
    event.success = answer.success();
    event.durationMs = answer.durationMs();
    event.error = answer.error();
    event.decision = answer.decision();
    event.source = answer.source();
    event.toolInput = answer.toolInput();
    event.toolOutput = answer.toolOutput();
    event.toolParameters = decodeTimelineAttributes(answer.toolParameters());
    event.attributes = decodeTimelineAttributes(answer.attributes());
    event.costUsd = answer.costUsd();
    event.inputTokens = answer.inputTokens();
    event.uncachedInputTokens = answer.uncachedInputTokens();
    event.outputTokens = answer.outputTokens();
    event.cacheReadTokens = answer.cacheReadTokens();
    event.cacheCreationTokens = answer.cacheCreationTokens();
    event.reasoningTokens = answer.reasoningTokens();
    event.toolTokens = answer.toolTokens();
    event.statusCode = answer.statusCode();
    event.language = answer.language();
    event.eventKind = answer.eventKind();
    event.provider = answer.provider();
    event.slug = answer.slug();
    event.requestId = answer.requestId();
    event.speed = answer.speed();
    event.querySource = answer.querySource();
    event.reasoningEffort = answer.reasoningEffort();
    event.attempt = answer.attempt();
    event.entrypoint = answer.entrypoint();
    event.approvalPolicy = answer.approvalPolicy();
    event.sandboxPolicy = answer.sandboxPolicy();
    event.mcpServers = answer.mcpServers().value_or(QStringList());
    event.profile = answer.profile();
    event.authMode = answer.authMode();
    event.contextWindow = answer.contextWindow();
    return event;
}
