#include "ChevronLinkButton.h"

#include "SymbolIcon.h"

#include <QGuiApplication>
#include <QEvent>

ChevronLinkButton::ChevronLinkButton(const QString &title, QWidget *parent)
    : QPushButton(title, parent)
{
    // The chevron follows the title: the icon side of a right-to-left button.
    setLayoutDirection(Qt::RightToLeft);
    setIconSize(QSize(11, 11));
    setObjectName(QStringLiteral("chevronLinkButton"));
    setAccessibleName(title);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setForegroundRole(QPalette::Link);
    applyLinkColour(palette());
}

void ChevronLinkButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // The appearance changed (the application's palette or the one the button inherits): the
    // link colour of that palette replaces the old one. Once applied, the colours agree, so the
    // change this makes itself ends here.
    if (event->type() != QEvent::PaletteChange && event->type() != QEvent::ApplicationPaletteChange)
        return;
    const QPalette base = parentWidget() ? parentWidget()->palette() : QGuiApplication::palette();
    if (palette().color(QPalette::ButtonText) != base.color(QPalette::Link))
        applyLinkColour(base);
}

void ChevronLinkButton::applyLinkColour(QPalette linkPalette)
{
    linkPalette.setColor(QPalette::ButtonText, linkPalette.color(QPalette::Link));
    setPalette(linkPalette);
    setIcon(SymbolIcon::icon(QStringLiteral("chevron.forward"), linkPalette.color(QPalette::Link)));
}

#include "moc_ChevronLinkButton.cpp"
