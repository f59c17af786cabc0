/*
 * Filters the watched widget's Show events to learn which top-level window it sits in, then
 * filters that window's activation and deactivation events and re-emits them as signals. The
 * constructor installs the first filter and, for a widget that already shows, picks up its window
 * at once.
 */
#include "WindowActivationWatch.h"

#include <QEvent>
#include <QWidget>

WindowActivationWatch::WindowActivationWatch(QWidget *widget) : QObject(widget), m_widget(widget)
{
    widget->installEventFilter(this);
    if (widget->isVisible())
        watchWindow();
}

bool WindowActivationWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Show)
        watchWindow();
    // The widget may be its own window: both checks apply to the one object then.
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        Q_EMIT windowActivated();
    if (watched == m_window && event->type() == QEvent::WindowDeactivate)
        Q_EMIT windowDeactivated();
    return false;
}

void WindowActivationWatch::watchWindow()
{
    QWidget *window = m_widget->window();
    if (window == m_window)
        return;
    // A widget that is its own window keeps its filter, since the Show check still needs it.
    if (m_window && m_window != m_widget)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window != m_widget)
        window->installEventFilter(this);
    Q_EMIT windowChanged(window);
}

#include "moc_WindowActivationWatch.cpp"
