#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace DevicesScreens {

inline constexpr SidebarLink devicesLinks[] = {
    {"settings/devices", DeepLinkDestination::Kind::devices},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::devices, QT_TRANSLATE_NOOP("MacSidebarItem", "Devices"), "desktopcomputer", MacSidebarSection::library, 0,
     "settings/devices", devicesLinks},
};

} // namespace DevicesScreens
