#pragma once

#include "OverviewScreen.h"

class MacEnvironment;

// The overview and coding-activity screens of the main window, built from its environment.
namespace ActivityScreens {

// Hands a program to the commands list: the pending filter holds only the program.
std::function<void(const QString &program)> openProgram(MacEnvironment &environment);

OverviewStore *makeOverviewStore(MacEnvironment &environment);
OverviewScreen *makeOverviewScreen(OverviewStore &store, MacEnvironment &environment);
CodingActivityStore *makeCodingActivityStore(MacEnvironment &environment);
CodingActivityScreen *makeCodingActivityScreen(CodingActivityStore &store, MacEnvironment &environment);

} // namespace ActivityScreens
