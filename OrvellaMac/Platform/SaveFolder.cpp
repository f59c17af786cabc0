/*
 * Chooses a starting folder for saves and an unused file name. initial() falls back to the home
 * folder when the standard location is missing or is not a folder, and freePath() counts upward
 * until a name is free.
 */
#include "SaveFolder.h"

#include <QDir>
#include <QFileInfo>

namespace SaveFolder {

QString initial(QStandardPaths::StandardLocation location)
{
    return existingOrHome(QStandardPaths::writableLocation(location));
}

QString existingOrHome(const QString &preferred)
{
    if (!preferred.isEmpty() && QFileInfo(preferred).isDir())
        return preferred;
    return QDir::homePath();
}

QString freePath(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    const QFileInfo name(fileName);
    // "notes" gets no suffix, so its next try is "notes (1)".
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    QString candidate = dir.filePath(fileName);
    // For "report.tar.gz" the tries are "report.tar (1).gz", then "report.tar (2).gz", and so on.
    for (int number = 1; QFileInfo::exists(candidate); ++number)
        candidate = dir.filePath(QStringLiteral("%1 (%2)%3").arg(name.completeBaseName()).arg(number).arg(suffix));
    return candidate;
}

} // namespace SaveFolder
