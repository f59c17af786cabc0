#pragma once

#include "TimelineEvent.h"

#include <memory>
#include <optional>
#include <vector>

// An event as the store loaded it, held once and shared by every turn, tool call and row that
// shows it. Made with std::make_shared<TimelineEvent> or shareTimelineEvents (never from a const
// event), so a holder that ends up alone with it may write to it.
using TimelineEventPtr = std::shared_ptr<const TimelineEvent>;

// Shares each of `events` out of one block: a page of events costs two allocations and one
// count instead of an allocation and a count each. Each pointer keeps the whole block alive, and
// a holder left alone with the block may write to its event as to one made alone.
std::vector<TimelineEventPtr> shareTimelineEvents(std::vector<TimelineEvent> events);

// An optional timeline event whose copies share one event (Qt's implicit sharing): copying a
// turn or a tool call copies no event, and a write through one holder first gives that holder
// its own copy when others share it. Reads like std::optional<TimelineEvent>. Owned by the turn
// or tool call that holds it.
class SharedTimelineEvent
{
public:
    SharedTimelineEvent() = default;
    SharedTimelineEvent(std::nullopt_t) {}
    SharedTimelineEvent(TimelineEvent event);
    // Shares an event made with std::make_shared<TimelineEvent>; a null pointer holds nothing.
    SharedTimelineEvent(TimelineEventPtr event) : m_event(std::move(event)) {}

    bool has_value() const { return m_event != nullptr; }
    explicit operator bool() const { return has_value(); }
    const TimelineEvent &operator*() const { return *m_event; }
    const TimelineEvent *operator->() const { return m_event.get(); }
    // Write access, for code that assembles an event in place (tests, decoding).
    TimelineEvent &operator*() { return *detached(); }
    TimelineEvent *operator->() { return detached(); }
    void reset() { m_event.reset(); }

    // The shared event itself; null when none is held.
    const TimelineEventPtr &pointer() const { return m_event; }

    // Equal when both hold nothing, or both hold equal events (the same one at once).
    friend bool operator==(const SharedTimelineEvent &a, const SharedTimelineEvent &b);
    friend bool operator==(const SharedTimelineEvent &a, std::nullopt_t) { return !a.has_value(); }

private:
    TimelineEvent *detached();

    TimelineEventPtr m_event;
};
