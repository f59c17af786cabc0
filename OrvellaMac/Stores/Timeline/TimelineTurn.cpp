/*
 * Implements a timeline item's accessors, id matching and equality, together with a turn's shared,
 * immutable item list. Equality compares pointers first and falls back to comparing values. Every
 * change to a list builds a new vector behind a new shared pointer and leaves any list already
 * shared untouched.
 */
#include "TimelineTurn.h"

#include "AgentEventSpec.h"

#include <iterator>

TimelineItem TimelineItem::event(TimelineEvent event)
{
    return {TimelineEventPtr(std::make_shared<TimelineEvent>(std::move(event)))};
}

TimelineItem TimelineItem::toolCall(ToolCall call)
{
    return {std::shared_ptr<const ToolCall>(std::make_shared<ToolCall>(std::move(call)))};
}

const TimelineEvent *TimelineItem::asEvent() const
{
    const TimelineEventPtr *event = std::get_if<TimelineEventPtr>(&value);
    return event ? event->get() : nullptr;
}

const ToolCall *TimelineItem::asToolCall() const
{
    const auto *call = std::get_if<std::shared_ptr<const ToolCall>>(&value);
    return call ? call->get() : nullptr;
}

QString TimelineItem::id() const
{
    if (const TimelineEvent *event = asEvent())
        return event->id();
    // An item holds one of two alternatives, so one without an event is read as a tool call.
    return asToolCall()->id;
}

bool TimelineItem::hasId(QStringView id) const
{
    if (const TimelineEvent *event = asEvent())
        return event->hasId(id);
    return asToolCall()->id == id;
}

bool TimelineItem::hasSameId(const TimelineItem &other) const
{
    const TimelineEvent *event = asEvent();
    const TimelineEvent *otherEvent = other.asEvent();
    if (event && otherEvent)
        return event->hasSameId(*otherEvent);
    if (!event && !otherEvent)
        return asToolCall()->id == other.asToolCall()->id;
    // An event and a tool call: an event's id of another form may still read as a call's.
    return event ? other.hasId(event->id()) : hasId(otherEvent->id());
}

TimelineCategory TimelineItem::category() const
{
    if (const TimelineEvent *event = asEvent())
        return agentEventCategory(event->kind);
    return TimelineCategory::Tools;
}

bool operator==(const TimelineItem &a, const TimelineItem &b)
{
    // Different alternatives are unequal even when their ids match.
    if (a.value.index() != b.value.index())
        return false;
    if (const TimelineEvent *event = a.asEvent()) {
        const TimelineEvent *other = b.asEvent();
        // The same pointer short-circuits the deep comparison.
        return event == other || *event == *other;
    }
    const ToolCall *call = a.asToolCall();
    const ToolCall *other = b.asToolCall();
    return call == other || *call == *other;
}

TimelineTurnItems::TimelineTurnItems(std::vector<TimelineItem> items)
{
    if (items.empty())
        return;
    // A builder reserves for the most entries a turn could have; the list kept has no spare room.
    if (items.capacity() > items.size()) {
        m_items = std::make_shared<const std::vector<TimelineItem>>(std::make_move_iterator(items.begin()),
                                                                    std::make_move_iterator(items.end()));
    } else {
        m_items = std::make_shared<const std::vector<TimelineItem>>(std::move(items));
    }
}

TimelineTurnItems::TimelineTurnItems(std::initializer_list<TimelineItem> items)
    : TimelineTurnItems(std::vector<TimelineItem>(items))
{
}

void TimelineTurnItems::push_back(TimelineItem item)
{
    // Copies the entries and then appends to the copy, so other holders of the old list do not see
    // the new entry.
    std::vector<TimelineItem> items;
    items.reserve(size() + 1);
    items.assign(begin(), end());
    items.push_back(std::move(item));
    m_items = std::make_shared<const std::vector<TimelineItem>>(std::move(items));
}
