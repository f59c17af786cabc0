/*
 * Watches a view and the top-level window it sits in through one event filter. It re-attaches when
 * the view is reparented and re-reads visibility on show, hide, window-state and activation events
 * of that window. Each reading is posted through report, which emits only when the value differs
 * from the last one delivered.
 */
#include "WindowVisibilityReader.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

WindowVisibilityReader::WindowVisibilityReader(QWidget *view) : QObject(view), m_view(view)
{
    m_view->installEventFilter(this);
    attachToWindow();
}

bool WindowVisibilityReader::windowIsVisible(const QWidget *window)
{
    if (!window)
        return false;
    return (window->isVisible() && !window->isMinimized()) || window->isActiveWindow();
}

void WindowVisibilityReader::attachToWindow()
{
    QWidget *window = m_view->window();
    // A view that has no window ancestor and is not itself a window has no window to watch, so
    // visibility reads false.
    if (window == m_view && !m_view->isWindow())
        window = nullptr;
    if (window != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window;
        // The view already carries the filter from the constructor, so it is not installed on the
        // view a second time.
        if (m_window && m_window != m_view)
            m_window->installEventFilter(this);
    }
    report(windowIsVisible(m_window));
}

bool WindowVisibilityReader::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        if (watched == m_view)
            attachToWindow();
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (watched == m_window)
            report(windowIsVisible(m_window));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowVisibilityReader::report(bool visible)
{
    // Delivered after the current event; a reader destroyed meanwhile drops the report.
    QTimer::singleShot(0, this, [this, visible] {
        if (visible == m_isVisible)
            return;
        m_isVisible = visible;
        Q_EMIT isVisibleChanged(visible);
    });
}

#include "moc_WindowVisibilityReader.cpp"
