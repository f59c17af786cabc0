#pragma once

#include <QWidget>

#include <functional>

class DotfilesStore;
class MacEnvironment;
class SceneStorage;

// How the main window builds the dotfiles screen for its store host: the store the registry
// keeps under "dotfiles", and the screen over it.
namespace DotfilesScreens {

std::function<DotfilesStore *()> makeStore(MacEnvironment &environment);
// `scene` is the window's storage, where the screen keeps its columns.
std::function<QWidget *(DotfilesStore &)> content(MacEnvironment &environment, const SceneStorage &scene);

} // namespace DotfilesScreens
