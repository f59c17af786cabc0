#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where a window opens the first time it is shown: at its size, bounded by the available area
// of the screen it opens on (its frame included), centred on the window it was opened from or
// else on that screen, and wholly inside the available area. Left to itself the window manager
// may put a tall window partly below the screen's edge.
namespace WindowPlacement {

// The client area of a window of `size` with a frame of `frame` around it, centred on `over`
// (the parent's frame; empty for none) within `available`.
QRect placed(QSize size, QMargins frame, QRect over, QRect available);
// Sizes and moves `window`, which has not been shown yet, over `over` (null, or a window not
// shown, for the screen).
void placeNew(QWidget *window, const QWidget *over);

} // namespace WindowPlacement
