/*
 * Derives a row's duration and project identifier from its stored fields.
 */
#include "SessionEdgeData.h"

#include "ProjectIdentifier.h"

qint64 SessionEdgeData::durationSeconds() const
{
    const qint64 milliseconds = startTime.msecsTo(endTime);
    // Integer division drops the remainder, so 1999 ms gives 1, and an end before the start gives
    // 0.
    return milliseconds > 0 ? milliseconds / 1000 : 0;
}

std::optional<QString> SessionEdgeData::projectId() const
{
    if (!machineName || machineName->isEmpty() || !projectPath || projectPath->isEmpty())
        return std::nullopt;
    return projectIdentifier(*machineName, *projectPath);
}
