#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace DownloadsScreens {

inline constexpr SidebarLink downloadsLinks[] = {
    {"settings/downloads", DeepLinkDestination::Kind::downloads},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::downloads, QT_TRANSLATE_NOOP("MacSidebarItem", "Downloads"), "arrow.down.circle", MacSidebarSection::library, 0,
     "settings/downloads", downloadsLinks},
};

} // namespace DownloadsScreens
