#pragma once

#include "ReportsScreen.h"

class MacEnvironment;

// The reports screen of the main window, over the router's report period.
namespace ReportsScreens {

ReportsStore *makeStore(MacEnvironment &environment);
ReportsScreen *makeScreen(ReportsStore &store, MacEnvironment &environment);

} // namespace ReportsScreens
