#pragma once

#include "App/Model/SceneStorage.h"

#include <optional>

class ResourceUsagePreference;
class UserDefaults;

// What a list screen's host hands it for the parts every list screen has: the refresh when
// its window becomes active, and the window's saved table and inspector state. The screen
// keeps a copy; screens that need more derive their context from it.
struct ListScreenContext
{
    UserDefaults *storage = nullptr; // the activation refresh
    ResourceUsagePreference *resourceUsage = nullptr;
    // The window's "<screen>.columns" and "<screen>.inspector" (none: not kept).
    std::optional<SceneStorage> scene;
};
