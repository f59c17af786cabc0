#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

// Moves the pointer over a chart, or out of it, the way the window system reports it.
inline void movePointer(QWidget *widget, QPointF point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

inline void leavePointer(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}
