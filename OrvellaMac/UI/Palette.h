#pragma once

#include <QColor>

class QPalette;

// The appearance a colour is resolved for. Unknown (no best match) resolves like Light.
enum class Appearance { Dark, Light, Unknown };

// A colour with one sRGB value and opacity for the dark appearance and one for the light
// appearance; resolved each time it is drawn.
struct AdaptiveColor
{
    quint32 darkRgb = 0;
    double darkOpacity = 1;
    quint32 lightRgb = 0;
    double lightOpacity = 1;

    QColor resolved(Appearance appearance) const;
    // Resolved for the appearance of a widget's palette.
    QColor resolved(const QPalette &palette) const;

    bool operator==(const AdaptiveColor &) const = default;
};

// The application's named colours of surfaces, borders, muted text, chart series and states.
// Every view names a member for its role instead of spelling out colours.
namespace Palette {

// Dark when the palette's window colour is dark: Qt 6.4 has no colour-scheme query.
Appearance appearanceOf(const QPalette &palette);

inline constexpr AdaptiveColor windowBackground{0x0B0E14, 1, 0xEEF0F4, 1};
inline constexpr AdaptiveColor cardBackground{0x121722, 1, 0xFFFFFF, 1};
inline constexpr AdaptiveColor subtleBackground{0x182030, 1, 0xF5F6F9, 1};
inline constexpr AdaptiveColor wellBackground{0x0D1119, 1, 0xF2F4F7, 1};
inline constexpr AdaptiveColor cardBorder{0xFFFFFF, 0.07, 0x0F172A, 0.08};
inline constexpr AdaptiveColor controlBorder{0xFFFFFF, 0.12, 0x0F172A, 0.14};
inline constexpr AdaptiveColor trackFill{0xFFFFFF, 0.08, 0x0F172A, 0.08};
// The selected segment of a segmented control, raised off the track.
inline constexpr AdaptiveColor selectedSegment{0x3A4356, 1, 0xFFFFFF, 1};
inline constexpr AdaptiveColor mutedText{0x7B8494, 1, 0x6B7280, 1};
inline constexpr AdaptiveColor accentAmber{0xFBBF24, 1, 0xB45309, 1};
inline constexpr AdaptiveColor accentBlue{0x60A5FA, 1, 0x1D4ED8, 1};
inline constexpr AdaptiveColor accentEmerald{0x34D399, 1, 0x047857, 1};
inline constexpr AdaptiveColor accentIndigo{0xA5B4FC, 1, 0x4F46E5, 1};
inline constexpr AdaptiveColor success{0x4ADE80, 1, 0x15803D, 1};
inline constexpr AdaptiveColor warning{0xFBBF24, 1, 0xB45309, 1};
inline constexpr AdaptiveColor danger{0xF87171, 1, 0xDC2626, 1};
// The timeline's api category.
inline constexpr AdaptiveColor violet{0xC4B5FD, 1, 0x6D28D9, 1};

// Gives every colour group whose placeholder text would barely show on its base colour (some
// platform themes leave the role at its light default under a dark scheme) the group's text
// colour at half opacity. Returns whether anything changed.
bool repairPlaceholderText(QPalette &palette);

// Keeps the application palette's placeholder text readable now and after every change of the
// palette, e.g. a switch between light and dark while the application runs.
void keepPlaceholderTextReadable();

// The palette member resolved for a widget's palette.
QColor color(const AdaptiveColor &member, const QPalette &palette);

} // namespace Palette
