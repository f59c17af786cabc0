/*
 * Answers navigation's questions about sidebar items by walking tables the build generates: one
 * case list per enum, and one span of SidebarItemInfo per feature. Each lookup scans features,
 * then items, then links, and returns the first match. The compile-time checks that each item
 * appears once and that no link path is a component prefix of another make that first match the
 * only one.
 */
#include "SidebarItemTable.h"

#include "SidebarItemTableData.h"

namespace SidebarItemTable {

namespace {

// Copies the enum values of a case table in row order. The size is known up front, so reserving
// avoids regrowing the list.
template<typename Enum>
QList<Enum> valuesOf(std::span<const SidebarItemTableData::EnumCase<Enum>> cases)
{
    QList<Enum> values;
    values.reserve(qsizetype(cases.size()));
    for (const auto &c : cases)
        values.append(c.value);
    return values;
}

// Whether `components` start with the components of `path` ("settings/devices").
bool startsWith(const QStringList &components, const char *path)
{
    // Splitting on '/' gives the path's components: "settings/devices" matches ["settings",
    // "devices", "x"], but matches neither ["settings"] nor ["settings-x", "devices"].
    const QStringList pieces = QString::fromLatin1(path).split(QLatin1Char('/'));
    // A shorter component list cannot hold every piece of the path.
    if (components.size() < pieces.size())
        return false;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (components.at(i) != pieces.at(i))
            return false;
    }
    return true;
}

} // namespace

QList<MacSidebarItem> items() { return valuesOf(SidebarItemTableData::itemCases); }

QList<MacSidebarSection> sections() { return valuesOf(SidebarItemTableData::sectionCases); }

// The case tables are in declaration order and generated from the enums themselves (checked
// where they are generated), so a case's value is its row.
QString rawValue(MacSidebarItem item)
{
    return QString::fromLatin1(SidebarItemTableData::itemCases[std::size_t(item)].name);
}

QString rawValue(MacSidebarSection section)
{
    return QString::fromLatin1(SidebarItemTableData::sectionCases[std::size_t(section)].name);
}

const SidebarItemInfo &info(MacSidebarItem item)
{
    for (std::span<const SidebarItemInfo> feature : SidebarItemTableData::features) {
        for (const SidebarItemInfo &info : feature) {
            if (info.item == item)
                return info;
        }
    }
    // The generated table is checked to hold every case once.
    Q_UNREACHABLE();
}

// A kind that no item's links name gives none, so that kind shows no sidebar item's root screen
// through this table.
std::optional<MacSidebarItem> itemShowing(DeepLinkDestination::Kind kind)
{
    for (std::span<const SidebarItemInfo> feature : SidebarItemTableData::features) {
        for (const SidebarItemInfo &info : feature) {
            for (const SidebarLink &link : info.links) {
                if (link.destination == kind)
                    return info.item;
            }
        }
    }
    return std::nullopt;
}

// Components are compared whole and only as a leading run. Because the build rejects any path that
// prefixes another, the order of the features does not change the answer.
std::optional<DeepLinkDestination::Kind> linkDestination(const QStringList &components)
{
    for (std::span<const SidebarItemInfo> feature : SidebarItemTableData::features) {
        for (const SidebarItemInfo &info : feature) {
            for (const SidebarLink &link : info.links) {
                if (startsWith(components, link.path))
                    return link.destination;
            }
        }
    }
    return std::nullopt;
}

} // namespace SidebarItemTable
