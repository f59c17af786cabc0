/*
 * An event filter on the view catches the Copy key sequence before the view handles it and puts
 * the screen's text on the clipboard.
 */
#include "CopyShortcut.h"

#include "CopyButton.h"

#include <QKeyEvent>
#include <QWidget>

CopyShortcut::CopyShortcut(QWidget *view, Text text) : QObject(view), m_text(std::move(text))
{
    view->installEventFilter(this);
}

bool CopyShortcut::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parent() || event->type() != QEvent::KeyPress
        || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
        return false;
    const QString text = m_text();
    if (!text.isEmpty())
        copyStringToPasteboard(text);
    // Returning true even for empty text consumes the key press, so the view never copies by
    // itself.
    return true;
}
