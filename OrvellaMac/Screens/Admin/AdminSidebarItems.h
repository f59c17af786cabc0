#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace AdminScreens {

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::siteConfiguration, QT_TRANSLATE_NOOP("MacSidebarItem", "Site Configuration"), "slider.horizontal.3", MacSidebarSection::admin, 0,
     nullptr, {}},
    {MacSidebarItem::featureFlags, QT_TRANSLATE_NOOP("MacSidebarItem", "Feature Flags"), "flag", MacSidebarSection::admin, 0,
     nullptr, {}},
};

} // namespace AdminScreens
