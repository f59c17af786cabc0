#pragma once

#include <functional>
#include <optional>

// A window's hold on its sidebar, for commands outside it (the View menu's toggle): whether the
// sidebar is shown, or nothing while the window has none, and showing or hiding it.
struct SidebarControl
{
    std::function<std::optional<bool>()> isShown;
    std::function<void(bool)> setShown;
};
