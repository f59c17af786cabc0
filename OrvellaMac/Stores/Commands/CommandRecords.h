#pragma once

#include "API/Operations/FetchCommand.h"
#include "API/Operations/FetchCommands.h"

#include <QDateTime>
#include <QSharedData>
#include <QString>

#include <deque>
#include <optional>

class CommandOriginPool;
class SharedTexts;

// The value types of the command history: a row of the command list, where a command ran, a
// program of the top-commands strip and a recent command of the tray panel. Plain values,
// decoded from the service's answers and copied freely.

// Where and how a command ran: its shell, host, user, system and terminal. These repeat across
// the rows of a history, so the rows of one list share one record per distinct value
// (CommandOriginPool) instead of holding ten texts each.
struct CommandOrigin
{
    // "bash", "zsh", "fish", or the text the service sent for another shell.
    QString shellName;
    // "Bash", "Zsh", "Fish", or "Unknown".
    QString shellDisplayName;
    QString hostname;
    QString hostAlias;
    QString username;
    QString os;
    QString osVersion;
    QString country;
    QString terminal;
    QString multiplexer;

    // The alias, or the hostname when the alias is empty.
    QString hostLabel() const { return hostAlias.isEmpty() ? hostname : hostAlias; }

    bool operator==(const CommandOrigin &) const = default;
};

size_t qHash(const CommandOrigin &origin, size_t seed = 0);

// A CommandOrigin that rows hold by one pointer and never change.
struct SharedCommandOrigin : QSharedData
{
    explicit SharedCommandOrigin(CommandOrigin value) : value(std::move(value)) {}

    const CommandOrigin value;
};

using CommandOriginRef = QExplicitlySharedDataPointer<const SharedCommandOrigin>;

// One row of the command list, decoded from one edge of FetchCommands.
struct CommandListItem
{
    using Edge = OrvellaAPI::FetchCommandsQuery::Data::FetchCommands::Edge;

    qint64 id = 0;
    QString command;
    // Empty when it equals `command`.
    QString originalCommand;
    QString program;
    QDateTime startedAt;
    QDateTime endedAt;
    qint64 exitCode = 0;
    double sessionId = 0;

    static CommandListItem fromEdge(const Edge &edge);
    // The same, its texts shared with the rows decoded before through `texts` where equal, and
    // its origin through `origins`.
    static CommandListItem fromEdge(const Edge &edge, SharedTexts &texts, CommandOriginPool &origins);

    // Where it ran; empty texts until one is set.
    const CommandOrigin &origin() const { return m_origin ? m_origin->value : kNoOrigin; }
    // A record of its own, shared with no other row.
    void setOrigin(CommandOrigin origin);
    void setOrigin(CommandOriginRef origin) { m_origin = std::move(origin); }

    // End minus start in seconds, 0 when the command ended before it started.
    double runTimeSeconds() const;
    QString hostLabel() const { return origin().hostLabel(); }

    bool operator==(const CommandListItem &other) const;

private:
    static const CommandOrigin kNoOrigin;

    CommandOriginRef m_origin;
};

// The rows of a loaded commands list, as its paged resource keeps them: a page is appended
// without moving the rows before it, however long the list.
using CommandRows = std::deque<CommandListItem>;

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
