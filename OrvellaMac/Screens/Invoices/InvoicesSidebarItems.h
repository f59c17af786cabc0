#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

namespace InvoicesScreens {

inline constexpr SidebarLink virtualInvoicesLinks[] = {
    {"settings/virtual-invoices", DeepLinkDestination::Kind::virtualInvoices},
};

// The sidebar items this feature shows, with their links (SidebarItemInfo).
inline constexpr SidebarItemInfo sidebarItems[] = {
    {MacSidebarItem::virtualInvoices, QT_TRANSLATE_NOOP("MacSidebarItem", "Virtual Invoices"), "doc.text", MacSidebarSection::library, 0,
     "settings/virtual-invoices", virtualInvoicesLinks},
};

} // namespace InvoicesScreens
