#pragma once

#include "UI/Palette.h"

#include <QColor>
#include <QPalette>

// A colour with a value for the dark and one for the light appearance, as the visual kit's
// charts and badges hold it: any colour (also a fixed one) whose opacity can be scaled. Pure
// code keeps the pair and resolves it at drawing time for the palette's appearance.
struct DualColor
{
    QColor dark;
    QColor light;

    QColor resolved(bool isDark) const { return isDark ? dark : light; }
    QColor resolved(const QPalette &palette) const { return resolved(isDarkPalette(palette)); }
    static bool isDarkPalette(const QPalette &palette) { return Palette::appearanceOf(palette) == Appearance::Dark; }

    static DualColor from(const AdaptiveColor &color)
    {
        return {color.resolved(Appearance::Dark), color.resolved(Appearance::Light)};
    }
    // Same colour in both appearances.
    static DualColor fixed(const QColor &color) { return {color, color}; }
    // From 0xRRGGBB values and opacities.
    static DualColor rgb(unsigned darkRgb, double darkAlpha, unsigned lightRgb, double lightAlpha)
    {
        QColor darkColor(QRgb(0xFF000000u | darkRgb));
        darkColor.setAlphaF(float(darkAlpha));
        QColor lightColor(QRgb(0xFF000000u | lightRgb));
        lightColor.setAlphaF(float(lightAlpha));
        return {darkColor, lightColor};
    }
    DualColor withOpacity(double opacity) const
    {
        QColor d = dark;
        QColor l = light;
        d.setAlphaF(float(d.alphaF() * opacity));
        l.setAlphaF(float(l.alphaF() * opacity));
        return {d, l};
    }

    bool operator==(const DualColor &) const = default;
};

namespace VisualColors {

inline DualColor elevatedBackground() { return DualColor::from(Palette::subtleBackground); }
inline DualColor codeBackground() { return DualColor::from(Palette::wellBackground); }
inline DualColor hairline() { return DualColor::from(Palette::cardBorder); }
inline DualColor strongHairline() { return DualColor::from(Palette::controlBorder); }
inline DualColor track() { return DualColor::from(Palette::trackFill); }
inline DualColor muted() { return DualColor::from(Palette::mutedText); }
inline DualColor amber() { return DualColor::from(Palette::accentAmber); }
inline DualColor emerald() { return DualColor::from(Palette::accentEmerald); }
inline DualColor success() { return DualColor::from(Palette::success); }
inline DualColor warning() { return DualColor::from(Palette::warning); }
inline DualColor danger() { return DualColor::from(Palette::danger); }
// The secondary text colour of the appearance, used for neutral badges, operators and comments.
inline DualColor secondary() { return DualColor::rgb(0xFFFFFF, 0.55, 0x3C3C43, 0.6); }
// The accent colour of the application.
inline DualColor accent() { return DualColor::rgb(0x0A84FF, 1, 0x007AFF, 1); }

} // namespace VisualColors
