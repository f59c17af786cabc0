#include "SourceFiles.h"

#include <QDirIterator>
#include <QFile>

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
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        files.append({path, QString::fromUtf8(file.readAll())});
    }
    return files;
}

} // namespace SourceFiles
