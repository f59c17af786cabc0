#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace AiUsageScreens {

inline constexpr SidebarLink aiUsageLinks[] = {
    {"settings/ai-usage", DeepLinkDestination::Kind::aiUsage},
    {"settings/credits", DeepLinkDestination::Kind::aiUsage},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::aiUsage, QT_TRANSLATE_NOOP("MacSidebarItem", "AI Usage & Credits"), "gauge.with.dots.needle.50percent", MacSidebarSection::library, 0,
     "settings/ai-usage", aiUsageLinks},
};

} // namespace AiUsageScreens
