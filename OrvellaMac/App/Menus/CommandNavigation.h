#pragma once

#include "App/Navigation/MacNavigator.h"

class MacAppModel;
class WindowSystem;

// How a menu command reaches the main window's navigation: made inside the command's action
// from the application model and the window system, dropped when the action returns.
struct CommandNavigation
{
    MacAppModel &model;
    WindowSystem &windows;

    MacNavigator navigator() const;
};
