#pragma once

#include "API/Schema/InputObjects.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The filter of the command list: the free text of the search field and the programs, hosts,
// shells and exit codes its tokens and menus pick. A plain value; the commands screen builds
// it and the commands store applies it.
struct CommandsQuery
{
    QString text;                 // as typed; trimmed only when the filter is built
    QStringList programs;
    QStringList hostnames;
    QStringList shells;
    std::vector<qint64> exitCodes;

    // Text empty after trimming white space and line breaks, and every list empty.
    bool isEmpty() const;
    // The FetchCommands filter: the four lists in order ("result" keeps only the codes that fit
    // 32 bits), "command" only for non-empty trimmed text; the other lists sent empty.
    OrvellaAPI::CommandFilter commandFilter() const;

    // Lists compare element by element, so order matters.
    bool operator==(const CommandsQuery &) const = default;
};

// The filter of no query: eight empty lists, "command", "terminal" and "multiplexer" left out.
OrvellaAPI::CommandFilter emptyCommandFilter();

// The exit code a status token stands for: 0 for "success", "ok" and "succeeded" in any letter
// case, else a whole decimal integer with an optional sign (64-bit range); none otherwise.
std::optional<qint64> parseExitStatusToken(const QString &text);
