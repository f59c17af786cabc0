#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace SessionsScreens {

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::sessions, QT_TRANSLATE_NOOP("MacSidebarItem", "Sessions"), "list.bullet.rectangle", MacSidebarSection::codingAgent, 0,
     "coding-agent/sessions", {}},
};

} // namespace SessionsScreens
