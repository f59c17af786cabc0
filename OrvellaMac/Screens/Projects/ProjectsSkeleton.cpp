/*
 * Gives TableSkeleton one sample project row (folder icon, name over path, a count and a time)
 * plus the value 160, and names the widget.
 */
#include "ProjectsSkeleton.h"

ProjectsSkeleton::ProjectsSkeleton(QWidget *parent)
    : TableSkeleton({QStringLiteral("folder.fill"), {tr("project-name"), QStringLiteral("~/code/project-name")}, 160,
                     {QStringLiteral("42"), QStringLiteral("Oct 11, 14:02")}},
                    parent)
{
    setObjectName(QStringLiteral("projectsSkeleton"));
}

#include "moc_ProjectsSkeleton.cpp"
