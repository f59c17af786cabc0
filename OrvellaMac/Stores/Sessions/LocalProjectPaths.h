#pragma once

#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

// Whether a host the service recorded is the machine this application runs on, and where a
// recorded path is on disk, so screens can offer to reveal a project's folder.
namespace LocalProjectPaths {

// Lower case, horizontal white space trimmed, a trailing ".local" removed, spaces as "-",
// straight and typographic apostrophes removed.
QString normalizedHostName(const QString &name);

// This machine's names, normalised: the pretty host name (/etc/machine-info, if set) and the
// kernel host name. Read from the system on first use and then kept for the run.
const QSet<QString> &thisMacHostNames();
// The names of a machine-info file's PRETTY_HOSTNAME and a host name, normalised, empty ones
// left out.
QSet<QString> hostNamesFrom(const QString &machineInfo, const QString &hostName);

// The existing file or folder of `path` on this machine when `host` names it; none otherwise.
std::optional<QUrl> localFileURLOnThisMac(const QString &host, const QString &path);
std::optional<QUrl> localFileURLOnThisMac(const QString &host, const QString &path, const QSet<QString> &names);

// The file URL of the path when something exists there: a leading "~" is the home folder, a
// relative path is taken under `baseDirectory` (none without one).
std::optional<QUrl> existingFileURL(const QString &path, const std::optional<QString> &baseDirectory = std::nullopt);

} // namespace LocalProjectPaths
