/*
 * Declares the overview and coding-activity sidebar entries, with the link names that lead to each
 * of them.
 */
#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace ActivityScreens {

// All three names, timeline and wrapped among them, resolve to the overview destination kind.
inline constexpr SidebarLink overviewLinks[] = {
    {"overview", DeepLinkDestination::Kind::overview},
    {"timeline", DeepLinkDestination::Kind::overview},
    {"wrapped", DeepLinkDestination::Kind::overview},
};
// Both the long name and the short name lead to the activity destination kind.
inline constexpr SidebarLink codingActivityLinks[] = {
    {"coding-activity", DeepLinkDestination::Kind::activity},
    {"activity", DeepLinkDestination::Kind::activity},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::overview, QT_TRANSLATE_NOOP("MacSidebarItem", "Overview"), "square.grid.2x2", MacSidebarSection::top, '1',
     "overview", overviewLinks},
    {MacSidebarItem::codingActivity, QT_TRANSLATE_NOOP("MacSidebarItem", "Coding Activity"), "chevron.left.forwardslash.chevron.right", MacSidebarSection::activity, '3',
     "coding-activity", codingActivityLinks},
};

} // namespace ActivityScreens
