/*
 * Routes key presses on a table to its inspector split view through an event filter installed on
 * the view, which is also the filter's parent. handleKey consumes Space, Escape, Return and Enter
 * as configured and lets every other key through to the table.
 */
#include "InspectorKeys.h"

#include "InspectorSplitView.h"

#include <QAbstractItemView>
#include <QKeyEvent>

InspectorKeys::InspectorKeys(QAbstractItemView *view, InspectorSplitView *split) : QObject(view), m_split(split)
{
    // As the view's child, the filter is destroyed together with the view.
    view->installEventFilter(this);
}

void InspectorKeys::closeOnEscape(ClearStep clearFirst)
{
    m_takesEscape = true;
    m_clearFirst = std::move(clearFirst);
}

void InspectorKeys::setPrimaryAction(PrimaryAction action)
{
    m_primaryAction = std::move(action);
}

bool InspectorKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the view itself are handled.
    if (watched != parent() || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    return handleKey(key->key(), key->modifiers());
}

bool InspectorKeys::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Space:
        if (modifiers != Qt::NoModifier)
            return false;
        m_split->toggleInspector();
        return true;
    case Qt::Key_Escape:
        if (!m_takesEscape)
            return false;
        // When the clear step reports that it cleared something, the column stays open, yet Escape
        // is still consumed.
        if (!m_clearFirst || !m_clearFirst())
            m_split->setInspectorPresented(false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_primaryAction)
            return false;
        // The modifiers are passed on so the screen can tell a modified Return from a plain one.
        m_primaryAction(modifiers);
        return true;
    default:
        return false;
    }
}
