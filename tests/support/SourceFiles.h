#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QRegularExpression;

// The C++ sources of one folder of the tree, read for the checks over the sources themselves
// (tests/SourceRules).
namespace SourceFiles {

struct File
{
    QString path;
    QString text;
};

// Every .cpp and .h file below `folder`, but those whose path ends with `except` (a check's own
// file, which names its pattern in its table). Empty when the folder holds none or one is
// unreadable: a check fails on an empty list.
QList<File> read(const QString &folder, const QString &except);
// Each line of `files` that `pattern` matches, as "path:line: text".
QStringList linesMatching(const QList<File> &files, const QRegularExpression &pattern);

} // namespace SourceFiles
