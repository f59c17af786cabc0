#pragma once

#include "TimelineTurn.h"

#include <QtGlobal>

#include <functional>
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

// The working record of one turn while the events are walked. The events are not owned:
// they point into the builder's input.
struct TurnGroup
{
    std::optional<QString> promptId;
    const TimelineEvent *prompt = nullptr;   // the first user prompt added
    const TimelineEvent *injected = nullptr; // the first injected prompt added
    std::vector<const TimelineEvent *> events; // every other event, injected prompts included

    void add(const TimelineEvent &event);
    // The injected prompt of a group without a user prompt; none otherwise.
    const TimelineEvent *systemMessage() const;
};

using Share = std::function<TimelineEventPtr(const TimelineEvent *)>;

// The turns share the given events; none is copied.
std::vector<TimelineTurn> buildSharedTimelineTurns(const std::vector<TimelineEventPtr> &events);
// The turn of a group, the `position`th; `counter` counts the numbered turns before it and is
// advanced when this one takes a number.
TimelineTurn turnOfGroup(const TurnGroup &group, qsizetype position, qint64 &counter, const Share &share);
// The turn of the events before the first prompt.
TimelineTurn setupTurn(const std::vector<const TimelineEvent *> &events, const Share &share);
// The same over events of the caller's, each copied once into a shared event.
std::vector<TimelineTurn> buildTimelineTurns(const std::vector<TimelineEvent> &events);
// The items of a turn's events: tool-call parts joined into calls by call id. `share` gives the
// shared event of each of them.
std::vector<TimelineItem> buildTurnItems(const std::vector<const TimelineEvent *> &events,
                                         const std::function<TimelineEventPtr(const TimelineEvent *)> &share);
TimelineTurnStats computeTurnStats(const std::vector<TimelineItem> &items, const QDateTime &startedAt,
                                   const QDateTime &endedAt);

} // namespace TimelineTurnBuilder

// An api_request, or an sse_event whose sub-kind is "response.completed": the events whose
// tokens and cost a turn counts.
bool isUsageEvent(const TimelineEvent &event);
