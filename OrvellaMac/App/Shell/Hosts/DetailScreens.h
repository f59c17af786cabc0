#pragma once

#include "UI/ScreenRegistration.h"

// Builds the screens of the main window's detail column from what each feature registers: the
// root screen of each sidebar item and the screen of each route pushed above it. The detail
// host owns what it returns.
namespace DetailScreens {

using Context = ScreenContext;

// Every feature's screens, one line a feature.
ScreenRegistrations registrations();

// Nullptr where no feature registers a screen for the item or the route's case.
QWidget *createRootScreen(const ScreenRegistrations &registrations, MacSidebarItem item, const Context &context);
QWidget *createRouteScreen(const ScreenRegistrations &registrations, const MacRoute &route, const Context &context);

} // namespace DetailScreens
