#pragma once

#include <QDateTime>

#include <functional>

class MacRouter;
class ResourceUsagePreference;
class UserDefaults;

// What the coding-agent dashboard takes from its window and the application: the router the
// recent sessions open on, the settings, the system's reduced-resource request, where the empty
// state's buttons lead, and the clock. Tests build one over doubles.
struct CodingAgentEnvironment
{
    MacRouter &router;
    UserDefaults &defaults;
    ResourceUsagePreference *resourceUsage = nullptr;
    // "Set Up This Computer…" of the empty state: Settings › This Computer.
    std::function<void()> openSetUp;
    // "Open Docs" of the empty state.
    std::function<void()> openDocs;
    // "Now" for the quota cards and the activation refresh; empty: the system clock.
    std::function<QDateTime()> now;
};
