#pragma once

#include "Stores/Timeline/TimelineCells.h"
#include "Stores/Timeline/TimelineTint.h"
#include "UI/Palette.h"

#include <QColor>
#include <QPalette>

// A cell tone resolved for a palette's appearance; a selected row's tinted content takes the
// highlighted-text colour instead, so it stays legible on the selection.
QColor timelineToneColor(TimelineCells::Tone tone, const QPalette &palette);
// The tint of a category: the chips and the event cell share it.
QColor timelineCategoryColor(TimelineCategory category, const QPalette &palette);
// The named system colour of an event kind, with the platform's dark and light value.
AdaptiveColor timelineTint(TimelineTint tint);
