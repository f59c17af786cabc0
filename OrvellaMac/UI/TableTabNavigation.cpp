/*
 * An application-wide filter is installed once, and it turns off tab navigation on each item view
 * whose Polish event passes through it.
 */
#include "TableTabNavigation.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>

void TableTabNavigation::install()
{
    QCoreApplication *application = QCoreApplication::instance();
    // The filter is a direct child of the application, so finding one means install already ran.
    if (!application || application->findChild<TableTabNavigation *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new TableTabNavigation(application));
}

bool TableTabNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        if (auto *view = qobject_cast<QAbstractItemView *>(watched))
            view->setTabKeyNavigation(false);
    }
    return false;
}

#include "moc_TableTabNavigation.cpp"
