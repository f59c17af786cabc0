/*
 * Backs the copy-on-write event holder and the block sharing of a page's events. detached gives a
 * writer its own copy while others share the event. Equality checks identity first, then content.
 * shareTimelineEvents hands out aliasing pointers into one vector.
 */
#include "SharedTimelineEvent.h"

SharedTimelineEvent::SharedTimelineEvent(TimelineEvent event)
    : m_event(std::make_shared<TimelineEvent>(std::move(event)))
{
}

TimelineEvent *SharedTimelineEvent::detached()
{
    if (!m_event)
        return nullptr;
    // use_count counts every pointer into a shareTimelineEvents block, so an event from a
    // 100-event page is copied on write until the other 99 pointers are gone.
    if (m_event.use_count() > 1)
        m_event = std::make_shared<TimelineEvent>(*m_event);
    // Alone with an event that was made non-const (see TimelineEventPtr): writing is sound.
    return const_cast<TimelineEvent *>(m_event.get());
}

bool operator==(const SharedTimelineEvent &a, const SharedTimelineEvent &b)
{
    if (a.m_event == b.m_event)
        return true;
    return a.m_event && b.m_event && *a.m_event == *b.m_event;
}

std::vector<TimelineEventPtr> shareTimelineEvents(std::vector<TimelineEvent> events)
{
    std::vector<TimelineEventPtr> shared;
    if (events.empty())
        return shared;
    shared.reserve(events.size());
    // Shrinking happens before sharing because the block is never resized afterwards, so spare
    // capacity would stay allocated while any event lives.
    if (events.capacity() > events.size())
        events.shrink_to_fit();
    const auto block = std::make_shared<std::vector<TimelineEvent>>(std::move(events));
    for (TimelineEvent &event : *block)
        shared.emplace_back(block, &event);
    return shared;
}
