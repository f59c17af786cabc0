#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace ProjectsScreens {

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::projects, QT_TRANSLATE_NOOP("MacSidebarItem", "Projects"), "folder", MacSidebarSection::codingAgent, 0,
     "coding-agent/projects", {}},
};

} // namespace ProjectsScreens
