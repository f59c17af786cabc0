#pragma once

#include <QWidget>

#include <functional>

class HostsStore;
class MacEnvironment;
class SceneStorage;

// How the main window builds the devices screen for its store host: the store the registry
// keeps under "devices", and the screen over it.
namespace DevicesScreens {

std::function<HostsStore *()> makeStore(MacEnvironment &environment);
// `scene` is the window's storage, where the screen keeps its columns and inspector.
std::function<QWidget *(HostsStore &)> content(MacEnvironment &environment, const SceneStorage &scene);

} // namespace DevicesScreens
