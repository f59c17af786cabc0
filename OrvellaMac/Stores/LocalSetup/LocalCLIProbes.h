#pragma once

#include "LocalMachine.h"
#include "Stores/AgentBrand.h"

#include <QCoroTask>
#include <QHash>
#include <QString>

#include <optional>

// The command-line tool as found on this machine.
struct LocalCLIInstall
{
    // The tool's executable file.
    QString path;
    // The word the tool printed as its version; none when unreadable.
    std::optional<QString> version;
    bool operator==(const LocalCLIInstall &) const = default;
};

// What the tool's settings say: whether it holds an account token, and its daemon's socket
// (as written, not yet expanded).
struct LocalCLIConfig
{
    bool isAccountConnected = false;
    std::optional<QString> socketPath;
    bool operator==(const LocalCLIConfig &) const = default;
};

// Looks at the machine without changing it: where the tool is, whether it is linked to an
// account, and whether Claude Code and Codex send their telemetry to the daemon. Every failure
// reads as an absent or false answer.
namespace LocalCLIProbes {

inline constexpr char toolName[] = "orvella";
inline constexpr char telemetryEndpoint[] = "http://localhost:54027";

// The tool in the fixed folders, else (when allowed) through the login shell, with its version.
QCoro::Task<std::optional<LocalCLIInstall>> findLocalCLI(bool allowShellLookup, LocalMachine machine);
// The first executable "orvella" in the fixed folders.
std::optional<QString> findInToolFolders(const LocalMachine &machine);
QCoro::Task<std::optional<QString>> lookUpCLIWithLoginShell(LocalMachine machine);
QCoro::Task<std::optional<QString>> readCLIVersion(QString tool, LocalMachine machine);
// The last word of the first output line that holds "version".
std::optional<QString> versionFromOutput(const QStringList &lines);

LocalCLIConfig readLocalCLIConfig(const LocalMachine &machine);
// The text of the first readable config.yaml, .yml or .toml of that base name.
std::optional<QString> readCLIConfigFile(const LocalMachine &machine, const QString &baseName);
// Top-level "key: value" and "key = value" entries, keys lower-cased.
QHash<QString, QString> parseCLIConfig(const QString &text);
QString parseCLIConfigValue(QStringView text);

bool isAgentTrackingConfigured(AgentBrand brand, const LocalMachine &machine);

bool isExecutableFile(const QString &path);

} // namespace LocalCLIProbes
