#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace PromptsScreens {

inline constexpr SidebarLink promptsLinks[] = {
    {"settings/prompts", DeepLinkDestination::Kind::prompts},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::prompts, QT_TRANSLATE_NOOP("MacSidebarItem", "Prompts"), "text.bubble", MacSidebarSection::codingAgent, 0,
     "coding-agent/prompts", promptsLinks},
};

} // namespace PromptsScreens
