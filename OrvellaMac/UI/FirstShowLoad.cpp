/*
 * Defers a screen's load until the screen shows: the filter sits on its parent screen and starts
 * the load detached on each Show, or with Shows::First only once, after which the filter and
 * closure are dropped.
 */
#include "FirstShowLoad.h"

#include "DetachedTask.h"

#include <QEvent>
#include <QWidget>

#include <utility>

FirstShowLoad::FirstShowLoad(QWidget *screen, Load load, Shows shows)
    : QObject(screen), m_load(std::move(load)), m_shows(shows)
{
    screen->installEventFilter(this);
}

FirstShowLoad::FirstShowLoad(QWidget *screen, LoadableResourceBase *resource)
    : FirstShowLoad(screen, loadIfNeededAction(*resource))
{
}

bool FirstShowLoad::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parent() || event->type() != QEvent::Show || !m_load)
        return false;
    if (m_shows == Shows::Every) {
        startDetached(m_load);
        return false;
    }
    watched->removeEventFilter(this);
    // The filter is removed first and std::exchange leaves m_load empty, so a later Show finds
    // nothing to run.
    startDetached(std::exchange(m_load, {}));
    return false;
}
