#pragma once

#include "Stores/Sessions/SessionEdgeData.h"

#include <QDateTime>
#include <QString>

#include <vector>

// One row of the projects list: one working directory on one host; identified by `id`, the
// project identifier.
struct ProjectEdgeData
{
    QString id;
    QString host;
    QString pwd;
    qint64 sessionCount = 0;
    QDateTime startTime;
    QDateTime endTime;

    // The folder's name; "Unknown" for an empty path.
    QString name() const;

    template<typename Edge>
    static ProjectEdgeData fromEdge(const Edge &edge, const QDateTime &now = QDateTime::currentDateTimeUtc())
    {
        return {edge.id(), edge.host(), edge.pwd(), edge.sessionCount(), sessionDateOr(edge.startTime(), now),
                sessionDateOr(edge.endTime(), now)};
    }

    bool operator==(const ProjectEdgeData &) const = default;
};

// One project with the first page of its sessions, as the project detail shows it.
struct ProjectDetailData
{
    QString id;
    QString host;
    QString pwd;
    qint64 sessionCount = 0;
    QDateTime startTime;
    QDateTime endTime;
    std::vector<SessionEdgeData> sessions; // at most one: the detail asks for one
    qint64 sessionsTotal = 0;
    qint64 timezoneOffset = 0;

    QString name() const;

    bool operator==(const ProjectDetailData &) const = default;
};
