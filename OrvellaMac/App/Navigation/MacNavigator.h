#pragma once

#include "Stores/Navigation/DeepLinkDestination.h"
#include "MacRoute.h"
#include "MacSheet.h"
#include "MacSidebarItem.h"
#include "SessionRef.h"
#include "SettingsPane.h"

#include <optional>

class MacRouter;
class SettingsRouter;
class WindowSystem;

// Navigation that crosses windows: changes the routers first, then brings the main window
// forward, opens the Settings window on a pane, or opens a session in a window of its own.
// A plain value made where it is needed; all lasting state lives in the routers.
class MacNavigator
{
public:
    MacNavigator(MacRouter &router, SettingsRouter &settingsRouter, WindowSystem &windows);

    void showMainWindow();
    void show(MacSidebarItem item);
    void navigate(MacSidebarItem item, const MacRoutePath &path);
    void present(const MacSheet &sheet);
    void openSettings(std::optional<SettingsPane> pane = std::nullopt, std::optional<qint64> webhookId = std::nullopt);
    void open(const DeepLinkDestination &destination);
    void openSessionWindow(const SessionRef &session);

private:
    MacRouter &m_router;
    SettingsRouter &m_settingsRouter;
    WindowSystem &m_windows;
};
