#include "TimelineTone.h"

#include "UI/Palette.h"
#include "UI/VisualColors.h"

QColor timelineToneColor(TimelineCells::Tone tone, const QPalette &palette)
{
    using TimelineCells::Tone;
    switch (tone) {
    case Tone::Secondary: return VisualColors::secondary().resolved(palette);
    case Tone::Muted: return Palette::color(Palette::mutedText, palette);
    case Tone::Info: return Palette::color(Palette::accentBlue, palette);
    case Tone::Success: return Palette::color(Palette::success, palette);
    case Tone::Failure: return Palette::color(Palette::danger, palette);
    case Tone::Warning: return Palette::color(Palette::warning, palette);
    case Tone::Violet: return Palette::color(Palette::violet, palette);
    }
    return palette.color(QPalette::Text);
}

QColor timelineCategoryColor(TimelineCategory category, const QPalette &palette)
{
    return timelineToneColor(TimelineCells::categoryTone(category), palette);
}
