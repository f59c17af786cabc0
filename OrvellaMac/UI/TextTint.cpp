#include "TextTint.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

TextTint::TextTint(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    setObjectName(QStringLiteral("textTint"));
    widget->installEventFilter(this);
}

void TextTint::apply(QWidget *widget, const std::optional<DualColor> &tint)
{
    auto *own = widget->findChild<TextTint *>(QString(), Qt::FindDirectChildrenOnly);
    if (!tint) {
        if (!own || !own->m_tint)
            return;
        // The tint was the only colour set: the widget inherits its palette again. The tint goes
        // first, so the palette change that follows does not bring it back.
        own->m_tint.reset();
        if (widget->testAttribute(Qt::WA_SetPalette))
            widget->setPalette(QPalette());
        return;
    }
    if (!own)
        own = new TextTint(widget);
    own->m_tint = tint;
    own->refresh();
}

std::optional<DualColor> TextTint::of(const QWidget *widget)
{
    const auto *own = widget->findChild<TextTint *>(QString(), Qt::FindDirectChildrenOnly);
    return own ? own->m_tint : std::nullopt;
}

bool TextTint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::PaletteChange)
        refresh();
    return QObject::eventFilter(watched, event);
}

void TextTint::refresh()
{
    // An unchanged colour ends the change-event loop that setPalette starts.
    QPalette own = m_widget->palette();
    const QColor text = m_tint ? m_tint->resolved(own) : QColor();
    if (!text.isValid() || own.color(QPalette::WindowText) == text)
        return;
    own.setColor(QPalette::WindowText, text);
    m_widget->setPalette(own);
}

#include "moc_TextTint.cpp"
