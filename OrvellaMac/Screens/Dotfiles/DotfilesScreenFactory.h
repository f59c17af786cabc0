#pragma once

#include <QWidget>

#include <functional>

class DotfilesStore;
class MacEnvironment;

// How the main window builds the dotfiles screen for its store host: the store the registry
// keeps under "dotfiles", and the screen over it.
namespace DotfilesScreens {

std::function<DotfilesStore *()> makeStore(MacEnvironment &environment);
std::function<QWidget *(DotfilesStore &)> content(MacEnvironment &environment);

} // namespace DotfilesScreens
