/*
 * Builds one history table row from an edge, taking most fields from the edge's AI call.
 */
#include "AiQueryHistoryRow.h"

#include "Stores/ServiceDates.h"

#include <QTimeZone>

#include <cmath>

AiQueryHistoryRow AiQueryHistoryRow::fromEdge(const Edge &edge)
{
    const auto call = edge.aiCall();
    AiQueryHistoryRow row;
    row.id = edge.id();
    row.callId = call.callId();
    row.query = edge.query();
    row.aiModelName = call.aiModelName();
    row.duration = call.duration();
    // Same rule as aiQueryIsSuccess: any other raw status counts as a failure.
    row.isSuccess = call.status().rawValue() == QLatin1String("success");
    row.createdAt = dateFromEpochMilliseconds(edge.createdAt());
    return row;
}
