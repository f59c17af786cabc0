#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the tray panel opens: beside the tray icon and wholly inside the available area of the
// screen that holds it. Pure, so that every edge can be tested without a tray.
namespace TrayPanelPlacement {

// The panel's top-left corner for a panel of `panel` size next to `anchor` (the icon's rectangle,
// or a 1×1 rectangle at the cursor when the tray reports none), inside `available`. A panel on
// a bottom bar opens above the icon, one on a side bar beside it, otherwise below it; a panel
// larger than the area keeps its top-left corner inside it.
QPoint position(QSize panel, QRect anchor, QRect available);

} // namespace TrayPanelPlacement
