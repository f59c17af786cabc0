/*
 * Answers the sidebar's questions about items and sections from the rows of SidebarItemTable. Each
 * lookup reads the item's row, translates titles and turns the row's Latin-1 fields into Qt
 * strings. Filtered lists walk the table in its own order, so the items of a section and the
 * shortcut items keep the order the table declares. webURL builds four items' addresses itself and
 * sends every other item through its row's web path under the user's pages.
 */
#include "MacSidebarItem.h"

#include "Stores/Navigation/SidebarItemTable.h"
#include "Stores/ReportPeriod.h"
#include "Stores/WebLinks.h"

#include <QCoreApplication>

namespace MacSidebarItems {

QList<MacSidebarItem> all() { return SidebarItemTable::items(); }

QString rawValue(MacSidebarItem item) { return SidebarItemTable::rawValue(item); }

std::optional<MacSidebarItem> fromRawValue(const QString &raw)
{
    // A linear search over the table. An unknown or empty raw value gives nullopt; if two items
    // shared a raw value, the first one in table order would win.
    for (MacSidebarItem item : SidebarItemTable::items()) {
        if (raw == SidebarItemTable::rawValue(item))
            return item;
    }
    return std::nullopt;
}

QString title(MacSidebarItem item)
{
    // The row holds the untranslated source text, which is looked up in the "MacSidebarItem"
    // context.
    return QCoreApplication::translate("MacSidebarItem", SidebarItemTable::info(item).title);
}

QString symbol(MacSidebarItem item) { return QString::fromLatin1(SidebarItemTable::info(item).symbol); }

MacSidebarSection section(MacSidebarItem item) { return SidebarItemTable::info(item).section; }

std::optional<QChar> keyEquivalent(MacSidebarItem item)
{
    const char key = SidebarItemTable::info(item).key;
    // A zero key marks an item without a Go menu shortcut; shortcutItems uses the same test.
    if (key == 0)
        return std::nullopt;
    return QChar::fromLatin1(key);
}

std::optional<QString> webPath(MacSidebarItem item)
{
    const char *path = SidebarItemTable::info(item).webPath;
    // A null path means the item has no page of its own on the website.
    if (!path)
        return std::nullopt;
    return QString::fromLatin1(path);
}

QList<MacSidebarItem> items(MacSidebarSection section)
{
    QList<MacSidebarItem> result;
    for (MacSidebarItem item : SidebarItemTable::items()) {
        if (SidebarItemTable::info(item).section == section)
            result.append(item);
    }
    return result;
}

QList<MacSidebarItem> shortcutItems()
{
    QList<MacSidebarItem> result;
    for (MacSidebarItem item : SidebarItemTable::items()) {
        if (SidebarItemTable::info(item).key != 0)
            result.append(item);
    }
    return result;
}

std::optional<QUrl> webURL(const QString &login, const ReportPeriod &period, MacSidebarItem item)
{
    const QUrl base = WebLinks::webSiteBaseURL();
    // Reports are built from the login and period. Ranking and the two admin pages sit under the
    // site root rather than under the user. Every other item falls through to its table path.
    switch (item) {
    case MacSidebarItem::reports: return WebLinks::reportWebURL(login, period);
    case MacSidebarItem::ranking: return WebLinks::appendingPath(base, QStringLiteral("ranking"));
    case MacSidebarItem::siteConfiguration:
        return WebLinks::appendingPath(base, QStringLiteral("admin/site-configuration"));
    case MacSidebarItem::featureFlags:
        return WebLinks::appendingPath(base, QStringLiteral("admin/feature-flags"));
    default: break;
    }
    const std::optional<QString> path = webPath(item);
    // An item with no case above and no web path has no web URL.
    if (!path)
        return std::nullopt;
    return WebLinks::userWebURL(login, *path);
}

} // namespace MacSidebarItems

namespace MacSidebarSections {

QList<MacSidebarSection> all() { return SidebarItemTable::sections(); }

QString rawValue(MacSidebarSection section) { return SidebarItemTable::rawValue(section); }

std::optional<QString> title(MacSidebarSection section)
{
    // The top and footer sections show no heading, so they have no title.
    switch (section) {
    case MacSidebarSection::top:
    case MacSidebarSection::footer: return std::nullopt;
    case MacSidebarSection::codingAgent: return QCoreApplication::translate("MacSidebarSection", "Coding Agent");
    case MacSidebarSection::activity: return QCoreApplication::translate("MacSidebarSection", "Activity");
    case MacSidebarSection::community: return QCoreApplication::translate("MacSidebarSection", "Community");
    case MacSidebarSection::library: return QCoreApplication::translate("MacSidebarSection", "Library");
    case MacSidebarSection::admin: return QCoreApplication::translate("MacSidebarSection", "Admin");
    }
    // Reached only for a value outside the enumerators.
    return std::nullopt;
}

} // namespace MacSidebarSections
