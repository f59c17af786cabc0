#include "Palette.h"

#include <QPalette>

namespace {

QColor fromRgb(quint32 rgb, double opacity)
{
    QColor color(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace

QColor AdaptiveColor::resolved(Appearance appearance) const
{
    if (appearance == Appearance::Dark)
        return fromRgb(darkRgb, darkOpacity);
    return fromRgb(lightRgb, lightOpacity);
}

QColor AdaptiveColor::resolved(const QPalette &palette) const
{
    return resolved(Palette::appearanceOf(palette));
}

Appearance Palette::appearanceOf(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128 ? Appearance::Dark : Appearance::Light;
}

QColor Palette::color(const AdaptiveColor &member, const QPalette &palette)
{
    return member.resolved(palette);
}
