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

AdaptiveColor Palette::timelineTint(TimelineTint tint)
{
    switch (tint) {
    case TimelineTint::Blue:
        return {0x0A84FF, 1, 0x007AFF, 1};
    case TimelineTint::Green:
        return {0x30D158, 1, 0x34C759, 1};
    case TimelineTint::Purple:
        return {0xBF5AF2, 1, 0xAF52DE, 1};
    case TimelineTint::Red:
        return {0xFF453A, 1, 0xFF3B30, 1};
    case TimelineTint::Orange:
        return {0xFF9F0A, 1, 0xFF9500, 1};
    case TimelineTint::Pink:
        return {0xFF375F, 1, 0xFF2D55, 1};
    case TimelineTint::Teal:
        return {0x40C8E0, 1, 0x30B0C7, 1};
    case TimelineTint::Indigo:
        return {0x5E5CE6, 1, 0x5856D6, 1};
    case TimelineTint::Cyan:
        return {0x64D2FF, 1, 0x32ADE6, 1};
    case TimelineTint::Gray:
        return {0x98989D, 1, 0x8E8E93, 1};
    case TimelineTint::Mint:
        return {0x63E6E2, 1, 0x00C7BE, 1};
    }
    return {0x98989D, 1, 0x8E8E93, 1};
}
