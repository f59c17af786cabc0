#pragma once

#include "Stores/Notifications/NotificationItem.h"
#include "UI/VisualColors.h"

#include <QString>

struct SymbolTileSpec;

// How a notification's kind and action are presented everywhere in the inbox: the kind's
// title, symbol and tint, its tile, and the action's label.
namespace NotificationKindStyle {

QString title(NotificationItem::Kind kind);
QString systemImage(NotificationItem::Kind kind);
DualColor tint(NotificationItem::Kind kind);
// The kind's symbol in its tint on the tint at 0.15 opacity, labelled with the kind's title.
SymbolTileSpec tile(NotificationItem::Kind kind, double size);

// The service's action label as sent, else "View Details".
QString actionTitle(const NotificationItem &item);

} // namespace NotificationKindStyle
