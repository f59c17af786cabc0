#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace CodingAgentScreens {

inline constexpr SidebarLink codingAgentLinks[] = {
    {"settings/ccusage", DeepLinkDestination::Kind::agent},
    {"settings/ccusagev2", DeepLinkDestination::Kind::agent},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::codingAgent, QT_TRANSLATE_NOOP("MacSidebarItem", "Coding Agent"), "sparkles", MacSidebarSection::codingAgent, '2',
     "coding-agent", codingAgentLinks},
};

} // namespace CodingAgentScreens
