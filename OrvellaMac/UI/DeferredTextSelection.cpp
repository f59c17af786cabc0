#include "DeferredTextSelection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace {

bool wantsSelection(QEvent::Type type)
{
    switch (type) {
    case QEvent::Enter:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}

} // namespace

DeferredTextSelection::DeferredTextSelection(Qt::TextInteractionFlags flags, QObject *parent)
    : QObject(parent)
    , m_flags(flags)
{
}

void DeferredTextSelection::apply(QLabel *label, Qt::TextInteractionFlags flags)
{
    if (!paintsAlike(label) || QCoreApplication::instance() == nullptr) {
        label->setTextInteractionFlags(flags);
        return;
    }
    // The flags replace the label's own, as setting them at once would; any given after this
    // are kept when the selection comes. The focus the keyboard's selection brings waits too: a
    // label that takes the focus makes its document when it is polished. The pointer reaches
    // the label before it clicks, so a click still focuses it.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->installEventFilter(shared(flags));
}

DeferredTextSelection *DeferredTextSelection::shared(Qt::TextInteractionFlags flags)
{
    static QPointer<DeferredTextSelection> byMouse;
    static QPointer<DeferredTextSelection> byMouseAndKeyboard;
    QPointer<DeferredTextSelection> &filter = (flags & Qt::TextSelectableByKeyboard) ? byMouseAndKeyboard : byMouse;
    if (!filter)
        filter = new DeferredTextSelection(flags, QCoreApplication::instance());
    return filter;
}

// Its plain painting and its document's put the text in the same pixels: both start a
// top-aligned text at the top, where a centred one is rounded differently; and a wrapping label
// takes a different preferred width from its document, which matters unless its width is the
// layout's alone.
bool DeferredTextSelection::paintsAlike(const QLabel *label)
{
    if (!(label->alignment() & Qt::AlignTop))
        return false;
    return !label->wordWrap() || label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored;
}

bool DeferredTextSelection::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label)
        return false;
    // Polished before its first layout, and resized or restyled later: a label changed since to
    // one that would paint differently turns selectable before it is laid out or painted.
    const QEvent::Type type = event->type();
    const bool changed = type == QEvent::Polish || type == QEvent::Resize || type == QEvent::FontChange
        || type == QEvent::StyleChange;
    if (wantsSelection(type) || (changed && !paintsAlike(label)))
        activate(label);
    return false;
}

void DeferredTextSelection::activate(QLabel *label)
{
    label->removeEventFilter(this);
    label->setTextInteractionFlags(label->textInteractionFlags() | m_flags);
}
