#include "DestructiveButton.h"

#include "Palette.h"

#include <QEvent>

namespace {

QColor blended(const QColor &under, const QColor &over, double amount)
{
    return QColor::fromRgbF(float(under.redF() + (over.redF() - under.redF()) * amount),
                            float(under.greenF() + (over.greenF() - under.greenF()) * amount),
                            float(under.blueF() + (over.blueF() - under.blueF()) * amount));
}

} // namespace

DestructiveButton::DestructiveButton(const QString &title, QWidget *parent)
    : DestructiveButton(title, Emphasis::plain, parent)
{
}

DestructiveButton::DestructiveButton(const QString &title, Emphasis emphasis, QWidget *parent)
    : QPushButton(title, parent), m_emphasis(emphasis)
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
    // The wash is mixed into the window's colour: an opaque face reads the same in every style.
    const QColor face = m_emphasis == Emphasis::soft ? blended(colors.color(QPalette::Window), danger, 0.14)
                                                     : colors.color(QPalette::Active, QPalette::Button);
    if (colors.color(QPalette::Active, QPalette::ButtonText) == danger
        && colors.color(QPalette::Disabled, QPalette::ButtonText) == disabled
        && colors.color(QPalette::Active, QPalette::Button) == face)
        return;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::ButtonText, danger);
        colors.setColor(group, QPalette::Button, face);
    }
    colors.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    setPalette(colors);
}

#include "moc_DestructiveButton.cpp"
