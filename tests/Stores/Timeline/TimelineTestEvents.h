#pragma once

#include "Stores/Timeline/TimelineEvent.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

// Small events for the timeline's tests: an id, a kind and a time in seconds after a fixed
// origin; the test sets whatever else it needs.
namespace TimelineTestEvents {

inline QDateTime origin()
{
    return QDateTime(QDate(2026, 12, 13), QTime(16, 0), Qt::UTC);
}

inline TimelineEvent makeEvent(const QString &id, AgentEventKind kind, qint64 seconds = 0)
{
    TimelineEvent e;
    e.setId(id);
    e.kind = kind;
    e.timestamp = origin().addSecs(seconds);
    e.eventName = rawValue(kind);
    e.setClientType(QStringLiteral("claude_code"));
    return e;
}

inline TimelineEvent withPrompt(TimelineEvent e, const QString &promptId)
{
    e.promptId = promptId;
    return e;
}

inline TimelineEvent withCall(TimelineEvent e, const QString &callId)
{
    e.extras.edit().callId = callId;
    return e;
}

inline TimelineEvent withAttributes(TimelineEvent e, const char *json)
{
    e.extras.edit().attributes = decodeTimelineAttributes(QString::fromUtf8(json));
    return e;
}

} // namespace TimelineTestEvents
