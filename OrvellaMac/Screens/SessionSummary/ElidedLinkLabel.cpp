/*
 * A middle-elided label in the link colour that emits activated on a left click released inside
 * it, or on Return, Enter or Space.
 */
#include "ElidedLinkLabel.h"

#include "SessionSummaryContext.h"

#include <QKeyEvent>
#include <QMouseEvent>

ElidedLinkLabel::ElidedLinkLabel(QString text, QWidget *parent)
    : ElidedLabel(std::move(text), Qt::ElideMiddle, parent)
{
    setCursor(Qt::PointingHandCursor);
    // Focus comes from Tab only, so a click does not take focus.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, SummaryLabels::linkColor());
    setPalette(linkPalette);
}

QSize ElidedLinkLabel::sizeHint() const
{
    // Asks for the width of the whole unelided text plus two pixels, so a layout gives the full
    // link room before it has to elide.
    return {fontMetrics().horizontalAdvance(fullText()) + 2, ElidedLabel::sizeHint().height()};
}

void ElidedLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    ElidedLabel::mouseReleaseEvent(event);
    // A press dragged off the label and released outside it does not activate.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT activated();
}

void ElidedLinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Q_EMIT activated();
        return;
    }
    ElidedLabel::keyPressEvent(event);
}

#include "moc_ElidedLinkLabel.cpp"
