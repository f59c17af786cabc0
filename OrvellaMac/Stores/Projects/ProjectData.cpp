/*
 * Gives both project types one display name: the last component of the working directory, or a
 * translated "Unknown" when the path is empty.
 */
#include "ProjectData.h"

#include "Stores/Sessions/SessionTitles.h"

#include <QCoreApplication>

namespace {

QString folderName(const QString &pwd)
{
    if (pwd.isEmpty())
        return QCoreApplication::translate("ProjectData", "Unknown");
    return SessionTitles::lastPathComponent(pwd);
}

} // namespace

QString ProjectEdgeData::name() const
{
    return folderName(pwd);
}

QString ProjectDetailData::name() const
{
    return folderName(pwd);
}
