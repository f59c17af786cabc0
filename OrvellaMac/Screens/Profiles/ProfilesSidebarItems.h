#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace ProfileScreens {

inline constexpr SidebarLink badgesLinks[] = {
    {"settings/badges", DeepLinkDestination::Kind::badges},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::badges, QT_TRANSLATE_NOOP("MacSidebarItem", "Badges"), "rosette", MacSidebarSection::library, 0,
     "settings/badges", badgesLinks},
};

} // namespace ProfileScreens
