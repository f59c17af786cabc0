/*
 * Loads every .cpp and .h file below a folder and reports the lines a pattern matches as path,
 * one-based line number and trimmed text; linesMatching only searches what read returned.
 */
#include "SourceFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace SourceFiles {

QList<File> read(const QString &folder, const QString &except)
{
    QList<File> files;
    QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(except))
            continue;
        QFile file(path);
        // One unreadable file empties the whole result, so a check fails instead of passing on
        // partial sources.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        files.append({path, QString::fromUtf8(file.readAll())});
    }
    return files;
}

QStringList linesMatching(const QList<File> &files, const QRegularExpression &pattern)
{
    QStringList found;
    for (const File &file : files) {
        // Text mode already turned CRLF endings into '\n', so this split leaves no stray '\r'.
        const QStringList lines = file.text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (pattern.match(lines.at(i)).hasMatch())
                found.append(QStringLiteral("%1:%2: %3").arg(file.path).arg(i + 1).arg(lines.at(i).trimmed()));
        }
    }
    return found;
}

} // namespace SourceFiles
