#include "AiQueryHistoryRow.h"

#include <QTimeZone>

#include <cmath>

QDateTime dateFromMilliseconds(double milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(milliseconds)), Qt::UTC);
}

AiQueryHistoryRow AiQueryHistoryRow::fromEdge(const Edge &edge)
{
    const auto call = edge.aiCall();
    AiQueryHistoryRow row;
    row.id = edge.id();
    row.callId = call.callId();
    row.query = edge.query();
    row.aiModelName = call.aiModelName();
    row.duration = call.duration();
    row.isSuccess = call.status().rawValue() == QLatin1String("success");
    row.createdAt = dateFromMilliseconds(edge.createdAt());
    return row;
}
