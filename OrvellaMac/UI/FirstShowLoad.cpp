#include "FirstShowLoad.h"

#include "DetachedTask.h"

#include <QEvent>
#include <QWidget>

#include <utility>

FirstShowLoad::FirstShowLoad(QWidget *screen, Load load) : QObject(screen), m_load(std::move(load))
{
    screen->installEventFilter(this);
}

FirstShowLoad::FirstShowLoad(QWidget *screen, LoadableResourceBase *resource)
    : FirstShowLoad(screen, loadIfNeededAction(*resource))
{
}

bool FirstShowLoad::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Show && m_load) {
        watched->removeEventFilter(this);
        startDetached(std::exchange(m_load, {}));
    }
    return false;
}
