#pragma once

#include "API/Schema/InputObjects.h"
#include "Stores/AgentBrand.h"

#include <QString>

#include <optional>

// The filter and sort of one sessions list. The sessions screen starts from the default value
// (everything, newest first); a project's list sets `projectId`.
struct SessionsQuery
{
    enum class SortField { startTime, duration, tokens, cost };

    std::optional<AgentBrand> agent;
    std::optional<QString> projectId;
    std::optional<QString> host;
    std::optional<QString> path;
    QString prompt;
    SortField sortField = SortField::startTime;
    bool ascending = false;

    // Whether anything but the sort narrows the list.
    bool isFiltered() const;
    // Null when not filtered; else all seven keys, each a value or an explicit null (host and
    // path null inside a project, the prompt trimmed, no date range).
    OrvellaAPI::Nullable<OrvellaAPI::AICodeSessionFilter> filterInput() const;
    OrvellaAPI::AICodeSessionOrderBy orderByInput() const;
    // Whether the two differ in more than the sort.
    bool differsBeyondSort(const SessionsQuery &other) const;

    static QString rawValue(SortField field);
    static std::optional<SortField> sortFieldFromRaw(const QString &raw);

    bool operator==(const SessionsQuery &) const = default;
};
