#pragma once

#include "TimelineTurn.h"

#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// An event with its position in the builder's input, the tie-breaker of the event order.
using IndexedTimelineEvent = std::pair<qsizetype, const TimelineEvent *>;

// Whether a goes before b: the earlier timestamp; at equal times an event with a sequence
// before one without, then the lower sequence; otherwise the lower position. A strict total
// order, since positions are unique.
bool chronologicalEventOrder(const IndexedTimelineEvent &a, const IndexedTimelineEvent &b);
// Sorts the pairs in place by chronologicalEventOrder.
void sortEventsChronologically(std::vector<IndexedTimelineEvent> &events);

// Groups a session's events into turns: the set-up before the first prompt, then one turn per
// prompt (or per system message) in the order the turns opened, each tool call's decision,
// sandbox outcome and result joined by call id. Linear apart from the sort; pure.
namespace TimelineTurnBuilder {

// A position in the builder's input: groups hold these instead of the events, so that the
// turns take each event's shared pointer straight from the input.
using TimelineEventPosition = std::uint32_t;
using SharedTimelineEvents = std::vector<TimelineEventPtr>;

// The working record of one turn while the events are walked: the positions of its events in
// the builder's input.
struct TurnGroup
{
    static constexpr TimelineEventPosition none = TimelineEventPosition(-1);

    OptionalText promptId;
    TimelineEventPosition prompt = none;   // the first user prompt added
    TimelineEventPosition injected = none; // the first injected prompt added
    std::vector<TimelineEventPosition> events; // every other event, injected prompts included

    void add(const TimelineEvent &event, TimelineEventPosition position);
    // The injected prompt of a group without a user prompt; none otherwise.
    TimelineEventPosition systemMessage() const;
};

// The turns share the given events; none is copied.
std::vector<TimelineTurn> buildSharedTimelineTurns(const SharedTimelineEvents &events);
// The turn of a group of `events`, the `position`th group; `counter` counts the numbered turns
// before it and is advanced when this one takes a number.
TimelineTurn turnOfGroup(const TurnGroup &group, const SharedTimelineEvents &events, qsizetype position,
                         qint64 &counter);
// The turn of the events before the first prompt.
TimelineTurn setupTurn(const std::vector<TimelineEventPosition> &positions, const SharedTimelineEvents &events);
// The same over events of the caller's, each copied once into a shared event.
std::vector<TimelineTurn> buildTimelineTurns(const std::vector<TimelineEvent> &events);
// The items of the events at `positions`: tool-call parts joined into calls by call id.
std::vector<TimelineItem> buildTurnItems(const std::vector<TimelineEventPosition> &positions,
                                         const SharedTimelineEvents &events);
TimelineTurnStats computeTurnStats(const TimelineTurnItems &items, const QDateTime &startedAt,
                                   const QDateTime &endedAt);

} // namespace TimelineTurnBuilder

// An api_request, or an sse_event whose sub-kind is "response.completed": the events whose
// tokens and cost a turn counts.
bool isUsageEvent(const TimelineEvent &event);
