#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace NotificationsScreens {

inline constexpr SidebarLink notificationsLinks[] = {
    {"settings/notifications", DeepLinkDestination::Kind::notifications},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::notifications, QT_TRANSLATE_NOOP("MacSidebarItem", "Notifications"), "bell", MacSidebarSection::library, 0,
     "settings/notifications", notificationsLinks},
};

} // namespace NotificationsScreens
