#pragma once

#include "SidebarItemInfo.h"

#include <span>
#include <string_view>

// The data the build generates for SidebarItemTable (cmake/ScreenRegistrations.cmake): the cases
// of the closed navigation enums with their names, read from their declarations, and every
// screen folder's sidebar items; with the checks the generated source makes of them at compile
// time. Only SidebarItemTable and DeepLinkDestination read it.
namespace SidebarItemTableData {

template<typename Enum>
struct EnumCase
{
    Enum value;
    const char *name;
};

// Case i has the value i: a table indexed by value is then indexed by declaration order.
template<typename Enum, std::size_t N>
constexpr bool inDeclarationOrder(const EnumCase<Enum> (&cases)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(cases[i].value) != i)
            return false;
    }
    return true;
}

template<std::size_t Items, std::size_t Features>
constexpr bool eachItemOnce(const EnumCase<MacSidebarItem> (&items)[Items],
                            const std::span<const SidebarItemInfo> (&features)[Features])
{
    for (const EnumCase<MacSidebarItem> &item : items) {
        int count = 0;
        for (std::span<const SidebarItemInfo> feature : features) {
            for (const SidebarItemInfo &info : feature)
                count += info.item == item.value ? 1 : 0;
        }
        if (count != 1)
            return false;
    }
    return true;
}

// Whether the components of `path` start with those of `prefix`.
constexpr bool componentPrefix(std::string_view prefix, std::string_view path)
{
    return path.starts_with(prefix) && (path.size() == prefix.size() || path[prefix.size()] == '/');
}

// No path starts with another (which one opened its links would depend on the order of the
// folders), and no destination is shown by two items. A link is told from the others by its
// place, not its address: g++ does not compare the addresses of two folders' arrays at compile
// time, as one may end where the other begins.
template<std::size_t Features>
constexpr bool eachLinkOnce(const std::span<const SidebarItemInfo> (&features)[Features])
{
    for (std::size_t f = 0; f < Features; ++f) {
        for (std::size_t i = 0; i < features[f].size(); ++i) {
            const SidebarItemInfo &info = features[f][i];
            for (std::size_t l = 0; l < info.links.size(); ++l) {
                const SidebarLink &link = info.links[l];
                for (std::size_t g = 0; g < Features; ++g) {
                    for (std::size_t j = 0; j < features[g].size(); ++j) {
                        const SidebarItemInfo &other = features[g][j];
                        for (std::size_t m = 0; m < other.links.size(); ++m) {
                            if (f == g && i == j && l == m)
                                continue;
                            const SidebarLink &otherLink = other.links[m];
                            if (componentPrefix(link.path, otherLink.path))
                                return false;
                            if (link.destination == otherLink.destination && info.item != other.item)
                                return false;
                        }
                    }
                }
            }
        }
    }
    return true;
}

extern const std::span<const EnumCase<MacSidebarItem>> itemCases;
extern const std::span<const EnumCase<MacSidebarSection>> sectionCases;
extern const std::span<const EnumCase<DeepLinkDestination::Kind>> kindCases;
extern const std::span<const std::span<const SidebarItemInfo>> features;

} // namespace SidebarItemTableData
