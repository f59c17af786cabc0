#pragma once

#include "SessionRef.h"

#include <QList>
#include <QString>

#include <optional>

// One top-level window as the navigator sees it.
struct WindowHandle
{
    QString identifier; // "main…", "session…", "settings"; empty when the window has none
    bool isVisible = false;
    bool isMinimized = false;
};

// The window operations the navigator performs, over the desktop's windows. The widget layer
// implements it; tests record the calls.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;
    virtual void unhideApplication() = 0;
    virtual void activateApplication() = 0;
    // The application's windows in stacking order.
    virtual QList<WindowHandle> windows() const = 0;
    virtual void deminiaturize(int index) = 0;
    virtual void makeKeyAndOrderFront(int index) = 0;
    // Opens a new window of the scene ("main"), or the session window for the reference
    // (fronting the one already open for it).
    virtual void openMainWindow() = 0;
    virtual void openSessionWindow(const SessionRef &session) = 0;
    virtual void openSettings() = 0;
};

// The first window whose identifier begins with "main" and that is visible or minimised.
std::optional<int> findMainWindow(const QList<WindowHandle> &windows);
