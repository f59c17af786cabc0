#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace BillingScreens {

inline constexpr SidebarLink accountLinks[] = {
    {"settings/profile", DeepLinkDestination::Kind::profileDetail},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::account, QT_TRANSLATE_NOOP("MacSidebarItem", "Account"), "person.crop.circle", MacSidebarSection::footer, '7',
     "settings/profile", accountLinks},
};

} // namespace BillingScreens
