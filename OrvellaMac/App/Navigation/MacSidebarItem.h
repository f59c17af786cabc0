#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

struct ReportPeriod;

// The top-level screens of the main window's sidebar, in sidebar order, with their fixed
// titles, symbols, sections, Go-menu keys and pages on the web site. Stored as the raw value
// (the case name).
enum class MacSidebarItem {
    overview, codingAgent, sessions, projects, prompts, codingActivity, commands, reports, ranking,
    team, notifications, aiUsage, aiQueryHistory, shellAliases, dotfiles, devices, badges,
    downloads, virtualInvoices, siteConfiguration, featureFlags, account
};

enum class MacSidebarSection { top, codingAgent, activity, community, library, admin, footer };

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
