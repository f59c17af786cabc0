#pragma once

#include "SidebarItemInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reads what every screen folder declares about its sidebar items (SidebarItemInfo), collected by
// the build: each case of MacSidebarItem has exactly one, or the build fails. Navigation reads
// the items' fixed properties from it, the link parser their link paths, the router which item
// a link's destination shows.
namespace SidebarItemTable {

// Every case, in declaration order.
QList<MacSidebarItem> items();
QList<MacSidebarSection> sections();
// The case name ("codingActivity").
QString rawValue(MacSidebarItem item);
QString rawValue(MacSidebarSection section);

const SidebarItemInfo &info(MacSidebarItem item);

// The item whose root screen a payload-free destination shows, where an item's links name it.
std::optional<MacSidebarItem> itemShowing(DeepLinkDestination::Kind kind);
// The destination of the registered link path that `components` (below a user's pages) start
// with, or none.
std::optional<DeepLinkDestination::Kind> linkDestination(const QStringList &components);

} // namespace SidebarItemTable
