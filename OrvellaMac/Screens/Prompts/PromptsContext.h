#pragma once

#include "App/Navigation/SessionTab.h"

#include <QString>

#include <functional>

class ResourceUsagePreference;
class UserDefaults;

// What the prompts screens need of the window around them.
struct PromptsContext
{
    ResourceUsagePreference *resourceUsage = nullptr;
    UserDefaults *defaults = nullptr; // "general.refreshStaleOnActivate"
    // Opens a session in the main window, on the given tab.
    std::function<void(const QString &sessionId, SessionTab tab)> open;
    // Opens a session in a window of its own.
    std::function<void(const QString &sessionId)> openWindow;
    // Read when a double-click opens a row; the keyboard's state unless a test sets it.
    std::function<Qt::KeyboardModifiers()> modifiers;
};
