#pragma once

#include "API/Operations/FetchCommand.h"

#include <QString>

#include <optional>

// The detail of one command is the command object of FetchCommand, used as it is; these are
// the values the detail views derive from it.
using CommandDetail = OrvellaAPI::FetchCommandQuery::Data::Command;
using OrvellaAPI::ShareLevel;

namespace CommandDetailValues {

// "originalCommand" when it is not empty and differs from "command".
std::optional<QString> distinctOriginalCommand(const CommandDetail &command);
// The host's alias when it is not empty, else its hostname.
QString hostDisplayName(const CommandDetail &command);
// "Bolt" for the bolt engine (also an unlisted value spelled "bolt"), "File" otherwise.
QString cliEngineLabel(const CommandDetail &command);
// The metadata's share level when the command has metadata and the level is a known one.
std::optional<ShareLevel> knownShareLevel(const CommandDetail &command);
// End minus start in seconds, 0 when negative ("time" and "endTime" are milliseconds).
double runTimeSeconds(const CommandDetail &command);

} // namespace CommandDetailValues
