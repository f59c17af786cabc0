// The tray's recent sessions: FetchMenuBarSessions answers the fixture's newest sessions, at
// most "pagination.limit" of them (the fixture's order is newest first).

#include "BuiltInHandlers.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const ServiceDoubleHandlers::Registration menuBarSessions(
    "FetchMenuBarSessions", [](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        // A missing pagination or limit reads as -1 and returns the fixture untouched.
        const qint64 limit = call.variables.value(QStringLiteral("pagination")).toObject().value(QStringLiteral("limit"))
                                 .toInteger(-1);
        QJsonObject body = call.service.fixture(call.operationName);
        if (limit < 0)
            return body;
        QJsonObject data = body.value(QStringLiteral("data")).toObject();
        QJsonObject user = data.value(QStringLiteral("fetchUser")).toObject();
        QJsonObject otel = user.value(QStringLiteral("aiCodeOtel")).toObject();
        QJsonObject sessions = otel.value(QStringLiteral("sessions")).toObject();
        QJsonArray edges = sessions.value(QStringLiteral("edges")).toArray();
        // Dropping from the end keeps the first, newest sessions; a limit of 0 leaves none.
        while (edges.size() > limit)
            edges.removeLast();
        // Each nested object is a copy, so every level is written back up to the body for the trim
        // to show.
        sessions.insert(QStringLiteral("edges"), edges);
        otel.insert(QStringLiteral("sessions"), sessions);
        user.insert(QStringLiteral("aiCodeOtel"), otel);
        data.insert(QStringLiteral("fetchUser"), user);
        body.insert(QStringLiteral("data"), data);
        return body;
    });

} // namespace
