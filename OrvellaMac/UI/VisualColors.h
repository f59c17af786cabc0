#pragma once

#include <QColor>
#include <QPalette>

// A colour with a value for the dark and one for the light appearance, and the few shared
// colours the visual kit draws with. The appearance is dark when the palette's window colour
// is dark; pure code keeps the pair and resolves it at drawing time.
struct DualColor
{
    QColor dark;
    QColor light;

    QColor resolved(bool isDark) const { return isDark ? dark : light; }
    QColor resolved(const QPalette &palette) const { return resolved(isDarkPalette(palette)); }
    static bool isDarkPalette(const QPalette &palette) { return palette.color(QPalette::Window).lightness() < 128; }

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

inline DualColor elevatedBackground() { return DualColor::rgb(0x182030, 1, 0xF5F6F9, 1); }
inline DualColor codeBackground() { return DualColor::rgb(0x0D1119, 1, 0xF2F4F7, 1); }
inline DualColor hairline() { return DualColor::rgb(0xFFFFFF, 0.07, 0x0F172A, 0.08); }
inline DualColor strongHairline() { return DualColor::rgb(0xFFFFFF, 0.12, 0x0F172A, 0.14); }
inline DualColor track() { return DualColor::rgb(0xFFFFFF, 0.08, 0x0F172A, 0.08); }
inline DualColor muted() { return DualColor::rgb(0x7B8494, 1, 0x6B7280, 1); }
inline DualColor amber() { return DualColor::rgb(0xFBBF24, 1, 0xB45309, 1); }
inline DualColor emerald() { return DualColor::rgb(0x34D399, 1, 0x047857, 1); }
inline DualColor success() { return DualColor::rgb(0x4ADE80, 1, 0x15803D, 1); }
inline DualColor warning() { return DualColor::rgb(0xFBBF24, 1, 0xB45309, 1); }
inline DualColor danger() { return DualColor::rgb(0xF87171, 1, 0xDC2626, 1); }
// The secondary text colour of the appearance, used for neutral badges, operators and comments.
inline DualColor secondary() { return DualColor::rgb(0xFFFFFF, 0.55, 0x3C3C43, 0.6); }
// The accent colour of the application.
inline DualColor accent() { return DualColor::rgb(0x0A84FF, 1, 0x007AFF, 1); }

} // namespace VisualColors
