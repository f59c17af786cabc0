#include "TrayPanelPlacement.h"

#include <algorithm>

namespace {

// `start` moved so that [start, start + length) lies in [low, high]; the low end wins when it
// cannot.
int clampedStart(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
}

} // namespace

namespace TrayPanelPlacement {

QPoint position(QSize panel, QRect anchor, QRect available)
{
    const bool onLeftBar = anchor.right() < available.left();
    const bool onRightBar = anchor.left() > available.right();
    int x = anchor.left();
    int y = anchor.bottom() + 1;
    if (onLeftBar || onRightBar) {
        x = onLeftBar ? anchor.right() + 1 : anchor.left() - panel.width();
        y = anchor.top();
    } else {
        // An icon on a bottom bar has no room below it at all, so it takes this branch too.
        const bool fitsBelow = anchor.bottom() + panel.height() <= available.bottom();
        const bool moreRoomAbove = anchor.top() - available.top() > available.bottom() - anchor.bottom();
        if (!fitsBelow && moreRoomAbove)
            y = anchor.top() - panel.height();
    }
    return {clampedStart(x, panel.width(), available.left(), available.right()),
            clampedStart(y, panel.height(), available.top(), available.bottom())};
}

} // namespace TrayPanelPlacement
