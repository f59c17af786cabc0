#pragma once

#include <QWidget>

#include <functional>

class MacEnvironment;
class MacNavigator;
class SceneStorage;
class ShellAliasesStore;

// How the main window builds the shell aliases screen for its store host: the store the
// registry keeps under "shellAliases", and the screen over it.
namespace ShellAliasesScreens {

std::function<ShellAliasesStore *()> makeStore(MacEnvironment &environment);
// `scene` is the window's storage, where the screen keeps its columns and inspector.
std::function<QWidget *(ShellAliasesStore &)> content(MacEnvironment &environment,
                                                      std::function<MacNavigator()> navigator, const SceneStorage &scene);

} // namespace ShellAliasesScreens
