#pragma once

#include "DeepLinkDestination.h"

#include <QtGlobal>

#include <span>

// The top-level screens of the main window's sidebar, in sidebar order. Closed: every switch over
// it names each case (a missing one fails the build), and its raw value is the case name, read
// from this declaration by the build. A new item adds its case here and states the rest in its
// screen folder's <Feature>SidebarItems.h.
enum class MacSidebarItem {
    overview, codingAgent, sessions, projects, prompts, codingActivity, commands, reports, ranking,
    team, notifications, aiUsage, aiQueryHistory, shellAliases, dotfiles, devices, badges,
    downloads, virtualInvoices, siteConfiguration, featureFlags, account
};

enum class MacSidebarSection { top, codingAgent, activity, community, library, admin, footer };

// A link path of the service's web site, below a user's pages ("settings/devices" in
// …/users/<login>/settings/devices), and the destination it opens. Its components are compared
// exactly, and further components are ignored. The parser reads its own routes with payloads
// first ("coding-agent/…", "commands/<id>", "report/…", "settings" alone and the Settings
// window's pages).
struct SidebarLink
{
    const char *path;
    DeepLinkDestination::Kind destination;
};

// What a sidebar item is besides its screen: the fixed title, symbol, section, Go-menu key and
// page on the web site, and the link paths that open it. Plain constant data, declared by the
// feature that shows the item, in its screen folder's <Feature>SidebarItems.h
// (`<Feature>Screens::sidebarItems`), which the build collects for navigation and links alike.
struct SidebarItemInfo
{
    MacSidebarItem item;
    const char *title; // QT_TRANSLATE_NOOP("MacSidebarItem", …)
    const char *symbol;
    MacSidebarSection section;
    char key = 0;                  // the Go menu's digit; 0: none
    const char *webPath = nullptr; // below the user's pages; nullptr: built specially
    // Destinations of payload-free links that show the item's root screen.
    std::span<const SidebarLink> links = {};
};
