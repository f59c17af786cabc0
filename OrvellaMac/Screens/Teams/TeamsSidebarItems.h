#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace TeamScreens {

inline constexpr SidebarLink teamLinks[] = {
    {"settings/teams", DeepLinkDestination::Kind::teams},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::team, QT_TRANSLATE_NOOP("MacSidebarItem", "Team"), "person.3", MacSidebarSection::community, '6',
     "teams", teamLinks},
};

} // namespace TeamScreens
