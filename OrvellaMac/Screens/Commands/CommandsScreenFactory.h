#pragma once

#include "CommandsEnvironment.h"

#include <functional>

class MacEnvironment;
class MacNavigator;
class QWidget;

// How the main window builds the command history's screens: the environment they take from the
// application, the Commands sidebar screen and the detail page of one command.
namespace CommandsScreens {

CommandsEnvironment environment(MacEnvironment &environment, std::function<MacNavigator()> navigator);
QWidget *createScreen(MacEnvironment &environment, std::function<MacNavigator()> navigator);
QWidget *createDetailScreen(MacEnvironment &environment, std::function<MacNavigator()> navigator, qint64 commandId);

} // namespace CommandsScreens
