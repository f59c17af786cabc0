#pragma once

#include "TimelineEvent.h"

#include "API/Operations/FetchCodingAgentSessionTimeline.h"

using TimelineEventAnswer =
    OrvellaAPI::FetchCodingAgentSessionTimelineQuery::Data::FetchUser::AiCodeOtel::Session::Events::Edge;

// The event of one element of the timeline answer's `events.edges`. Never fails on optional
// data: an unknown event type becomes Other, bad attribute JSON an empty map, and a timestamp
// that does not parse takes `now`.
TimelineEvent makeTimelineEvent(const TimelineEventAnswer &answer, const QDateTime &now);
