/*
 * Turns a session's events into turns. chronologicalEventOrder and sortEventsChronologically order
 * events by time, then sequence, then input position. TurnGroup records which input positions
 * belong to one prompt. buildSharedTimelineTurns hands the whole list to a
 * TimelineTurnAccumulator, which calls turnOfGroup and setupTurn back here. makeTurn assembles
 * each turn: buildTurnItems joins tool-call parts into shared ToolCall records by call id, spanOf
 * takes the time span of its heads and events, and computeTurnStats totals duration, calls,
 * errors, tokens and cost from the items.
 */
#include "TimelineTurnBuilder.h"

#include "TimelineTurnAccumulator.h"

#include "AgentEventSpec.h"
#include "TimelineCells.h"
#include "Core/Narrowing.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>

namespace {

// These three kinds are folded by buildTurnItems into a ToolCall; every other kind becomes an item
// of its own.
bool isToolCallPart(AgentEventKind kind)
{
    return kind == AgentEventKind::ToolDecision || kind == AgentEventKind::SandboxOutcome
        || kind == AgentEventKind::ToolResult;
}

using TimelineTurnBuilder::SharedTimelineEvents;
using TimelineTurnBuilder::TimelineEventPosition;
using TimelineTurnBuilder::TurnGroup;

// Every kind other than a decision or sandbox outcome lands in result, so only tool-call parts
// should reach here. Joining callers check slotIsEmpty first, so a filled slot is not overwritten.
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

// The span of the events at `heads` and `positions`.
TimeSpan spanOf(const std::vector<TimelineEventPosition> &heads, const std::vector<TimelineEventPosition> &positions,
                const SharedTimelineEvents &events)
{
    // Stays empty until the first position is seen, so the first timestamp seeds both ends; e.g.
    // times 10:05, 10:01, 10:09 give 10:01 to 10:09.
    std::optional<TimeSpan> span;
    const auto widen = [&](TimelineEventPosition position) {
        const QDateTime &time = events[position]->timestamp;
        if (!span) {
            span = TimeSpan{time, time};
            return;
        }
        span->startedAt = std::min(span->startedAt, time);
        span->endedAt = std::max(span->endedAt, time);
    };
    std::for_each(heads.begin(), heads.end(), widen);
    std::for_each(positions.begin(), positions.end(), widen);
    // With no positions at all, both ends fall back to distantPastDate, which gives a zero
    // duration.
    if (!span) {
        const QDateTime past = distantPastDate();
        return {past, past};
    }
    return *span;
}

TimelineTurn makeTurn(QString id, qint64 number, const std::vector<TimelineEventPosition> &positions,
                      const std::vector<TimelineEventPosition> &heads, const SharedTimelineEvents &events)
{
    TimelineTurn turn;
    turn.id = std::move(id);
    turn.number = number;
    // Items are built before the span and stats because computeTurnStats counts over them.
    turn.items = TimelineTurnBuilder::buildTurnItems(positions, events);
    // Heads widen the span like any event, but they are not in positions and so never become
    // items.
    const TimeSpan span = spanOf(heads, positions, events);
    turn.startedAt = span.startedAt;
    turn.endedAt = span.endedAt;
    turn.stats = TimelineTurnBuilder::computeTurnStats(turn.items, turn.startedAt, turn.endedAt);
    return turn;
}

// A group's turn id: "turn-" and its prompt id, else the id of its prompt or first event. Built
// at its final size: appending the key to the prefix would leave room to grow.
QString turnIdOfGroup(const TurnGroup &group, const SharedTimelineEvents &events, qsizetype position)
{
    constexpr QLatin1StringView prefix("turn-");
    if (group.promptId)
        return prefix % *group.promptId;
    // Without a prompt id, a user prompt's id takes precedence over the first other event's.
    if (group.prompt != TurnGroup::none)
        return events[group.prompt]->prefixedId(prefix);
    if (!group.events.empty())
        return events[group.events.front()]->prefixedId(prefix);
    // Only a group with no prompt and no events reaches this point; the group's index then keeps
    // the ids distinct, e.g. "turn-3".
    return prefix % QString::number(position);
}

} // namespace

// At equal times, sequenced events come first; e.g. (seq 2, pos 5), (no seq, pos 1), (seq 1, pos
// 9) order as pos 9, pos 5, pos 1. The final position comparison makes even identical events
// strictly ordered.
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

// Only the first user prompt becomes the head and is kept out of events; a second user prompt
// lands in events. The first injected prompt is remembered yet still pushed to events, which
// turnOfGroup later filters out.
void TurnGroup::add(const TimelineEvent &event, TimelineEventPosition position)
{
    if (event.kind == AgentEventKind::UserPrompt && prompt == none) {
        prompt = position;
        return;
    }
    if (event.kind == AgentEventKind::InjectedPrompt && injected == none)
        injected = position;
    events.push_back(position);
}

// A user prompt outranks an injected one: once the group has one, it has no system message, and
// turnOfGroup numbers it.
TimelineEventPosition TurnGroup::systemMessage() const
{
    return prompt == none ? injected : none;
}

std::vector<TimelineTurn> buildSharedTimelineTurns(const SharedTimelineEvents &events)
{
    std::vector<TimelineTurn> turns;
    // A fresh accumulator has nothing taken, so one extend call groups the whole list.
    TimelineTurnAccumulator().extend(events, turns);
    return turns;
}

TimelineTurn turnOfGroup(const TurnGroup &group, const SharedTimelineEvents &events, qsizetype position,
                         qint64 &counter)
{
    const TimelineEventPosition system = group.systemMessage();
    // System-message turns get number 0 and leave counter alone; e.g. prompt, system, prompt turns
    // are numbered 1, 0, 2.
    const qint64 number = system != TurnGroup::none ? 0 : ++counter;
    std::vector<TimelineEventPosition> turnEvents;
    turnEvents.reserve(group.events.size());
    // Events sharing the system message's id are dropped because that message is shown as the
    // turn's head; this includes the injected prompt that TurnGroup::add also put in events.
    for (const TimelineEventPosition event : group.events) {
        if (system == TurnGroup::none || !events[event]->hasSameId(*events[system]))
            turnEvents.push_back(event);
    }
    std::vector<TimelineEventPosition> heads;
    if (group.prompt != TurnGroup::none)
        heads.push_back(group.prompt);
    if (system != TurnGroup::none)
        heads.push_back(system);

    TimelineTurn turn = makeTurn(turnIdOfGroup(group, events, position), number, turnEvents, heads, events);
    turn.promptId = group.promptId;
    if (group.prompt != TurnGroup::none)
        turn.prompt = events[group.prompt];
    if (system != TurnGroup::none)
        turn.systemMessage = events[system];
    return turn;
}

TimelineTurn setupTurn(const std::vector<TimelineEventPosition> &positions, const SharedTimelineEvents &events)
{
    // The set-up has the fixed id "setup", number 0 and no heads, so its span comes only from its
    // own events.
    return makeTurn(QStringLiteral("setup"), 0, positions, {}, events);
}

std::vector<TimelineTurn> buildTimelineTurns(const std::vector<TimelineEvent> &events)
{
    SharedTimelineEvents shared;
    shared.reserve(events.size());
    // Each event is copied once into a shared pointer, and all later steps share those copies.
    for (const TimelineEvent &event : events)
        shared.push_back(std::make_shared<TimelineEvent>(event));
    return buildSharedTimelineTurns(shared);
}

std::vector<TimelineItem> buildTurnItems(const std::vector<TimelineEventPosition> &positions,
                                         const SharedTimelineEvents &events)
{
    std::vector<TimelineItem> items;
    items.reserve(positions.size());
    // The calls are written while their later parts arrive, then handed to the items as shared.
    QHash<QString, std::shared_ptr<ToolCall>> callOfId;
    // Parts join in input order. A part whose call id has an open call with its slot free fills
    // that slot; otherwise it starts a new call, which replaces the earlier one in callOfId. E.g.
    // two results with id c1 give two calls, and a later decision for c1 joins the second.
    for (const TimelineEventPosition position : positions) {
        const TimelineEventPtr &shared = events[position];
        const TimelineEvent &event = *shared;
        if (!isToolCallPart(event.kind)) {
            items.push_back(TimelineItem::event(shared));
            continue;
        }
        // A missing or empty call id makes the part a call of its own that nothing can join.
        const std::optional<QString> callId = event.extras->callId.nonEmpty();
        if (callId) {
            const auto found = callOfId.constFind(*callId);
            if (found != callOfId.constEnd() && (*found)->slotIsEmpty(event)) {
                fillSlot(**found, event, shared);
                continue;
            }
        }
        auto call = std::make_shared<ToolCall>();
        call->id = event.prefixedId(QLatin1StringView("call-"));
        call->callId = callId;
        fillSlot(*call, event, shared);
        // The item holds the same ToolCall through a const pointer, so slots filled later through
        // callOfId show in the item already pushed.
        items.push_back(TimelineItem::toolCall(std::shared_ptr<const ToolCall>(call)));
        if (callId)
            callOfId.insert(*callId, std::move(call));
    }
    return items;
}

TimelineTurnStats computeTurnStats(const TimelineTurnItems &items, const QDateTime &startedAt,
                                   const QDateTime &endedAt)
{
    TimelineTurnStats stats;
    // A reversed span clamps to zero seconds.
    stats.durationSeconds = std::max<qint64>(startedAt.secsTo(endedAt), 0);
    for (const TimelineItem &item : items) {
        // Each tool call counts once, and as an error only when isFailed, so denied or aborted
        // calls are not errors.
        if (const ToolCall *call = item.asToolCall()) {
            ++stats.toolCalls;
            if (call->isFailed())
                ++stats.errors;
            continue;
        }
        const TimelineEvent &event = *item.asEvent();
        if (agentEventCategory(event.kind) == TimelineCategory::Errors)
            ++stats.errors;
        // Error events count toward errors before this filter; tokens and cost come only from
        // usage events.
        if (!TimelineCells::isUsageEvent(event))
            continue;
        if (const std::optional<TimelineTokenBreakdown> tokens = event.tokenBreakdown()) {
            for (const qint64 count : {tokens->input, tokens->cacheRead, tokens->cacheWrite, tokens->output})
                stats.tokens = addSaturated(stats.tokens, count);
        }
        // A usage event without a cost adds zero.
        stats.costUsd += event.costUsd.value_or(0);
    }
    return stats;
}

} // namespace TimelineTurnBuilder
