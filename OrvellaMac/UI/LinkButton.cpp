/*
 * Makes a flat push button look like a link by copying its parent's palette, or the application's,
 * with the accent colour as the button text, and applies it again whenever a palette changes.
 */
#include "LinkButton.h"

#include "Palette.h"

#include <QEvent>
#include <QGuiApplication>

LinkButton::LinkButton(const QString &title, QWidget *parent)
    : QPushButton(title, parent)
{
    setFlat(true);
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    applyLinkColour();
}

void LinkButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // Once applied the colours agree, so the palette change this makes itself ends here.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        applyLinkColour();
}

void LinkButton::applyLinkColour()
{
    QPalette base = parentWidget() ? parentWidget()->palette() : QGuiApplication::palette();
    const QColor link = Palette::color(Palette::accentBlue, base);
    if (palette().color(QPalette::ButtonText) == link && palette().color(QPalette::Window) == base.color(QPalette::Window))
        return;
    base.setColor(QPalette::ButtonText, link);
    // Disabled text takes the base's disabled window-text colour, so a disabled link reads greyed
    // instead of in the accent.
    base.setColor(QPalette::Disabled, QPalette::ButtonText, base.color(QPalette::Disabled, QPalette::WindowText));
    setPalette(base);
}

#include "moc_LinkButton.cpp"
