#include "TimelineTurn.h"

#include "AgentEventSpec.h"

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
        return event->id;
    return asToolCall()->id;
}

TimelineCategory TimelineItem::category() const
{
    if (const TimelineEvent *event = asEvent())
        return agentEventCategory(event->kind);
    return TimelineCategory::Tools;
}

bool operator==(const TimelineItem &a, const TimelineItem &b)
{
    if (a.value.index() != b.value.index())
        return false;
    if (const TimelineEvent *event = a.asEvent()) {
        const TimelineEvent *other = b.asEvent();
        return event == other || *event == *other;
    }
    const ToolCall *call = a.asToolCall();
    const ToolCall *other = b.asToolCall();
    return call == other || *call == *other;
}
