#include "DestructiveButton.h"

#include "Palette.h"

#include <QEvent>

DestructiveButton::DestructiveButton(const QString &title, QWidget *parent) : QPushButton(title, parent)
{
    tint();
}

void DestructiveButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        tint();
}

void DestructiveButton::tint()
{
    QPalette colors = palette();
    const QColor danger = Palette::color(Palette::danger, colors);
    // The disabled title keeps a hint of red over the platform's disabled text, at the
    // opacity disabled titles have, so it reads as unavailable in both appearances.
    QColor disabled = danger;
    disabled.setAlphaF(0.35f);
    if (colors.color(QPalette::Active, QPalette::ButtonText) == danger
        && colors.color(QPalette::Disabled, QPalette::ButtonText) == disabled)
        return;
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        colors.setColor(group, QPalette::ButtonText, danger);
    colors.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    setPalette(colors);
}

#include "moc_DestructiveButton.cpp"
