/*
 * Defers work until a window's native surface is first exposed, or until a fallback timer fires,
 * whichever comes first. If the window is already exposed, the work runs at once. Otherwise a
 * helper owned by context watches the widget for its show event and then the QWindow for its
 * expose event. run() removes the filters, takes the work so it runs at most once, and deletes the
 * helper.
 */
#include "FirstFrameWait.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

void FirstFrameWait::start(QWidget *window, QObject *context, std::function<void()> work, int fallbackMs)
{
    Q_ASSERT(window && context);
    QWidget *topLevel = window->window();
    // The top-level window is used because it is the one whose surface gets exposed.
    if (QWindow *surface = topLevel->windowHandle(); surface && surface->isExposed()) {
        work();
        return;
    }
    auto *wait = new FirstFrameWait(topLevel, context, std::move(work));
    // The fallback calls run even if no expose event ever comes. If expose came first, the timer
    // is bound to the helper being deleted, and any second run finds m_work empty.
    QTimer::singleShot(fallbackMs, wait, &FirstFrameWait::run);
}

FirstFrameWait::FirstFrameWait(QWidget *window, QObject *context, std::function<void()> work)
    : QObject(context), m_window(window), m_work(std::move(work))
{
    // Before it is first shown a window has no surface yet: it has one by the time it gets its
    // show event, which comes before the surface is exposed.
    if (QWindow *surface = window->windowHandle())
        watchSurface(surface);
    else
        window->installEventFilter(this);
}

void FirstFrameWait::watchSurface(QWindow *surface)
{
    m_surface = surface;
    surface->installEventFilter(this);
}

bool FirstFrameWait::eventFilter(QObject *watched, QEvent *event)
{
    // The !m_surface check ignores later show events once the surface is already being watched.
    if (watched == m_window && event->type() == QEvent::Show && !m_surface) {
        if (QWindow *surface = m_window->windowHandle()) {
            m_window->removeEventFilter(this);
            watchSurface(surface);
        }
    } else if (watched == m_surface && event->type() == QEvent::Expose && m_surface->isExposed()) {
        m_surface->removeEventFilter(this);
        // A zero timer makes the work run after the expose event has been handled, not inside the
        // filter.
        QTimer::singleShot(0, this, &FirstFrameWait::run);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameWait::run()
{
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_surface)
        m_surface->removeEventFilter(this);
    // std::exchange empties m_work before deleteLater, so a second call to run has nothing to do.
    auto work = std::exchange(m_work, nullptr);
    deleteLater();
    if (work)
        work();
}

#include "moc_FirstFrameWait.cpp"
