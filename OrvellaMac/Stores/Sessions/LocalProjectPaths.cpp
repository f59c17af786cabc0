/*
 * Decides whether a host recorded by the service is this machine, and turns a recorded path into a
 * file URL when something exists there. Both sides of the host comparison pass through
 * normalizedHostName: this machine's names come from PRETTY_HOSTNAME in /etc/machine-info and the
 * kernel host name, computed once and cached; the recorded host is normalised on each call. The
 * three-argument localFileURLOnThisMac takes the name set as a parameter instead of the cached
 * one. Only after a host match is the path looked up on disk, without a base directory, so
 * relative paths never match there.
 */
#include "LocalProjectPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace LocalProjectPaths {

namespace {

bool isHorizontalSpace(QChar c)
{
    // Tabs and Unicode space separators count; line feeds and other controls do not, unlike
    // QString::trimmed.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// The value of PRETTY_HOSTNAME in a machine-info file, without shell quoting.
QString prettyHostName(const QString &machineInfo)
{
    for (const QString &line : machineInfo.split(QLatin1Char('\n'))) {
        // Lines are trimmed first so an indented key still matches; the key is case-sensitive and
        // the first matching line wins.
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QLatin1String("PRETTY_HOSTNAME=")))
            continue;
        QString value = trimmed.mid(int(qstrlen("PRETTY_HOSTNAME=")));
        // Quotes are stripped only when both ends carry the same one: a value of "Jo's Mac" in
        // double quotes becomes Jo's Mac, while a lone opening quote stays.
        if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
            && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        // Only escaped double quotes are unescaped; any other backslash stays as written.
        value.replace(QLatin1String("\\\""), QLatin1String("\""));
        return value;
    }
    return {};
}

QString readMachineInfo()
{
    QFile file(QStringLiteral("/etc/machine-info"));
    // A missing or unreadable file gives empty text, leaving the kernel host name as the only
    // name.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString normalizedHostName(const QString &name)
{
    // Lower-casing first lets ".LOCAL" match the suffix test below.
    QString text = name.toLower();
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalSpace(text.at(begin)))
        ++begin;
    while (end > begin && isHorizontalSpace(text.at(end - 1)))
        --end;
    text = text.mid(begin, end - begin);
    // Traced: "  Jo’s MacBook.local " becomes "jo’s macbook.local", then "jo’s macbook", then
    // "jo’s-macbook", then "jos-macbook". Only U+0020 becomes "-"; other space characters inside
    // the name stay.
    if (text.endsWith(QLatin1String(".local")))
        text.chop(6);
    text.replace(QLatin1Char(' '), QLatin1Char('-'));
    text.remove(QChar(0x2019));
    text.remove(QLatin1Char('\''));
    return text;
}

QSet<QString> hostNamesFrom(const QString &machineInfo, const QString &hostName)
{
    QSet<QString> names;
    for (const QString &name : {prettyHostName(machineInfo), hostName}) {
        const QString normalized = normalizedHostName(name);
        // An empty name is left out, e.g. when machine-info has no PRETTY_HOSTNAME.
        if (!normalized.isEmpty())
            names.insert(normalized);
    }
    return names;
}

const QSet<QString> &thisMacHostNames()
{
    // A fact of the machine, asked once per run; the initialisation is thread-safe.
    static const QSet<QString> names = hostNamesFrom(readMachineInfo(), QSysInfo::machineHostName());
    return names;
}

std::optional<QUrl> localFileURLOnThisMac(const QString &host, const QString &path)
{
    return localFileURLOnThisMac(host, path, thisMacHostNames());
}

std::optional<QUrl> localFileURLOnThisMac(const QString &host, const QString &path, const QSet<QString> &names)
{
    const QString normalized = normalizedHostName(host);
    // An empty normalised host never matches, even when the given set holds an empty name.
    if (normalized.isEmpty() || !names.contains(normalized))
        return std::nullopt;
    return existingFileURL(path);
}

std::optional<QUrl> existingFileURL(const QString &path, const std::optional<QString> &baseDirectory)
{
    QString expanded = path;
    // Only "~" and "~/…" are expanded; "~user" is treated as a relative path.
    if (expanded == QLatin1String("~") || expanded.startsWith(QLatin1String("~/")))
        expanded = QDir::homePath() + expanded.mid(1);
    if (!expanded.startsWith(QLatin1Char('/'))) {
        // A relative path without a usable base directory is refused rather than taken from the
        // working directory.
        if (!baseDirectory || baseDirectory->isEmpty())
            return std::nullopt;
        expanded = QDir(*baseDirectory).filePath(expanded);
    }
    if (!QFileInfo::exists(expanded))
        return std::nullopt;
    return QUrl::fromLocalFile(expanded);
}

} // namespace LocalProjectPaths
