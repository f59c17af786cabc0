/*
 * Maps each of the four notification kinds to a translated title, a symbol name and a tint, and
 * builds a tile spec from those three lookups. Because tile calls title, systemImage and tint, a
 * kind's tile agrees with the separate lookups. All user-visible text goes through the
 * "Notifications" translation context.
 */
#include "NotificationKindStyle.h"

#include "UI/BrandViews.h"

#include <QCoreApplication>

namespace NotificationKindStyle {

QString title(NotificationItem::Kind kind)
{
    switch (kind) {
    case NotificationItem::Kind::info: return QCoreApplication::translate("Notifications", "Info");
    case NotificationItem::Kind::success: return QCoreApplication::translate("Notifications", "Success");
    case NotificationItem::Kind::warning: return QCoreApplication::translate("Notifications", "Warning");
    case NotificationItem::Kind::error: return QCoreApplication::translate("Notifications", "Error");
    }
    // Reached only for a kind value that no case names; the caller then gets an empty title.
    return {};
}

QString systemImage(NotificationItem::Kind kind)
{
    switch (kind) {
    case NotificationItem::Kind::info: return QStringLiteral("info.circle.fill");
    case NotificationItem::Kind::success: return QStringLiteral("checkmark.circle.fill");
    case NotificationItem::Kind::warning: return QStringLiteral("exclamationmark.triangle.fill");
    case NotificationItem::Kind::error: return QStringLiteral("xmark.circle.fill");
    }
    // A kind that no case names gets an empty symbol name.
    return {};
}

DualColor tint(NotificationItem::Kind kind)
{
    switch (kind) {
    case NotificationItem::Kind::info: return VisualColors::accent();
    case NotificationItem::Kind::success: return VisualColors::success();
    case NotificationItem::Kind::warning: return VisualColors::warning();
    case NotificationItem::Kind::error: return VisualColors::danger();
    }
    // A kind that no case names gets the accent colour, the same tint as info.
    return VisualColors::accent();
}

SymbolTileSpec tile(NotificationItem::Kind kind, double size)
{
    // The tint is worked out once and used twice: full strength for the symbol, and at 0.15
    // opacity for the tile's fill.
    const DualColor color = tint(kind);
    return SymbolTileSpec{systemImage(kind), size, color, color.withOpacity(0.15), title(kind)};
}

QString actionTitle(const NotificationItem &item)
{
    // Only an absent action text falls back. A text that is present but empty is returned as it
    // is.
    if (item.actionText)
        return *item.actionText;
    return QCoreApplication::translate("Notifications", "View Details");
}

} // namespace NotificationKindStyle
