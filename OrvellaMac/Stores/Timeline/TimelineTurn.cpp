#include "TimelineTurn.h"

#include "AgentEventSpec.h"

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
