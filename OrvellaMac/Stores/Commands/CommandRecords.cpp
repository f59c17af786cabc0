/*
 * Decodes the service's answers into the command records and formats them for display. fromEdge
 * turns one FetchCommands edge into a row, passing its texts through SharedTexts and its origin
 * through CommandOriginPool so that equal values share storage. fromIpInfo turns an ipInfo object
 * into a CommandLocation, trimming its texts and parsing its coordinate.
 */
#include "CommandRecords.h"

#include "CommandOriginPool.h"
#include "Core/JsonNumber.h"
#include "Core/SharedTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include <cmath>

namespace {

QDateTime fromMilliseconds(double milliseconds)
{
    // Milliseconds since the epoch, rounded to the nearest whole millisecond (1500.6 gives 1501)
    // and read as UTC.
    return QDateTime::fromMSecsSinceEpoch(integerClamped<qint64>(std::round(milliseconds)), Qt::UTC);
}

bool isSpaceOrTab(QChar ch)
{
    // Tab or any Unicode space separator, such as a no-break space; line feeds and carriage
    // returns are outside that category, so they stay.
    return ch == QLatin1Char('\t') || ch.category() == QChar::Separator_Space;
}

std::optional<QString> trimmedOrNone(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // Text that is blank after trimming counts the same as absent text.
    QString trimmed = trimmedSpacesAndTabs(*text);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace

QString trimmedSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Trims from both ends toward the middle: for a tab, "ab", then a space, start stops at 1 and
    // end at 3, giving "ab".
    while (start < end && isSpaceOrTab(text.at(start)))
        ++start;
    while (end > start && isSpaceOrTab(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString shellDisplayName(const OrvellaAPI::EnumValue<OrvellaAPI::Shell> &shell)
{
    using OrvellaAPI::Shell;
    if (shell == Shell::bash)
        return QStringLiteral("Bash");
    if (shell == Shell::zsh)
        return QStringLiteral("Zsh");
    if (shell == Shell::fish)
        return QStringLiteral("Fish");
    // Any other value, including one the enum does not know, gets the translated fallback.
    return QCoreApplication::translate("CommandRecords", "Unknown");
}

size_t qHash(const CommandOrigin &origin, size_t seed)
{
    // Equal origins must hash equal for the pool's QHash, so every field that the defaulted
    // operator== compares is hashed.
    return qHashMulti(seed, origin.shellName, origin.shellDisplayName, origin.hostname, origin.hostAlias,
                      origin.username, origin.os, origin.osVersion, origin.country, origin.terminal,
                      origin.multiplexer);
}

const CommandOrigin CommandListItem::kNoOrigin;

CommandListItem CommandListItem::fromEdge(const Edge &edge)
{
    // Fresh pools for this one call, so the row shares its texts and origin with no other row.
    SharedTexts texts;
    CommandOriginPool origins;
    return fromEdge(edge, texts, origins);
}

CommandListItem CommandListItem::fromEdge(const Edge &edge, SharedTexts &texts, CommandOriginPool &origins)
{
    CommandListItem item;
    item.id = edge.id();
    item.command = texts.shared(edge.command());
    const QString original = edge.originalCommand();
    // Compared with the shared command text; an equal original is stored empty, so the text is
    // held only once.
    item.originalCommand = original == item.command ? QString() : texts.shared(original);
    item.program = texts.shared(edge.mainCommand());
    item.startedAt = fromMilliseconds(edge.time());
    item.endedAt = fromMilliseconds(edge.endTime());
    item.exitCode = edge.result();
    item.sessionId = edge.sessionId();
    const auto shell = edge.shell();
    const auto host = edge.host();
    // Rows decoded through the same pool with equal origins receive the same record.
    item.m_origin = origins.shared(CommandOrigin{shell.rawValue(), ::shellDisplayName(shell), host.hostname(),
                                                 host.alias(), edge.username(), edge.os(), edge.osVersion(),
                                                 edge.country(), edge.terminal(), edge.multiplexer()});
    return item;
}

void CommandListItem::setOrigin(CommandOrigin origin)
{
    // The record belongs to no pool, so rows that shared a record before now hold separate ones;
    // equality still compares them by value.
    m_origin = CommandOriginRef(new SharedCommandOrigin(std::move(origin)));
}

bool CommandListItem::operator==(const CommandListItem &other) const
{
    // The pointer check settles rows that share one record, or that both have none, without
    // comparing ten texts. Otherwise the values are compared, so no record equals a record of
    // empty texts.
    return id == other.id && command == other.command && originalCommand == other.originalCommand
        && program == other.program && startedAt == other.startedAt && endedAt == other.endedAt
        && exitCode == other.exitCode && sessionId == other.sessionId
        && (m_origin == other.m_origin || origin() == other.origin());
}

double CommandListItem::runTimeSeconds() const
{
    const qint64 milliseconds = startedAt.msecsTo(endedAt);
    // Zero or negative spans give 0. A start of 10:00:00.000 and an end of 10:00:02.500 give 2500
    // ms, so 2.5.
    return milliseconds > 0 ? static_cast<double>(milliseconds) / 1000.0 : 0.0;
}

CommandLocation CommandLocation::fromIpInfo(const IpInfo &ipInfo)
{
    CommandLocation location;
    location.ip = ipInfo.ip();
    location.city = trimmedOrNone(ipInfo.city());
    location.region = trimmedOrNone(ipInfo.region());
    location.countryCode = trimmedOrNone(ipInfo.country());
    location.countryName = trimmedOrNone(ipInfo.countryName());
    location.organization = trimmedOrNone(ipInfo.org());
    location.timeZone = trimmedOrNone(ipInfo.timezone());
    // The coordinate stays none when loc is absent or does not parse.
    if (const auto loc = ipInfo.loc())
        location.coordinate = parseCoordinate(*loc);
    return location;
}

std::optional<Coordinate> CommandLocation::parseCoordinate(const QString &text)
{
    // Empty pieces are dropped before counting, so ",48.85,2.35," still gives two pieces; "48.85,
    // " gives a blank second piece, which fails conversion.
    const QStringList pieces = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    double numbers[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        // The C locale fixes "." as the decimal point, whatever the user's locale.
        numbers[i] = QLocale::c().toDouble(trimmedSpacesAndTabs(pieces.at(i)), &ok);
        if (!ok)
            return std::nullopt;
    }
    const Coordinate coordinate{numbers[0], numbers[1]};
    const bool valid = std::isfinite(coordinate.latitude) && std::isfinite(coordinate.longitude)
        && std::abs(coordinate.latitude) <= 90.0 && std::abs(coordinate.longitude) <= 180.0;
    if (!valid)
        return std::nullopt;
    return coordinate;
}

std::optional<QString> CommandLocation::placeSummary() const
{
    QStringList parts;
    // The country name wins over the code: city "Paris", no region, no name and code "FR" give
    // "Paris, FR".
    for (const auto &part : {city, region, countryName ? countryName : countryCode}) {
        if (part)
            parts.append(*part);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(", "));
}

QString formatCommandDuration(double seconds)
{
    if (!std::isfinite(seconds))
        return QStringLiteral("—");
    if (seconds < 1.0)
        return QString::asprintf("%.0fms", seconds * 1000.0);
    if (seconds < 60.0)
        return QString::asprintf("%.1fs", seconds);
    const qint64 whole = integerClamped<qint64>(seconds);
    if (seconds < 3600.0)
        return QString::asprintf("%lldm %llds", whole / 60, whole % 60);
    // For 3725 seconds, 3725 / 3600 gives 1 hour and 125 / 60 gives 2 minutes, so "1h 2m".
    return QString::asprintf("%lldh %lldm", whole / 3600, (whole % 3600) / 60);
}
