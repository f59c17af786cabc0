#include "MacSidebarItem.h"

#include "Stores/WebLinks.h"

#include "Stores/ReportPeriod.h"

#include <QCoreApplication>

#include <array>

namespace {

struct ItemRow
{
    MacSidebarItem item;
    const char *raw;
    const char *title;
    const char *symbol;
    MacSidebarSection section;
    char key; // 0: none
    const char *webPath; // nullptr: built specially
};

using S = MacSidebarSection;
using I = MacSidebarItem;

constexpr std::array<ItemRow, 22> rows{{
    {I::overview, "overview", QT_TRANSLATE_NOOP("MacSidebarItem", "Overview"), "square.grid.2x2", S::top, '1', "overview"},
    {I::codingAgent, "codingAgent", QT_TRANSLATE_NOOP("MacSidebarItem", "Coding Agent"), "sparkles", S::codingAgent, '2', "coding-agent"},
    {I::sessions, "sessions", QT_TRANSLATE_NOOP("MacSidebarItem", "Sessions"), "list.bullet.rectangle", S::codingAgent, 0, "coding-agent/sessions"},
    {I::projects, "projects", QT_TRANSLATE_NOOP("MacSidebarItem", "Projects"), "folder", S::codingAgent, 0, "coding-agent/projects"},
    {I::prompts, "prompts", QT_TRANSLATE_NOOP("MacSidebarItem", "Prompts"), "text.bubble", S::codingAgent, 0, "coding-agent/prompts"},
    {I::codingActivity, "codingActivity", QT_TRANSLATE_NOOP("MacSidebarItem", "Coding Activity"), "chevron.left.forwardslash.chevron.right", S::activity, '3', "coding-activity"},
    {I::commands, "commands", QT_TRANSLATE_NOOP("MacSidebarItem", "Commands"), "terminal", S::activity, '4', "commands"},
    {I::reports, "reports", QT_TRANSLATE_NOOP("MacSidebarItem", "Reports"), "doc.text.magnifyingglass", S::activity, 0, nullptr},
    {I::ranking, "ranking", QT_TRANSLATE_NOOP("MacSidebarItem", "Ranking"), "trophy", S::community, '5', nullptr},
    {I::team, "team", QT_TRANSLATE_NOOP("MacSidebarItem", "Team"), "person.3", S::community, '6', "teams"},
    {I::notifications, "notifications", QT_TRANSLATE_NOOP("MacSidebarItem", "Notifications"), "bell", S::library, 0, "settings/notifications"},
    {I::aiUsage, "aiUsage", QT_TRANSLATE_NOOP("MacSidebarItem", "AI Usage & Credits"), "gauge.with.dots.needle.50percent", S::library, 0, "settings/ai-usage"},
    {I::aiQueryHistory, "aiQueryHistory", QT_TRANSLATE_NOOP("MacSidebarItem", "AI Query History"), "bubble.left.and.text.bubble.right", S::library, 0, "settings/ai-query-history"},
    {I::shellAliases, "shellAliases", QT_TRANSLATE_NOOP("MacSidebarItem", "Shell Aliases"), "arrow.left.arrow.right", S::library, 0, "settings/shell-aliases"},
    {I::dotfiles, "dotfiles", QT_TRANSLATE_NOOP("MacSidebarItem", "Dotfiles"), "doc.on.doc", S::library, 0, "settings/dotfiles"},
    {I::devices, "devices", QT_TRANSLATE_NOOP("MacSidebarItem", "Devices"), "desktopcomputer", S::library, 0, "settings/devices"},
    {I::badges, "badges", QT_TRANSLATE_NOOP("MacSidebarItem", "Badges"), "rosette", S::library, 0, "settings/badges"},
    {I::downloads, "downloads", QT_TRANSLATE_NOOP("MacSidebarItem", "Downloads"), "arrow.down.circle", S::library, 0, "settings/downloads"},
    {I::virtualInvoices, "virtualInvoices", QT_TRANSLATE_NOOP("MacSidebarItem", "Virtual Invoices"), "doc.text", S::library, 0, "settings/virtual-invoices"},
    {I::siteConfiguration, "siteConfiguration", QT_TRANSLATE_NOOP("MacSidebarItem", "Site Configuration"), "slider.horizontal.3", S::admin, 0, nullptr},
    {I::featureFlags, "featureFlags", QT_TRANSLATE_NOOP("MacSidebarItem", "Feature Flags"), "flag", S::admin, 0, nullptr},
    {I::account, "account", QT_TRANSLATE_NOOP("MacSidebarItem", "Account"), "person.crop.circle", S::footer, '7', "settings/profile"},
}};

const ItemRow &row(MacSidebarItem item)
{
    return rows[size_t(item)];
}

struct SectionRow
{
    const char *raw;
    const char *title; // nullptr: no header
};

constexpr std::array<SectionRow, 7> sectionRows{{
    {"top", nullptr},
    {"codingAgent", QT_TRANSLATE_NOOP("MacSidebarSection", "Coding Agent")},
    {"activity", QT_TRANSLATE_NOOP("MacSidebarSection", "Activity")},
    {"community", QT_TRANSLATE_NOOP("MacSidebarSection", "Community")},
    {"library", QT_TRANSLATE_NOOP("MacSidebarSection", "Library")},
    {"admin", QT_TRANSLATE_NOOP("MacSidebarSection", "Admin")},
    {"footer", nullptr},
}};

} // namespace

namespace MacSidebarItems {

QList<MacSidebarItem> all()
{
    QList<MacSidebarItem> items;
    for (const ItemRow &r : rows)
        items.append(r.item);
    return items;
}

QString rawValue(MacSidebarItem item) { return QString::fromLatin1(row(item).raw); }

std::optional<MacSidebarItem> fromRawValue(const QString &raw)
{
    for (const ItemRow &r : rows) {
        if (raw == QLatin1String(r.raw))
            return r.item;
    }
    return std::nullopt;
}

QString title(MacSidebarItem item)
{
    return QCoreApplication::translate("MacSidebarItem", row(item).title);
}

QString symbol(MacSidebarItem item) { return QString::fromLatin1(row(item).symbol); }

MacSidebarSection section(MacSidebarItem item) { return row(item).section; }

std::optional<QChar> keyEquivalent(MacSidebarItem item)
{
    if (row(item).key == 0)
        return std::nullopt;
    return QChar::fromLatin1(row(item).key);
}

std::optional<QString> webPath(MacSidebarItem item)
{
    if (!row(item).webPath)
        return std::nullopt;
    return QString::fromLatin1(row(item).webPath);
}

QList<MacSidebarItem> items(MacSidebarSection section)
{
    QList<MacSidebarItem> result;
    for (const ItemRow &r : rows) {
        if (r.section == section)
            result.append(r.item);
    }
    return result;
}

QList<MacSidebarItem> shortcutItems()
{
    QList<MacSidebarItem> result;
    for (const ItemRow &r : rows) {
        if (r.key != 0)
            result.append(r.item);
    }
    return result;
}

std::optional<QUrl> webURL(const QString &login, const ReportPeriod &period, MacSidebarItem item)
{
    const QUrl base = WebLinks::webSiteBaseURL();
    switch (item) {
    case MacSidebarItem::reports: return WebLinks::reportWebURL(login, period);
    case MacSidebarItem::ranking: return WebLinks::appendingPath(base, QStringLiteral("ranking"));
    case MacSidebarItem::siteConfiguration:
        return WebLinks::appendingPath(base, QStringLiteral("admin/site-configuration"));
    case MacSidebarItem::featureFlags:
        return WebLinks::appendingPath(base, QStringLiteral("admin/feature-flags"));
    default: break;
    }
    return WebLinks::userWebURL(login, *webPath(item));
}

} // namespace MacSidebarItems

namespace MacSidebarSections {

QList<MacSidebarSection> all()
{
    QList<MacSidebarSection> result;
    for (size_t i = 0; i < sectionRows.size(); ++i)
        result.append(MacSidebarSection(i));
    return result;
}

QString rawValue(MacSidebarSection section)
{
    return QString::fromLatin1(sectionRows[size_t(section)].raw);
}

std::optional<QString> title(MacSidebarSection section)
{
    const char *text = sectionRows[size_t(section)].title;
    if (!text)
        return std::nullopt;
    return QCoreApplication::translate("MacSidebarSection", text);
}

} // namespace MacSidebarSections
