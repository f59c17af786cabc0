/*
 * Turns navigation requests into router changes followed by window actions: each method updates
 * MacRouter or SettingsRouter first, so the window that comes forward already shows the new state,
 * then asks WindowSystem to reveal, restore or open a window.
 */
#include "MacNavigator.h"

#include "MacRouter.h"
#include "SettingsRouter.h"
#include "WindowSystem.h"

std::optional<int> findMainWindow(const QList<WindowHandle> &windows)
{
    for (int i = 0; i < windows.size(); ++i) {
        const WindowHandle &w = windows.at(i);
        // The first window whose identifier starts with "main" and is visible or minimized is
        // chosen; a hidden main window does not count, so a new one is opened instead.
        if (w.identifier.startsWith(QLatin1String("main")) && (w.isVisible || w.isMinimized))
            return i;
    }
    return std::nullopt;
}

MacNavigator::MacNavigator(MacRouter &router, SettingsRouter &settingsRouter, WindowSystem &windows)
    : m_router(router), m_settingsRouter(settingsRouter), m_windows(windows)
{
}

void MacNavigator::showMainWindow()
{
    m_windows.unhideApplication();
    m_windows.activateApplication();
    const QList<WindowHandle> windows = m_windows.windows();
    const auto main = findMainWindow(windows);
    if (!main) {
        m_windows.openMainWindow();
        return;
    }
    // A minimized window is restored first, then made key and ordered front.
    if (windows.at(*main).isMinimized)
        m_windows.deminiaturize(*main);
    m_windows.makeKeyAndOrderFront(*main);
}

void MacNavigator::show(MacSidebarItem item)
{
    m_router.setSelection(item);
    showMainWindow();
}

void MacNavigator::navigate(MacSidebarItem item, const MacRoutePath &path)
{
    m_router.navigate(item, path);
    showMainWindow();
}

void MacNavigator::present(const MacSheet &sheet)
{
    m_router.setSheet(sheet);
    showMainWindow();
}

void MacNavigator::openSettings(std::optional<SettingsPane> pane, std::optional<qint64> webhookId)
{
    if (pane)
        m_settingsRouter.open(*pane, webhookId);
    m_windows.activateApplication();
    m_windows.openSettings();
}

void MacNavigator::open(const DeepLinkDestination &destination)
{
    // A destination that belongs in Settings opens that pane; any other was already applied to the
    // main router, so only the main window is brought forward.
    if (const auto target = m_router.open(destination))
        openSettings(target->pane, target->webhookId);
    else
        showMainWindow();
}

void MacNavigator::openSessionWindow(const SessionRef &session)
{
    m_windows.openSessionWindow(session);
}
