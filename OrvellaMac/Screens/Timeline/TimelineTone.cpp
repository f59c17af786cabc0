/*
 * Maps the timeline's cell tones, event categories and event-kind tints to colours. A tone is
 * resolved for the given palette through a shared palette role, a category borrows the colour of
 * its tone, and a tint is a fixed pair of values at full opacity that does not depend on any
 * palette.
 */
#include "TimelineTone.h"

#include "UI/Palette.h"
#include "UI/VisualColors.h"

QColor timelineToneColor(TimelineCells::Tone tone, const QPalette &palette)
{
    using TimelineCells::Tone;
    // Secondary comes from the shared visual colour set rather than a palette role; every other
    // tone maps to a palette role resolved for this palette.
    switch (tone) {
    case Tone::Secondary: return VisualColors::secondary().resolved(palette);
    case Tone::Muted: return Palette::color(Palette::mutedText, palette);
    case Tone::Info: return Palette::color(Palette::accentBlue, palette);
    case Tone::Success: return Palette::color(Palette::success, palette);
    case Tone::Failure: return Palette::color(Palette::danger, palette);
    case Tone::Warning: return Palette::color(Palette::warning, palette);
    case Tone::Violet: return Palette::color(Palette::violet, palette);
    }
    // Reached only by a value outside the enum's cases; such a tone draws in the palette's plain
    // text colour.
    return palette.color(QPalette::Text);
}

QColor timelineCategoryColor(TimelineCategory category, const QPalette &palette)
{
    return timelineToneColor(TimelineCells::categoryTone(category), palette);
}

AdaptiveColor timelineTint(TimelineTint tint)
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
    // An out-of-range tint gets the same values as the Gray case.
    return {0x98989D, 1, 0x8E8E93, 1};
}
