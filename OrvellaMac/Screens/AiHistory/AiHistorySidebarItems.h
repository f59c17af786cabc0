#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace AiHistoryScreens {

inline constexpr SidebarLink aiQueryHistoryLinks[] = {
    {"settings/ai-query-history", DeepLinkDestination::Kind::aiQueryHistory},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::aiQueryHistory, QT_TRANSLATE_NOOP("MacSidebarItem", "AI Query History"), "bubble.left.and.text.bubble.right", MacSidebarSection::library, 0,
     "settings/ai-query-history", aiQueryHistoryLinks},
};

} // namespace AiHistoryScreens
