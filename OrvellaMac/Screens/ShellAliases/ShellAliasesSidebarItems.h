#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace ShellAliasesScreens {

inline constexpr SidebarLink shellAliasesLinks[] = {
    {"settings/shell-aliases", DeepLinkDestination::Kind::shellAliases},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::shellAliases, QT_TRANSLATE_NOOP("MacSidebarItem", "Shell Aliases"), "arrow.left.arrow.right", MacSidebarSection::library, 0,
     "settings/shell-aliases", shellAliasesLinks},
};

} // namespace ShellAliasesScreens
