#pragma once

#include "App/Model/SceneStorage.h"

#include <functional>

class MacEnvironment;
class MacNavigator;
class QWidget;
enum class MacSidebarItem;
struct MacRoute;

// Builds the screens of the main window's detail column: the root screen of each sidebar item
// and the screen of each route pushed above it. The one place that knows which feature screen
// stands for which item or route; the detail host owns what it returns.
namespace DetailScreens {

struct Context
{
    MacEnvironment &environment;
    // A navigator for this window, made fresh for each use (it reads the window's state).
    std::function<MacNavigator()> navigator;
    // The window's own values: each screen keeps its columns and inspector there.
    SceneStorage storage;
};

// Nullptr where the item has no screen yet: the host then shows a titled placeholder.
QWidget *createRootScreen(MacSidebarItem item, const Context &context);
// `item` is the sidebar item whose stack the route is on. Nullptr as above.
QWidget *createRouteScreen(const MacRoute &route, MacSidebarItem item, const Context &context);

} // namespace DetailScreens
