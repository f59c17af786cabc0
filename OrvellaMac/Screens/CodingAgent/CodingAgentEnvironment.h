#pragma once

#include <QDateTime>

#include <functional>

class MacRouter;
class ResourceUsagePreference;
class UserDefaults;

// What the coding-agent dashboard takes from its window and the application: the router the
// recent sessions open on, the settings, the system's reduced-resource request and the clock.
// Tests build one over doubles.
struct CodingAgentEnvironment
{
    MacRouter &router;
    UserDefaults &defaults;
    ResourceUsagePreference *resourceUsage = nullptr;
    // "Now" for the quota cards and the activation refresh; empty: the system clock.
    std::function<QDateTime()> now;
};
