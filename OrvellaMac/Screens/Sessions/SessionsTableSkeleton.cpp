/*
 * Passes TableSkeleton a sample title and sample trailing texts to shape its placeholder rows, and
 * gives the widget its object name.
 */
#include "SessionsTableSkeleton.h"

SessionsTableSkeleton::SessionsTableSkeleton(QWidget *parent)
    : TableSkeleton({QString(), {tr("A coding agent session title")}, 0,
                     {QStringLiteral("Oct 11, 14:02"), QStringLiteral("12m"), QStringLiteral("1.2M"), QStringLiteral("$1.20")}},
                    parent)
{
    setObjectName(QStringLiteral("sessionsTableSkeleton"));
}

#include "moc_SessionsTableSkeleton.cpp"
