#pragma once

#include "CommandsEnvironment.h"

#include <functional>

class MacEnvironment;
class MacNavigator;
class SceneStorage;
class QWidget;

// How the main window builds the command history's screens: the environment they take from the
// application, the Commands sidebar screen and the detail page of one command.
namespace CommandsScreens {

CommandsEnvironment environment(MacEnvironment &environment);
// `scene` is the window's storage, where the screen keeps its columns and inspector.
QWidget *createScreen(MacEnvironment &environment, std::function<MacNavigator()> navigator, const SceneStorage &scene);
// The command's detail page, in a store host of its own.
QWidget *createDetailScreen(MacEnvironment &environment, qint64 commandId);

} // namespace CommandsScreens
