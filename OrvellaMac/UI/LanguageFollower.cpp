/*
 * Turns the parent widget's language changes into one retranslation call queued on the event loop.
 */
#include "LanguageFollower.h"

#include <QEvent>
#include <QWidget>

LanguageFollower::LanguageFollower(QWidget *widget, std::function<void()> retranslate)
    : QObject(widget), m_retranslate(std::move(retranslate))
{
    widget->installEventFilter(this);
}

bool LanguageFollower::eventFilter(QObject *watched, QEvent *event)
{
    // While a call is queued, further LanguageChange events add none; the flag clears just before
    // the call runs.
    if (watched == parent() && event->type() == QEvent::LanguageChange && !m_queued) {
        m_queued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_queued = false;
            m_retranslate();
        }, Qt::QueuedConnection);
    }
    return false;
}
