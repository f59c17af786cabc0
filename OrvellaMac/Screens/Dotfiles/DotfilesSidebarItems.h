#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace DotfilesScreens {

inline constexpr SidebarLink dotfilesLinks[] = {
    {"settings/dotfiles", DeepLinkDestination::Kind::dotfiles},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::dotfiles, QT_TRANSLATE_NOOP("MacSidebarItem", "Dotfiles"), "doc.on.doc", MacSidebarSection::library, 0,
     "settings/dotfiles", dotfilesLinks},
};

} // namespace DotfilesScreens
