#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace RankingScreens {

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::ranking, QT_TRANSLATE_NOOP("MacSidebarItem", "Ranking"), "trophy", MacSidebarSection::community, '5',
     nullptr, {}},
};

} // namespace RankingScreens
