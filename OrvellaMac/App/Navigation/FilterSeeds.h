#pragma once

#include "Stores/AgentBrand.h"

#include <QString>

#include <optional>

// A pre-filter one screen leaves on the router for the sessions list; an empty field puts no
// condition on that field.
struct SessionsFilterSeed
{
    std::optional<QString> projectId;
    std::optional<QString> host;
    std::optional<AgentBrand> agent;

    bool operator==(const SessionsFilterSeed &) const = default;
};

// A pre-filter for the command history; an empty field puts no condition on that field.
struct CommandsFilterSeed
{
    std::optional<QString> program;
    std::optional<QString> host;
    std::optional<QString> shell;
    std::optional<qint64> exitStatus;

    bool operator==(const CommandsFilterSeed &) const = default;
};
