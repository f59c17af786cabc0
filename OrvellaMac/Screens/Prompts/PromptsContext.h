#pragma once

#include <QtCore/qnamespace.h>

#include <functional>

class ResourceUsagePreference;
class UserDefaults;

// What the prompts screens need of the window around them.
struct PromptsContext
{
    ResourceUsagePreference *resourceUsage = nullptr;
    UserDefaults *defaults = nullptr; // "general.refreshStaleOnActivate"
    // Read when a double-click opens a row; the keyboard's state unless a test sets it.
    std::function<Qt::KeyboardModifiers()> modifiers;
};
