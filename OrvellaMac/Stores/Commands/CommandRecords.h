#pragma once

#include "API/Operations/FetchCommand.h"
#include "API/Operations/FetchCommands.h"

#include <QDateTime>
#include <QString>

#include <optional>

class SharedTexts;

// The value types of the command history: a row of the command list, where a command ran, a
// program of the top-commands strip and a recent command of the tray panel. Plain values,
// decoded from the service's answers and copied freely.

// One row of the command list, decoded from one edge of FetchCommands.
struct CommandListItem
{
    using Edge = OrvellaAPI::FetchCommandsQuery::Data::FetchCommands::Edge;

    qint64 id = 0;
    QString command;
    // Empty when it equals `command`.
    QString originalCommand;
    QString program;
    // "bash", "zsh", "fish", or the text the service sent for another shell.
    QString shellName;
    // "Bash", "Zsh", "Fish", or "Unknown".
    QString shellDisplayName;
    QString hostname;
    QString hostAlias;
    QString username;
    QDateTime startedAt;
    QDateTime endedAt;
    qint64 exitCode = 0;
    QString os;
    QString osVersion;
    QString country;
    QString terminal;
    QString multiplexer;
    double sessionId = 0;

    static CommandListItem fromEdge(const Edge &edge);
    // The same, its texts shared with the rows decoded before through `texts` where equal.
    static CommandListItem fromEdge(const Edge &edge, SharedTexts &texts);

    // End minus start in seconds, 0 when the command ended before it started.
    double runTimeSeconds() const;
    // The alias, or the hostname when the alias is empty.
    QString hostLabel() const { return hostAlias.isEmpty() ? hostname : hostAlias; }

    bool operator==(const CommandListItem &) const = default;
};

// A latitude and longitude in degrees.
struct Coordinate
{
    double latitude = 0;
    double longitude = 0;

    bool operator==(const Coordinate &) const = default;
};

// Where a command ran, decoded from the ipInfo object of FetchCommand.
struct CommandLocation
{
    using IpInfo = OrvellaAPI::FetchCommandQuery::Data::Command::IpInfo;

    QString ip;
    std::optional<QString> city;
    std::optional<QString> region;
    std::optional<QString> countryCode;
    std::optional<QString> countryName;
    std::optional<QString> organization;
    std::optional<QString> timeZone;
    std::optional<Coordinate> coordinate;

    static CommandLocation fromIpInfo(const IpInfo &ipInfo);
    // "lat,lon": exactly two non-empty comma-separated numbers (spaces and tabs around them
    // allowed, "." as decimal point) that form a valid coordinate.
    static std::optional<Coordinate> parseCoordinate(const QString &text);
    // City, region and country name (else code), those present, joined with ", ".
    std::optional<QString> placeSummary() const;

    bool operator==(const CommandLocation &) const = default;
};

// One of the programs run most in the last seven days.
struct TopCommandData
{
    QString id;        // the program name
    QString command;
    qint64 count = 0;
    double trend = 0;        // percent: 12 is +12 %
    double avgDuration = 0;  // milliseconds

    bool operator==(const TopCommandData &) const = default;
};

// One recent command of the tray panel.
struct RecentCommandSummary
{
    qint64 id = 0;
    QString command;
    qint64 result = 0;

    bool operator==(const RecentCommandSummary &) const = default;
};

// Text trimmed of leading and trailing spaces and tabs (line breaks stay).
QString trimmedSpacesAndTabs(const QString &text);

// "Bash", "Zsh", "Fish" for the three known shells, "Unknown" for any other value.
QString shellDisplayName(const OrvellaAPI::EnumValue<OrvellaAPI::Shell> &shell);

// A run time: "250ms" below a second, "12.3s" below a minute, "2m 5s" below an hour, else "1h 2m".
QString formatCommandDuration(double seconds);
