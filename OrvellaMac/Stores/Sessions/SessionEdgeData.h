#pragma once

#include "SessionDetailData.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One row of a sessions list (the sessions screen's and a project's); `id` identifies the row,
// `sessionId` the agent's session for everything that leaves the list.
struct SessionEdgeData
{
    QString id;
    QString sessionId;
    std::optional<QString> machineName;
    std::optional<QString> projectPath;
    std::optional<QString> terminalType;
    QDateTime startTime;
    QDateTime endTime;
    qint64 eventCount = 0;
    qint64 metricCount = 0;
    double totalCost = 0;
    double totalTokens = 0;
    std::optional<QString> summaryTitle;
    std::optional<QString> clientType; // the raw client type
    std::optional<QString> summaryDescription;

    // Built from an edge of any operation that selects a session row (the sessions search, a
    // project's sessions); a summary without a description gives none. `now` stands in for
    // timestamps that do not parse.
    template<typename Edge>
    static SessionEdgeData fromEdge(const Edge &edge, const QDateTime &now = QDateTime::currentDateTimeUtc())
    {
        SessionEdgeData row;
        row.id = edge.id();
        row.sessionId = edge.sessionId();
        row.machineName = edge.machineName();
        row.projectPath = edge.pwd();
        row.terminalType = edge.terminalType();
        row.startTime = sessionDateOr(edge.startTime(), now);
        row.endTime = sessionDateOr(edge.endTime(), now);
        row.eventCount = edge.eventCount();
        row.metricCount = edge.metricCount();
        row.totalCost = edge.totalCost();
        row.totalTokens = edge.totalTokens();
        row.clientType = edge.clientType().rawValue();
        if (const auto summary = edge.summary()) {
            row.summaryTitle = summary->title();
            if constexpr (requires { summary->description(); })
                row.summaryDescription = summary->description();
        }
        return row;
    }

    // Whole seconds from start to end; 0 when the end comes first.
    qint64 durationSeconds() const;
    // The project identifier of machine and path, when both are present and not empty.
    std::optional<QString> projectId() const;

    // The summary title; else the brand's "… session"; else the terminal's display name.
    QString displayTitle() const;
    // The machine name without a trailing ".local"; none when absent or empty.
    std::optional<QString> machineDisplayName() const;
    // The last component of the project path; none when absent or empty.
    std::optional<QString> projectName() const;

    bool operator==(const SessionEdgeData &) const = default;
};
