#pragma once

#include <QStandardPaths>
#include <QString>

// Where files the user saves go when they have not chosen a folder: the desktop's folder for
// the kind of file when it exists, else the home folder. A save dialog given a folder that does
// not exist starts in the process's working folder instead, which is never meant.
namespace SaveFolder {

QString initial(QStandardPaths::StandardLocation location);
// `preferred` when it is an existing folder, else the home folder.
QString existingOrHome(const QString &preferred);
// A path in `folder` for `fileName` that names no existing file: the name itself, else
// "name (1).ext", "name (2).ext" and so on.
QString freePath(const QString &folder, const QString &fileName);

} // namespace SaveFolder
