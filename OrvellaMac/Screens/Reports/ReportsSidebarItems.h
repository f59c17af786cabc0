#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace ReportsScreens {

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::reports, QT_TRANSLATE_NOOP("MacSidebarItem", "Reports"), "doc.text.magnifyingglass", MacSidebarSection::activity, 0,
     nullptr, {}},
};

} // namespace ReportsScreens
