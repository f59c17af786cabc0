/*
 * Derives display values from a fetched command: the original command when it differs, a host
 * name, an engine label, a known share level and the run time.
 */
#include "CommandDetail.h"

namespace CommandDetailValues {

std::optional<QString> distinctOriginalCommand(const CommandDetail &command)
{
    const QString original = command.originalCommand();
    if (original.isEmpty() || original == command.command())
        return std::nullopt;
    return original;
}

QString hostDisplayName(const CommandDetail &command)
{
    const auto host = command.host();
    const QString alias = host.alias();
    return alias.isEmpty() ? host.hostname() : alias;
}

QString cliEngineLabel(const CommandDetail &command)
{
    return command.cliEngine().rawValue() == QLatin1String("bolt") ? QStringLiteral("Bolt") : QStringLiteral("File");
}

std::optional<ShareLevel> knownShareLevel(const CommandDetail &command)
{
    const auto metadata = command.metadata();
    if (!metadata)
        return std::nullopt;
    return metadata->shareLevel().knownCase();
}

double runTimeSeconds(const CommandDetail &command)
{
    // Milliseconds become seconds: a start of 1500 and an end of 4000 give 2.5, and an end before
    // the start gives 0.
    const double seconds = (command.endTime() - command.time()) / 1000.0;
    return seconds > 0 ? seconds : 0.0;
}

} // namespace CommandDetailValues
