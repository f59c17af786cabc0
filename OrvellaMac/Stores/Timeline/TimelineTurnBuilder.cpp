#include "TimelineTurnBuilder.h"

#include "TimelineTurnAccumulator.h"

#include "AgentEventSpec.h"
#include "TimelineCells.h"
#include "Core/Narrowing.h"

#include <QHash>

#include <algorithm>

namespace {

bool isToolCallPart(AgentEventKind kind)
{
    return kind == AgentEventKind::ToolDecision || kind == AgentEventKind::SandboxOutcome
        || kind == AgentEventKind::ToolResult;
}

using TimelineTurnBuilder::Share;

void fillSlot(ToolCall &call, const TimelineEvent &event, TimelineEventPtr shared)
{
    switch (event.kind) {
    case AgentEventKind::ToolDecision:
        call.decision = std::move(shared);
        break;
    case AgentEventKind::SandboxOutcome:
        call.sandbox = std::move(shared);
        break;
    default:
        call.result = std::move(shared);
        break;
    }
}

struct TimeSpan
{
    QDateTime startedAt;
    QDateTime endedAt;
};

TimeSpan spanOf(const std::vector<const TimelineEvent *> &events)
{
    if (events.empty()) {
        const QDateTime past = distantPastDate();
        return {past, past};
    }
    TimeSpan span{events.front()->timestamp, events.front()->timestamp};
    for (const TimelineEvent *event : events) {
        span.startedAt = std::min(span.startedAt, event->timestamp);
        span.endedAt = std::max(span.endedAt, event->timestamp);
    }
    return span;
}

TimelineTurn makeTurn(QString id, qint64 number, const std::vector<const TimelineEvent *> &turnEvents,
                      std::vector<const TimelineEvent *> timed, const Share &share)
{
    TimelineTurn turn;
    turn.id = std::move(id);
    turn.number = number;
    turn.items = TimelineTurnBuilder::buildTurnItems(turnEvents, share);
    timed.insert(timed.end(), turnEvents.begin(), turnEvents.end());
    const TimeSpan span = spanOf(timed);
    turn.startedAt = span.startedAt;
    turn.endedAt = span.endedAt;
    turn.stats = TimelineTurnBuilder::computeTurnStats(turn.items, turn.startedAt, turn.endedAt);
    return turn;
}

TimelineTurn turnOfGroupAt(const TimelineTurnBuilder::TurnGroup &group, qsizetype position, qint64 &counter,
                           const Share &share)
{
    const TimelineEvent *system = group.systemMessage();
    const qint64 number = system ? 0 : ++counter;
    QString key;
    if (group.promptId)
        key = *group.promptId;
    else if (group.prompt)
        key = group.prompt->id;
    else if (!group.events.empty())
        key = group.events.front()->id;
    else
        key = QString::number(position);

    std::vector<const TimelineEvent *> turnEvents;
    turnEvents.reserve(group.events.size());
    for (const TimelineEvent *event : group.events) {
        if (!system || event->id != system->id)
            turnEvents.push_back(event);
    }
    std::vector<const TimelineEvent *> heads;
    if (group.prompt)
        heads.push_back(group.prompt);
    if (system)
        heads.push_back(system);

    TimelineTurn turn = makeTurn(QStringLiteral("turn-") + key, number, turnEvents, heads, share);
    turn.promptId = group.promptId;
    if (group.prompt)
        turn.prompt = share(group.prompt);
    if (system)
        turn.systemMessage = share(system);
    return turn;
}

} // namespace

bool chronologicalEventOrder(const IndexedTimelineEvent &a, const IndexedTimelineEvent &b)
{
    const TimelineEvent &x = *a.second;
    const TimelineEvent &y = *b.second;
    if (x.timestamp != y.timestamp)
        return x.timestamp < y.timestamp;
    if (x.sequence.has_value() != y.sequence.has_value())
        return x.sequence.has_value();
    if (x.sequence && *x.sequence != *y.sequence)
        return *x.sequence < *y.sequence;
    return a.first < b.first;
}

void sortEventsChronologically(std::vector<IndexedTimelineEvent> &events)
{
    // The service sends a session's events in order: checking costs one comparison per event.
    if (!std::is_sorted(events.begin(), events.end(), chronologicalEventOrder))
        std::stable_sort(events.begin(), events.end(), chronologicalEventOrder);
}

namespace TimelineTurnBuilder {

void TurnGroup::add(const TimelineEvent &event)
{
    if (event.kind == AgentEventKind::UserPrompt && !prompt) {
        prompt = &event;
        return;
    }
    if (event.kind == AgentEventKind::InjectedPrompt && !injected)
        injected = &event;
    events.push_back(&event);
}

const TimelineEvent *TurnGroup::systemMessage() const
{
    return prompt ? nullptr : injected;
}

std::vector<TimelineTurn> buildSharedTimelineTurns(const std::vector<TimelineEventPtr> &events)
{
    std::vector<TimelineTurn> turns;
    TimelineTurnAccumulator().extend(events, turns);
    return turns;
}

TimelineTurn turnOfGroup(const TurnGroup &group, qsizetype position, qint64 &counter, const Share &share)
{
    return turnOfGroupAt(group, position, counter, share);
}

TimelineTurn setupTurn(const std::vector<const TimelineEvent *> &events, const Share &share)
{
    return makeTurn(QStringLiteral("setup"), 0, events, {}, share);
}

std::vector<TimelineTurn> buildTimelineTurns(const std::vector<TimelineEvent> &events)
{
    std::vector<TimelineEventPtr> shared;
    shared.reserve(events.size());
    for (const TimelineEvent &event : events)
        shared.push_back(std::make_shared<TimelineEvent>(event));
    return buildSharedTimelineTurns(shared);
}

std::vector<TimelineItem> buildTurnItems(const std::vector<const TimelineEvent *> &events, const Share &share)
{
    std::vector<TimelineItem> items;
    items.reserve(events.size());
    // The calls are written while their later parts arrive, then handed to the items as shared.
    QHash<QString, std::shared_ptr<ToolCall>> callOfId;
    for (const TimelineEvent *event : events) {
        if (!isToolCallPart(event->kind)) {
            items.push_back(TimelineItem::event(share(event)));
            continue;
        }
        const std::optional<QString> callId = event->extras->callId.nonEmpty();
        if (callId) {
            const auto found = callOfId.constFind(*callId);
            if (found != callOfId.constEnd() && (*found)->slotIsEmpty(*event)) {
                fillSlot(**found, *event, share(event));
                continue;
            }
        }
        auto call = std::make_shared<ToolCall>();
        call->id = QStringLiteral("call-") + event->id;
        call->callId = callId;
        fillSlot(*call, *event, share(event));
        items.push_back(TimelineItem::toolCall(std::shared_ptr<const ToolCall>(call)));
        if (callId)
            callOfId.insert(*callId, std::move(call));
    }
    return items;
}

TimelineTurnStats computeTurnStats(const std::vector<TimelineItem> &items, const QDateTime &startedAt,
                                   const QDateTime &endedAt)
{
    TimelineTurnStats stats;
    stats.durationSeconds = std::max<qint64>(startedAt.secsTo(endedAt), 0);
    for (const TimelineItem &item : items) {
        if (const ToolCall *call = item.asToolCall()) {
            ++stats.toolCalls;
            if (call->isFailed())
                ++stats.errors;
            continue;
        }
        const TimelineEvent &event = *item.asEvent();
        if (agentEventCategory(event.kind) == TimelineCategory::Errors)
            ++stats.errors;
        if (!TimelineCells::isUsageEvent(event))
            continue;
        if (const std::optional<TimelineTokenBreakdown> tokens = event.tokenBreakdown()) {
            for (const qint64 count : {tokens->input, tokens->cacheRead, tokens->cacheWrite, tokens->output})
                stats.tokens = addSaturated(stats.tokens, count);
        }
        stats.costUsd += event.costUsd.value_or(0);
    }
    return stats;
}

} // namespace TimelineTurnBuilder
