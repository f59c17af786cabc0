/*
 * Probes the machine for the command-line tool and its settings, reading files and running short
 * commands but writing nothing. findLocalCLI tries the fixed folders, then optionally a login
 * shell's `command -v`, then runs the found tool with --version; both commands go through
 * ShellCommandRunner with short timeouts, and a RunnerFailure reads as none. readLocalCLIConfig
 * reads config then config.local through a small line parser that takes only top-level key/value
 * lines. isAgentTrackingConfigured looks in the Codex TOML or the Claude settings JSON for the
 * telemetry endpoint.
 */
#include "LocalCLIProbes.h"

#include "ShellCommandRunner.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace LocalCLIProbes {

namespace {

using namespace std::chrono_literals;

// Whitespace other than line breaks: the tab and every Unicode space separator.
bool isBlank(QChar c)
{
    // Line breaks are handled by parseCLIConfig's splitting, so they stay out of this test;
    // Separator_Space covers the ordinary space and the no-break space.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// Returns a view into the same text, so the caller's string must outlive it; an all-blank input
// gives an empty view.
QStringView trimmedBlanks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    // LF, CR, VT, FF, NEL and the Unicode line and paragraph separators. A CR LF pair yields an
    // empty line between them, which handleLine skips.
    return u == 0x0A || u == 0x0D || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029;
}

std::optional<QString> readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Invalid UTF-8 makes the whole file read as none instead of a text with replacement
    // characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

std::optional<QString> findInToolFolders(const LocalMachine &machine)
{
    for (const QString &folder : machine.toolFolders) {
        const QString candidate = folder + QLatin1Char('/') + QLatin1String(toolName);
        if (isExecutableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

QCoro::Task<std::optional<LocalCLIInstall>> findLocalCLI(bool allowShellLookup, LocalMachine machine)
{
    // A tool found without a readable version is still reported, with version none.
    std::optional<QString> tool = findInToolFolders(machine);
    if (!tool && allowShellLookup) {
        auto lookup = lookUpCLIWithLoginShell(machine);
        tool = co_await std::move(lookup);
    }
    if (!tool)
        co_return std::nullopt;
    auto versionQuery = readCLIVersion(*tool, machine);
    std::optional<QString> version = co_await std::move(versionQuery);
    co_return LocalCLIInstall{*tool, version};
}

QCoro::Task<std::optional<QString>> lookUpCLIWithLoginShell(LocalMachine machine)
{
    auto output = std::make_shared<CollectedOutput>();
    try {
        // -i and -l make the shell read the user's startup files, so the PATH they set is searched
        // rather than the application's own.
        const QStringList arguments{QStringLiteral("-ilc"), QStringLiteral("command -v orvella")};
        const ShellCommandRunner::LineHandler collect = [output](const OutputLine &line) { output->append(line); };
        auto run = ShellCommandRunner::run(machine.loginShell, arguments, 4s, collect, machine);
        co_await std::move(run);
    } catch (const RunnerFailure &) {
        co_return std::nullopt;
    }
    const QStringList &lines = output->lines();
    // Scans from the last line because startup files may print text first; the last line that
    // looks like an absolute path ending in /orvella decides, and if it isn't executable the
    // answer is none without looking at earlier lines.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString line = trimmedBlanks(lines[i]).toString();
        if (!line.startsWith(QLatin1Char('/')) || !line.endsWith(QStringLiteral("/orvella")))
            continue;
        if (isExecutableFile(line))
            co_return line;
        co_return std::nullopt;
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> readCLIVersion(QString tool, LocalMachine machine)
{
    auto output = std::make_shared<CollectedOutput>();
    try {
        const QStringList arguments{QStringLiteral("--version")};
        const ShellCommandRunner::LineHandler collect = [output](const OutputLine &line) { output->append(line); };
        auto run = ShellCommandRunner::run(tool, arguments, 3s, collect, machine);
        co_await std::move(run);
    } catch (const RunnerFailure &) {
        co_return std::nullopt;
    }
    co_return versionFromOutput(output->lines());
}

// Example: "orvella version 0.9.1" gives "0.9.1". The match is case-sensitive and only the first
// matching line is looked at.
std::optional<QString> versionFromOutput(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!line.contains(QStringLiteral("version")))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            return std::nullopt;
        return words.last();
    }
    return std::nullopt;
}

// A quoted value runs to the next matching quote with no escapes, and an unterminated one takes
// the rest; an unquoted value is cut at " #". Examples: `  "a b" # x` gives `a b`, `abc # note`
// gives `abc`, `a#b` stays `a#b`.
QString parseCLIConfigValue(QStringView text)
{
    const QStringView value = trimmedBlanks(text);
    if (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))) {
        const QChar quote = value.front();
        const qsizetype end = value.indexOf(quote, 1);
        return (end < 0 ? value.mid(1) : value.mid(1, end - 1)).toString();
    }
    const qsizetype comment = value.indexOf(QStringLiteral(" #"));
    if (comment < 0)
        return value.toString();
    return trimmedBlanks(value.left(comment)).toString();
}

QHash<QString, QString> parseCLIConfig(const QString &text)
{
    QHash<QString, QString> settings;
    qsizetype start = 0;
    const auto handleLine = [&](QStringView line) {
        // Section headers, comments, list items and indented lines are skipped, so nested entries
        // never become keys.
        if (line.isEmpty() || line.front() == QLatin1Char('[') || line.front() == QLatin1Char('#')
            || line.front() == QLatin1Char('-') || line.front().isSpace())
            return;
        qsizetype separator = -1;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == QLatin1Char(':') || line[i] == QLatin1Char('=')) {
                separator = i;
                break;
            }
        }
        if (separator < 0)
            return;
        const QString key = trimmedBlanks(line.left(separator)).toString().toLower();
        // A repeated key keeps its last value.
        settings.insert(key, parseCLIConfigValue(line.mid(separator + 1)));
    };
    // Running to text.size() inclusive also hands over a last line with no line break after it.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isLineBreak(text[i])) {
            handleLine(QStringView(text).mid(start, i - start));
            start = i + 1;
        }
    }
    return settings;
}

std::optional<QString> readCLIConfigFile(const LocalMachine &machine, const QString &baseName)
{
    // yaml is tried before yml and toml; an unreadable or non-UTF-8 file moves on to the next
    // extension.
    for (const char *extension : {"yaml", "yml", "toml"}) {
        const QString path = machine.orvellaFolder() + QLatin1Char('/') + baseName + QLatin1Char('.') + QLatin1String(extension);
        if (auto text = readUtf8(path))
            return text;
    }
    return std::nullopt;
}

LocalCLIConfig readLocalCLIConfig(const LocalMachine &machine)
{
    LocalCLIConfig config;
    // config.local is read after config, so its socketpath wins; a token in either file marks the
    // account connected, and an empty one never clears it.
    for (const QString &baseName : {QStringLiteral("config"), QStringLiteral("config.local")}) {
        const std::optional<QString> text = readCLIConfigFile(machine, baseName);
        if (!text)
            continue;
        const QHash<QString, QString> settings = parseCLIConfig(*text);
        if (!settings.value(QStringLiteral("token")).isEmpty())
            config.isAccountConnected = true;
        if (const QString socket = settings.value(QStringLiteral("socketpath")); !socket.isEmpty())
            config.socketPath = socket;
    }
    return config;
}

bool isAgentTrackingConfigured(AgentBrand brand, const LocalMachine &machine)
{
    const QString endpoint = QLatin1String(telemetryEndpoint);
    // Codex counts as configured when its TOML holds the endpoint as a quoted string anywhere; the
    // TOML isn't parsed.
    if (brand == AgentBrand::codex) {
        const std::optional<QString> text = readUtf8(machine.home + QStringLiteral("/.codex/config.toml"));
        return text && text->contains(QLatin1Char('"') + endpoint + QLatin1Char('"'));
    }
    // Every brand other than codex is checked in the Claude settings: the env object must have
    // CLAUDE_CODE_ENABLE_TELEMETRY with any value and an exporter endpoint equal to
    // telemetryEndpoint; an unreadable or malformed file gives false.
    QFile file(machine.home + QStringLiteral("/.claude/settings.json"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    const QJsonValue env = document.object().value(QStringLiteral("env"));
    if (!env.isObject())
        return false;
    const QJsonObject variables = env.toObject();
    const QJsonValue target = variables.value(QStringLiteral("OTEL_EXPORTER_OTLP_ENDPOINT"));
    return variables.contains(QStringLiteral("CLAUDE_CODE_ENABLE_TELEMETRY")) && target.isString()
        && target.toString() == endpoint;
}

} // namespace LocalCLIProbes
