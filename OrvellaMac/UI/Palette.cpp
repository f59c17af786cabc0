/*
 * Resolves the app's two-appearance colours and keeps the application palette's placeholder text
 * readable. An AdaptiveColor picks its dark or light value by the appearance read from a palette's
 * window colour, and builds a QColor from an 0xRRGGBB value and an opacity. The placeholder repair
 * measures each colour group's placeholder against its base, blending any translucency first.
 * Where that contrast is too low, it swaps in the group's text colour at half opacity. A single
 * event filter on the application reruns the repair after every palette change.
 */
#include "Palette.h"

#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace {

// Relative luminance of an opaque colour, 0 (black) to 1 (white).
double luminance(const QColor &color)
{
    // Undoes the sRGB gamma curve so the three channels can be weighted in linear light.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The colour seen when a translucent colour is drawn over an opaque background.
QColor over(const QColor &color, const QColor &background)
{
    // The result is opaque: only the blended channels are kept. For example, red 1.0 at alpha 0.5
    // over a red of 0 gives 0.5.
    const double alpha = color.alphaF();
    return QColor::fromRgbF(float(color.redF() * alpha + background.redF() * (1 - alpha)),
                            float(color.greenF() * alpha + background.greenF() * (1 - alpha)),
                            float(color.blueF() * alpha + background.blueF() * (1 - alpha)));
}

// WCAG contrast ratio of two opaque colours.
double contrast(const QColor &first, const QColor &second)
{
    // The 0.05 offset keeps the ratio finite for black. White against black gives 1.05 / 0.05 =
    // 21, and equal colours give 1.
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

class PlaceholderTextKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning false lets the palette change reach every other receiver as usual.
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            repair();
        return false;
    }

public:
    static void repair()
    {
        QPalette palette = QApplication::palette();
        if (Palette::repairPlaceholderText(palette))
            QApplication::setPalette(palette);
    }
};

// Bits above the low 24 are ignored. For example, 0x112233 gives red 17, green 34 and blue 51.
QColor fromRgb(quint32 rgb, double opacity)
{
    QColor color(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace

QColor AdaptiveColor::resolved(Appearance appearance) const
{
    // Unknown takes the light value, like Light.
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
    // Lightness runs from 0 to 255, so a window colour below the midpoint counts as dark.
    return palette.color(QPalette::Window).lightness() < 128 ? Appearance::Dark : Appearance::Light;
}

bool Palette::repairPlaceholderText(QPalette &palette)
{
    // Half the text colour over the base shows at about 2.4:1 on the usual light and dark bases;
    // below 1.6:1 a placeholder, a caption or a muted label is as good as gone.
    constexpr double minimumContrast = 1.6;
    bool changed = false;
    // Each group is checked on its own, since a theme may leave only some groups unreadable.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor base = palette.color(group, QPalette::Base);
        const QColor placeholder = palette.color(group, QPalette::PlaceholderText);
        if (contrast(over(placeholder, base), base) >= minimumContrast)
            continue;
        QColor readable = palette.color(group, QPalette::Text);
        readable.setAlphaF(0.5f);
        // This stops the repair from looping. After setPalette the filter calls repair() again,
        // and a group already holding the half-opacity text colour reports no change even if it is
        // still faint.
        if (readable == placeholder)
            continue;
        palette.setColor(group, QPalette::PlaceholderText, readable);
        changed = true;
    }
    return changed;
}

void Palette::keepPlaceholderTextReadable()
{
    // The keeper is created and installed only once and is owned by qApp. Later calls only run the
    // repair again.
    static PlaceholderTextKeeper *keeper = nullptr;
    if (!keeper) {
        keeper = new PlaceholderTextKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
    PlaceholderTextKeeper::repair();
}

QColor Palette::color(const AdaptiveColor &member, const QPalette &palette)
{
    return member.resolved(palette);
}
