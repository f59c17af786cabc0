#pragma once

#include "Stores/Navigation/SidebarItemInfo.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

struct ReportPeriod;

// The fixed properties of the main window's sidebar items and sections, as their screen folders
// declare them (Stores/Navigation/SidebarItemTable). Stored as the raw value (the case name).
namespace MacSidebarItems {

QList<MacSidebarItem> all();
QString rawValue(MacSidebarItem item);
std::optional<MacSidebarItem> fromRawValue(const QString &raw);

QString title(MacSidebarItem item);
QString symbol(MacSidebarItem item);
MacSidebarSection section(MacSidebarItem item);
// The digit of the Go menu's shortcut, or none.
std::optional<QChar> keyEquivalent(MacSidebarItem item);
std::optional<QString> webPath(MacSidebarItem item);

QList<MacSidebarItem> items(MacSidebarSection section);
QList<MacSidebarItem> shortcutItems();

std::optional<QUrl> webURL(const QString &login, const ReportPeriod &period, MacSidebarItem item);

} // namespace MacSidebarItems

namespace MacSidebarSections {

QList<MacSidebarSection> all();
QString rawValue(MacSidebarSection section);
std::optional<QString> title(MacSidebarSection section);

} // namespace MacSidebarSections

inline size_t qHash(MacSidebarItem item, size_t seed = 0)
{
    return qHash(MacSidebarItems::rawValue(item), seed);
}
