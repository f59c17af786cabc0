#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Answers of the timeline's operation for the timeline's tests, made from its fixture.
namespace TimelineAnswerBody {

// `fixture` with `count` events made from its first one: ids from `firstId`, in timeline order,
// the session's `startTime`, and `total` as the session's count. With `perPrompt`, every
// `perPrompt` of them share a prompt id ("answer-prompt-<first id of the group>"), so they form
// turns of that many events; otherwise they keep the first event's (none).
inline QJsonObject events(QJsonObject fixture, const QString &startTime, qint64 firstId, int count, int total,
                          int perPrompt = 0)
{
    QJsonObject data = fixture[QStringLiteral("data")].toObject();
    QJsonObject user = data[QStringLiteral("fetchUser")].toObject();
    QJsonObject otel = user[QStringLiteral("aiCodeOtel")].toObject();
    QJsonObject session = otel[QStringLiteral("session")].toObject();
    QJsonObject events = session[QStringLiteral("events")].toObject();
    const QJsonObject templateEdge = events[QStringLiteral("edges")].toArray().first().toObject();
    QJsonArray edges;
    for (int i = 0; i < count; ++i) {
        QJsonObject edge = templateEdge;
        const qint64 id = firstId + i;
        edge.insert(QStringLiteral("id"), id);
        if (perPrompt > 0)
            edge.insert(QStringLiteral("promptId"), QStringLiteral("answer-prompt-%1").arg(id - (id - firstId) % perPrompt));
        edges.append(edge);
    }
    events.insert(QStringLiteral("edges"), edges);
    events.insert(QStringLiteral("totalCount"), total);
    session.insert(QStringLiteral("events"), events);
    session.insert(QStringLiteral("startTime"), startTime);
    otel.insert(QStringLiteral("session"), session);
    user.insert(QStringLiteral("aiCodeOtel"), otel);
    data.insert(QStringLiteral("fetchUser"), user);
    fixture.insert(QStringLiteral("data"), data);
    return fixture;
}

} // namespace TimelineAnswerBody
