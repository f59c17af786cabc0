#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace CommandsScreens {

inline constexpr SidebarLink commandsLinks[] = {
    {"commands", DeepLinkDestination::Kind::commands},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::commands, QT_TRANSLATE_NOOP("MacSidebarItem", "Commands"), "terminal", MacSidebarSection::activity, '4',
     "commands", commandsLinks},
};

} // namespace CommandsScreens
